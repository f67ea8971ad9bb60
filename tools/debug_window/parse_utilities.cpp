#include "tools/debug_window/parse_utilities.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/ascii.h"

namespace Quillmoth::DebugWindow {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

constexpr std::string_view kWhite = " \t\n\v\f\r";

template <class T>
ParseUtilities::ParseResult ParseInteger(std::string_view text) {
    auto parsed = engine::Ascii::ParseInt<T>(engine::Ascii::Trim(text, kWhite),
                                             engine::Ascii::Plus::Accepted);
    if (!parsed) return {false, T{0}};
    return {true, *parsed};
}

template <class T>
ParseUtilities::ParseResult ParseFloating(std::string_view text) {
    std::string digits;
    for (char c : engine::Ascii::Trim(text, kWhite))
        if (c != ',') digits += c;  // group separators
    std::string_view rest = digits;
    if (rest.starts_with('+')) rest.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size())
        return {false, T{0}};
    return {true, value};
}

template <class I>
I Truncated(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    if (value <= static_cast<float>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

}  // namespace

std::string ParseUtilities::PretifyCamelCase(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (i == 0) {
            out += engine::Ascii::ToUpper(c);
            continue;
        }
        bool beforeLower = i + 1 < name.size() && IsLower(name[i + 1]);
        if (IsUpper(c) && (beforeLower || IsLower(name[i - 1]))) out += ' ';
        out += c;
    }
    return std::string(engine::Ascii::Trim(out));
}

bool ParseUtilities::TryParseType(std::string_view text, const engine::ValueType& target,
                                  std::any& value) {
    // In this order; only an exact type matches.
    static const std::pair<const engine::ValueType*, ParseResult (*)(std::string_view)>
        TypeParsers[] = {
            {&engine::ValueTypeOf<std::string>(),
             [](std::string_view t) {
                 return ParseResult{true, std::string(t)};
             }},
            {&engine::ValueTypeOf<bool>(),
             [](std::string_view t) {
                 std::string_view word = engine::Ascii::Trim(t, kWhite);
                 if (engine::Ascii::EqualsIgnoreCase(word, "true")) return ParseResult{true, true};
                 return ParseResult{engine::Ascii::EqualsIgnoreCase(word, "false"), false};
             }},
            {&engine::ValueTypeOf<std::int32_t>(), &ParseInteger<std::int32_t>},
            {&engine::ValueTypeOf<std::int64_t>(), &ParseInteger<std::int64_t>},
            {&engine::ValueTypeOf<float>(), &ParseFloating<float>},
            {&engine::ValueTypeOf<double>(), &ParseFloating<double>},
        };
    for (const auto& [type, parser] : TypeParsers) {
        if (type->type != target.type) continue;
        ParseResult result = parser(text);
        value = std::move(result.Value);
        return result.WasSuccess;
    }
    value.reset();
    return false;
}

bool ParseUtilities::TryParseNumericAsFloat(const std::any& value, float& result) {
    if (auto* f = std::any_cast<float>(&value))
        result = *f;
    else if (auto* d = std::any_cast<double>(&value))
        result = static_cast<float>(*d);
    else if (auto* i = std::any_cast<std::int32_t>(&value))
        result = static_cast<float>(*i);
    else if (auto* l = std::any_cast<std::int64_t>(&value))
        result = static_cast<float>(*l);
    else {
        result = std::numeric_limits<float>::quiet_NaN();
        return false;
    }
    return true;
}

bool ParseUtilities::TryParseFloatAsNumeric(float value, const engine::ValueType& target,
                                            std::any& result) {
    if (target.type == typeid(float))
        result = value;
    else if (target.type == typeid(double))
        result = static_cast<double>(value);
    else if (target.type == typeid(std::int32_t))
        result = Truncated<std::int32_t>(value);
    else if (target.type == typeid(std::int64_t))
        result = Truncated<std::int64_t>(value);
    else {
        result.reset();
        return false;
    }
    return true;
}

std::string ParseUtilities::ToDisplayText(const std::any& value) {
    if (engine::ValueType::IsMissing(value)) return "null";
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (auto* i = std::any_cast<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* l = std::any_cast<std::int64_t>(&value)) return std::to_string(*l);
    if (auto* f = std::any_cast<float>(&value)) return fmt::format("{}", *f);
    if (auto* d = std::any_cast<double>(&value)) return fmt::format("{}", *d);
    const engine::ValueType* type = engine::ValueType::Of(value);
    if (type && type->enumText) return type->enumText(value);
    if (type && type->object) {
        engine::Object* object = type->object(value);
        return object->name() + " (" + type->Name() + ")";
    }
    return type ? type->Name() : engine::DemangledTypeName(value.type());
}

}  // namespace Quillmoth::DebugWindow
