/*
 * Turns pairs of hex digits into colour channels from 0 to 1; a character that is no hex digit
 * counts as 0 and is not an error.
 */
#include "coloring/stores/hex_color_utils.h"

#include <cctype>

namespace QXV::Misc {

engine::Color Utils::ColorFromHex(std::string_view hex) {
    engine::Color color;
    SetHexColor(color, hex);
    return color;
}

void Utils::SetHexColor(engine::Color& color, std::string_view hex) {
    // A text shorter than six characters reads its missing digits as 0.
    auto digit = [&](std::size_t i) {
        // The cast keeps toupper defined for characters whose char value is negative.
        return i < hex.size()
                   ? HexToFloat(static_cast<char>(std::toupper(static_cast<unsigned char>(hex[i]))))
                   : 0.0f;
    };
    // The first digit of a pair weighs 16: "80" gives (0 + 16 * 8) / 255, about 0.502, and "FF"
    // gives 255 / 255 = 1.
    auto channel = [&](std::size_t i) { return (digit(i + 1) + 16.0f * digit(i)) / 255.0f; };
    color = engine::Color(channel(0), channel(2), channel(4), 1.0f);
}

float Utils::HexToFloat(char c) {
    if (c >= '1' && c <= '9') return static_cast<float>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<float>(c - 'A' + 10);
    return 0.0f;
}

}  // namespace QXV::Misc
