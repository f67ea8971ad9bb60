#pragma once
// Fixed-point text for floats: the value is first cut to 7 significant digits (float precision),
// then rounded half away from zero to the requested decimals. "-0.00" is printed as "0.00".
#include <string>

namespace engine::detail {

std::string FormatFixed(float value, int decimals);

}  // namespace engine::detail
