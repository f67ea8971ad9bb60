#include "engine/core/json_input.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/excerpt.h"

namespace engine {

namespace {

template <class Json>
Json Parse(std::string_view text, bool ignoreComments) {
    // The parser does not recurse, but dumping a value does: stop before the value gets deeper
    // than any later walk can afford.
    typename Json::parser_callback_t limit = [](int depth, typename Json::parse_event_t event,
                                                Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw JsonInputError(
                fmt::format("arrays and objects nest deeper than {} levels", kMaxJsonDepth));
        return true;
    };
    try {
        return Json::parse(text, limit, true, ignoreComments);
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
