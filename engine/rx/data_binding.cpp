#include "engine/rx/data_binding.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/ascii.h"

namespace engine::rx {

namespace {

template <class T>
T ParseOrZero(const std::string& text) {
    std::string_view t = Ascii::Trim(text);
    if constexpr (std::is_integral_v<T>) {
        return Ascii::ParseInt<T>(t, Ascii::Plus::Accepted).value_or(T{0});
    } else {
        if (t.starts_with('+')) t.remove_prefix(1);
        T value{};
        auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
        return error == std::errc() && end == t.data() + t.size() ? value : T{0};
    }
}

template <class T>
Converter<std::string, T> Numeric() {
    return {[](const T& v) { return fmt::format("{}", v); },
            [](const std::string& s) { return ParseOrZero<T>(s); }};
}

}  // namespace

Converter<std::string, int> TextToInt() {
    return Numeric<int>();
}
Converter<std::string, float> TextToFloat() {
    return Numeric<float>();
}
Converter<std::string, double> TextToDouble() {
    return Numeric<double>();
}

}  // namespace engine::rx
