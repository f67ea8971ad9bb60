#include "engine/math/format.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/ascii.h"

namespace engine::detail {

std::string FormatFixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // 7 significant digits: d.dddddde+XX, i.e. 0.ddddddd x 10^(exp + 1).
    std::string sci = fmt::format("{:.6e}", std::fabs(value));
    std::string digits = sci.substr(0, 1) + sci.substr(2, 6);
    // The exponent after "d.dddddde" (a sign and two digits) places the decimal point.
    auto exponent = Ascii::ParseInt<int>(std::string_view(sci).substr(9), Ascii::Plus::Accepted);
    int pointPos = exponent.value_or(0) + 1;  // digits before the decimal point

    // Round to `decimals` places, half away from zero.
    int keep = pointPos + decimals;
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        for (int i = keep - 1; up && i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                up = false;
            }
        }
        if (up) {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        }
    }

    // Lay the digits out around the decimal point.
    std::string intPart, fracPart;
    for (int i = 0; i < pointPos; ++i) {
        intPart += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    }
    for (int i = 0; i < decimals; ++i) {
        int at = pointPos + i;
        fracPart += at >= 0 && at < static_cast<int>(digits.size()) ? digits[at] : '0';
    }
    std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);

    bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) out += "." + fracPart;
    return out;
}

}  // namespace engine::detail
