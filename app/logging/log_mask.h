#pragma once
// What the log shows of a value it must not hold: secrets not at all, identifiers of this
// installation or its user only by their first characters, enough to tell two apart while
// reading a log. The log travels (the bug report uploads it); the values themselves are stored
// and sent unchanged.
#include <cstddef>
#include <string>
#include <string_view>

namespace Quillmoth::LogUtilities {

// Stands for the hidden part.
inline constexpr std::string_view kMask = "********";
// How much of an identifier the log shows.
inline constexpr std::size_t kShownIdentifierCharacters = 4;

// The first `shown` characters of `value` (never more than half of it) and kMask; an empty value
// stays empty.
std::string Masked(std::string_view value, std::size_t shown = 0);

inline std::string MaskedIdentifier(std::string_view id) {
    return Masked(id, kShownIdentifierCharacters);
}

}  // namespace Quillmoth::LogUtilities
