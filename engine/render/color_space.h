#pragma once
// sRGB <-> linear light for 8-bit pixels, by table: decoding looks up each of the 256 byte
// values; encoding looks up a linear value quantised to 12 bits (4096 entries, small enough to stay
// in the nearest cache), which still keeps every byte's round
// trip exact. Alpha is never encoded.
//
// The brush blends in fixed point: linear light as an integer 0..kFixedOne (16 steps to each of
// the encode table's), alpha 0..kFixedAlphaOne. A stored byte decodes to a value that encodes
// back to it, so a blend between a stored colour and the brush's, which never leaves the range
// between the two, stores the brush's colour again wherever the pixel already holds it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/math/color.h"

namespace engine::color_space {

constexpr int kFixedOne = 65520;  // 16 × 4095
constexpr int kFixedAlphaOne = 4096;

struct Tables {
    std::array<float, 256> srgbToLinear;
    std::array<float, 256> byteToUnit;  // b / 255
    std::array<std::uint8_t, 4096> linearToSrgb;
    // Fixed point: byte to 0..kFixedOne (sRGB decoded, or as a unit value), and back from
    // (v + 8) >> 4 (sRGB encoded, or as a unit value).
    std::array<std::int32_t, 256> srgbToFixed;
    std::array<std::int32_t, 256> byteToFixed;
    std::array<std::uint8_t, 4096> fixedToByte;
};
const Tables& tables();

inline std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
inline std::uint8_t Channel(std::uint32_t p, int i) {
    return static_cast<std::uint8_t>(p >> (8 * i));
}
inline std::uint32_t PackColor32(const Color32& c) {
    return Pack(c.r, c.g, c.b, c.a);
}
inline Color32 UnpackColor32(std::uint32_t p) {
    return {Channel(p, 0), Channel(p, 1), Channel(p, 2), Channel(p, 3)};
}

// A unit value (clamped to 0..1) as a byte, rounded.
inline std::uint32_t UnitToByte(float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
// A linear value (clamped to 0..1) as an sRGB byte.
inline std::uint32_t LinearToSrgbByte(const Tables& t, float v) {
    return t.linearToSrgb[static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 4095.0f + 0.5f)];
}

// A stored pixel as linear light.
inline Color Decode(const Tables& t, std::uint32_t p, bool sRGB) {
    const auto& c = sRGB ? t.srgbToLinear : t.byteToUnit;
    return {c[Channel(p, 0)], c[Channel(p, 1)], c[Channel(p, 2)], t.byteToUnit[Channel(p, 3)]};
}
// Linear light as a stored pixel.
inline std::uint32_t Encode(const Tables& t, const Color& c, bool sRGB) {
    if (sRGB)
        return Pack(LinearToSrgbByte(t, c.r), LinearToSrgbByte(t, c.g), LinearToSrgbByte(t, c.b),
                    UnitToByte(c.a));
    return Pack(UnitToByte(c.r), UnitToByte(c.g), UnitToByte(c.b), UnitToByte(c.a));
}

// Four channels at once (r, g, b, a), for the pixel loops.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

inline Float4 ToFloat4(const Color& c) {
    Float4 v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}
inline Color ToColor(Float4 v) {
    return {v[0], v[1], v[2], v[3]};
}
inline Float4 Decode4(const Tables& t, std::uint32_t p, bool sRGB) {
    const auto& c = sRGB ? t.srgbToLinear : t.byteToUnit;
    return Float4{c[p & 255u], c[(p >> 8) & 255u], c[(p >> 16) & 255u], t.byteToUnit[p >> 24]};
}
inline std::uint32_t Encode4(const Tables& t, Float4 v, bool sRGB) {
    const Float4 zero = {0, 0, 0, 0}, one = {1, 1, 1, 1};
    v = v < zero ? zero : v;
    v = v > one ? one : v;
    if (sRGB) {
        const Float4 scale = {4095.0f, 4095.0f, 4095.0f, 255.0f};
        const Int4 i = __builtin_convertvector(v * scale + 0.5f, Int4);
        return Pack(t.linearToSrgb[static_cast<std::uint32_t>(i[0])],
                    t.linearToSrgb[static_cast<std::uint32_t>(i[1])],
                    t.linearToSrgb[static_cast<std::uint32_t>(i[2])],
                    static_cast<std::uint32_t>(i[3]));
    }
    const Int4 i = __builtin_convertvector(v * 255.0f + 0.5f, Int4);
    return Pack(static_cast<std::uint32_t>(i[0]), static_cast<std::uint32_t>(i[1]),
                static_cast<std::uint32_t>(i[2]), static_cast<std::uint32_t>(i[3]));
}

}  // namespace engine::color_space
