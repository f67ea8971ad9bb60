#pragma once
// UTF-8 text as code points and back. A byte that starts no valid sequence decodes as U+FFFD on
// its own, so every input decodes and nothing is skipped.
#include <string>
#include <string_view>
#include <vector>

namespace engine::Utf8 {

std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(const std::vector<char32_t>& codePoints);

}  // namespace engine::Utf8
