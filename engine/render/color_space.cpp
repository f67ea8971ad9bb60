/*
 * Computes the byte-to-linear and linear-to-byte tables from the sRGB curve in double precision,
 * once, on the first call to tables(); later calls return the same object.
 */
#include "engine/render/color_space.h"

#include <cmath>

namespace engine::color_space {

namespace {

// Bytes up to 10 (10 / 255 = 0.0392) take the straight part, 11 and above the power.
double Decode(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Encode(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

Tables Build() {
    Tables t{};
    for (int i = 0; i < 256; ++i) {
        t.srgbToLinear[i] = static_cast<float>(Decode(i / 255.0));
        t.byteToUnit[i] = static_cast<float>(i / 255.0);
    }
    for (int i = 0; i < 4096; ++i) {
        t.linearToSrgb[i] = static_cast<std::uint8_t>(std::lround(Encode(i / 4095.0) * 255.0));
        t.fixedToByte[i] = static_cast<std::uint8_t>(std::lround(i * 255.0 / 4095.0));
    }
    // The nearest fixed value, unless it encodes to another byte; then the centre of the byte's
    // own encode step, which does.
    auto fixed = [](double unit, const std::array<std::uint8_t, 4096>& encode, int b) {
        const auto v = static_cast<std::int32_t>(std::lround(unit * kFixedOne));
        if (encode[static_cast<std::size_t>((v + 8) >> 4)] == b) return v;
        return static_cast<std::int32_t>(16 * std::lround(unit * 4095.0));
    };
    // Must follow the 4096-entry loop, whose finished tables fixed() checks against. For sRGB byte
    // 2, v = 40 and (40 + 8) >> 4 = 3; entry 3 holds 2.41 rounded to 2, so 40 is kept.
    for (int i = 0; i < 256; ++i) {
        t.srgbToFixed[i] = fixed(Decode(i / 255.0), t.linearToSrgb, i);
        t.byteToFixed[i] = fixed(i / 255.0, t.fixedToByte, i);
    }
    return t;
}

}  // namespace

const Tables& tables() {
    static const Tables t = Build();
    return t;
}

}  // namespace engine::color_space
