#pragma once
// Linear float colour (never clamped) and its 8-bit form. `==` compares as a Vector4 (tolerant);
// Equals compares exactly.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    // Implicit both ways: game code passes colours and vectors for each other.
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT
    constexpr operator Vector4() const { return {r, g, b, a}; }            // NOLINT

    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Throws std::out_of_range outside 0..3.
    float operator[](int i) const;
    float& operator[](int i);

    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The sRGB curves on rgb; alpha unchanged.
    Color linear() const;
    Color gamma() const;
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    bool Equals(const Color& o) const {
        return detail::FloatEquals(r, o.r) && detail::FloatEquals(g, o.g) &&
               detail::FloatEquals(b, o.b) && detail::FloatEquals(a, o.a);
    }
    // "RGBA(1.000, 0.000, 0.000, 1.000)".
    std::string ToString() const;

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Alpha is 1. H is not wrapped; hdr = false clamps rgb to [0, 1].
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);
    static void RGBToHSV(const Color& rgb, float& H, float& S, float& V);

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float d) {
        return {x.r * d, x.g * d, x.b * d, x.a * d};
    }
    friend constexpr Color operator*(float d, const Color& x) { return x * d; }
    friend constexpr Color operator/(const Color& x, float d) {
        return {x.r / d, x.g / d, x.b / d, x.a / d};
    }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float d) { return *this = *this * d; }

    friend constexpr bool operator==(const Color& x, const Color& y) {
        return Vector4(x) == Vector4(y);
    }
};

// 8-bit colour. Converting from Color clamps to [0, 1] and rounds half to even.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);            // NOLINT: implicit, as game code mixes the two
    constexpr operator Color() const {  // NOLINT
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Throws std::out_of_range outside 0..3.
    std::uint8_t operator[](int i) const;
    std::uint8_t& operator[](int i);

    // Truncates toward zero.
    static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    bool Equals(const Color32& o) const { return *this == o; }
    // "RGBA(255, 0, 0, 255)".
    std::string ToString() const;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

struct ColorUtility {
    // Uppercase "RRGGBB" / "RRGGBBAA" without '#'; components clamped to [0, 255].
    static std::string ToHtmlStringRGB(const Color& c);
    static std::string ToHtmlStringRGBA(const Color& c);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha defaults to FF) or a lowercase colour name
    // with its HTML value ("gray" is not one). No trimming. On failure `color` is cleared.
    static bool TryParseHtmlString(std::string_view html, Color& color);
};

}  // namespace engine
