#pragma once
// Base64 text of bytes: the standard alphabet ("A-Z a-z 0-9 + /") with "=" padding.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/crypto.h"

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Blanks (space, tab, line breaks) are skipped. What remains must be whole groups of four
    // characters of the alphabet, "=" only as the padding of the last group; anything else is a
    // CryptoError naming the fault. The empty text gives no bytes.
    static Bytes Decode(std::string_view text);
};

}  // namespace engine
