#pragma once
// Colours from "RRGGBB" texts (no leading '#').
#include <string_view>

#include "engine/math/color.h"

namespace QXV::Misc {

class Utils {
public:
    static engine::Color ColorFromHex(std::string_view hex);
    // Reads the first six characters, upper-cased, as red, green and blue pairs; alpha 1.
    static void SetHexColor(engine::Color& color, std::string_view hex);
    // '1'..'9' and 'A'..'F' give 1..15; every other character gives 0.
    static float HexToFloat(char c);
};

}  // namespace QXV::Misc
