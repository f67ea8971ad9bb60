#pragma once
// JSON read from outside the program: content files, downloads, remote configuration. Parsing
// bounds the nesting, so no later walk over the value (dumping it to text, building objects from
// it) can run out of stack, and every way the text can be wrong is one error type.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Arrays and objects nest at most this deep (a top-level array or object is level 1). Content
// needs about a dozen levels.
inline constexpr int kMaxJsonDepth = 256;

// Bad syntax, a number out of range ("1e400"), or nesting past kMaxJsonDepth. The message says
// what and where, without the library's tag ("parse error at line 1, column 5: ...").
class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json ParseJsonInput(std::string_view text, bool ignoreComments = false);
// Keeps the order of object members as written.
nlohmann::ordered_json ParseOrderedJsonInput(std::string_view text, bool ignoreComments = false);

// The compact text of `value`, cut to at most `maxBytes` like Excerpt. Walks without recursion
// and stops at the cut, so a value of any size or depth costs no more than its excerpt.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxBytes);

}  // namespace engine
