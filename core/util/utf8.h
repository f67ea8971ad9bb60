#pragma once
// UTF-8 checks: well-formed sequences only (no stray continuation bytes, no truncated, overlong
// or surrogate sequences, nothing above U+10FFFF).
#include <cstddef>
#include <string>
#include <string_view>

namespace Quillmoth::Core::Utf8 {

// The length of the well-formed sequence that starts at text[at]; 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at);

bool IsValid(std::string_view text);

// The text with every byte that starts no well-formed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view text);

}  // namespace Quillmoth::Core::Utf8
