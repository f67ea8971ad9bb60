#pragma once
// Percent-encoding of URL parts (RFC 3986).
#include <string>
#include <string_view>

namespace engine::Uri {

// Every byte but the unreserved characters (letters, digits, '-', '.', '_', '~') as %XX, so the
// text stays inside one path segment or query value.
std::string EscapeDataString(std::string_view text);

// Each well-formed %XX as its byte; anything else (a lone '%', '+') stays as it is. The bytes
// are not checked to be UTF-8.
std::string UnescapeDataString(std::string_view text);

}  // namespace engine::Uri
