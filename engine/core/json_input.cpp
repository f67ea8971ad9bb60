#include "engine/core/json_input.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/excerpt.h"

namespace engine {

namespace {

// Whether `text` nests arrays and objects deeper than kMaxJsonDepth, read as the parser reads it:
// brackets in strings and comments do not count, and the parser reads nothing past a NUL byte
// outside a string. One pass over the bytes; on text the parser refuses anyway it may be wrong.
bool NestsTooDeep(std::string_view text, bool comments) {
    int depth = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        switch (text[i]) {
            case '"':
                for (++i; i < n && text[i] != '"'; ++i)
                    if (text[i] == '\\') ++i;
                break;
            case '[':
            case '{':
                if (++depth > kMaxJsonDepth) return true;
                break;
            case ']':
            case '}':
                --depth;
                break;
            case '\0':
                return false;
            case '/':
                if (!comments || i + 1 >= n) break;
                if (text[i + 1] == '/') {
                    i = text.find_first_of(std::string_view("\n\r\0", 3), i + 2);
                    if (i == std::string_view::npos) return false;
                } else if (text[i + 1] == '*') {
                    i = text.find("*/", i + 2);
                    if (i == std::string_view::npos) return false;
                    ++i;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

template <class Json>
Json Parse(std::string_view text, bool ignoreComments) {
    // The parser does not recurse, but dumping a value does: refuse a value deeper than any later
    // walk can afford. Checked apart, before the parse: a parser callback costs a walk over the
    // parent container after every object, quadratic in the objects of one container.
    if (NestsTooDeep(text, ignoreComments))
        throw JsonInputError(
            fmt::format("arrays and objects nest deeper than {} levels", kMaxJsonDepth));
    try {
        return Json::parse(text, nullptr, true, ignoreComments);
    } catch (const nlohmann::json::exception& e) {
        std::string what = e.what();  // "[json.exception.parse_error.101] parse error at .."
        auto tag = what.find("] ");
        throw JsonInputError(tag == std::string::npos ? what : what.substr(tag + 2));
    }
}

std::string Quoted(std::string_view text, std::size_t maxBytes) {
    // Past `maxBytes` the excerpt is cut anyway: quote no more than that.
    nlohmann::json s = std::string(text.substr(0, maxBytes));
    return s.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

nlohmann::json ParseJsonInput(std::string_view text, bool ignoreComments) {
    return Parse<nlohmann::json>(text, ignoreComments);
}

nlohmann::ordered_json ParseOrderedJsonInput(std::string_view text, bool ignoreComments) {
    return Parse<nlohmann::ordered_json>(text, ignoreComments);
}

std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxBytes) {
    using Json = nlohmann::json;
    struct Level {
        const Json* container;
        Json::const_iterator next;
    };
    std::string out;
    std::vector<Level> open;
    auto write = [&](const Json& v) {
        if (v.is_object() || v.is_array()) {
            out += v.is_object() ? '{' : '[';
            open.push_back({&v, v.cbegin()});
        } else if (v.is_string()) {
            out += Quoted(v.get_ref<const std::string&>(), maxBytes);
        } else {
            out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    };
    write(value);
    while (!open.empty() && out.size() <= maxBytes) {
        Level& top = open.back();
        if (top.next == top.container->cend()) {
            out += top.container->is_object() ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) out += ',';
        const Json& item = *top.next;
        if (top.container->is_object()) out += Quoted(top.next.key(), maxBytes) + ':';
        ++top.next;
        write(item);  // may add a level: `top` is not used after this
    }
    return Excerpt(out, maxBytes);
}

}  // namespace engine
