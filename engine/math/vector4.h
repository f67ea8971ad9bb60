/*
 * Provides a four-component float vector that converts implicitly to and from the smaller vectors.
 * Dot is the base of much of it: lengths, projection and the tolerant == are built on it. Several
 * operations come as a static function that returns a new vector and a member of the same name
 * that overwrites this one. Two notions of equality live side by side, so callers must choose
 * between == and Equals.
 */
#pragma once
// 4D vector. `==` is tolerant (squared difference below 1e-10); Equals compares exactly.
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
    // A distance, not a squared one: == squares it before comparing.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w becomes 0, not 1, here and in the conversions from Vector3 and Vector2. Code that needs a
    // homogeneous point has to set w itself.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // Implicit both ways, as game code mixes the sizes: missing components are 0, extra ones
    // dropped.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}   // NOLINT
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}  // NOLINT
    constexpr operator Vector3() const { return {x, y, z}; }                   // NOLINT
    constexpr operator Vector2() const { return {x, y}; }                      // NOLINT

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() { return -positiveInfinity(); }

    // Throws std::out_of_range outside 0..3.
    float operator[](int i) const;
    float& operator[](int i);
    void Set(float x_, float y_, float z_, float w_) { x = x_, y = y_, z = z_, w = w_; }

    // Saves the square root when only comparing lengths; compare it with a squared limit, such as
    // 25 for a length of 5.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Mathf::Sqrt(Dot(*this, *this)); }
    Vector4 normalized() const { return Normalize(*this); }
    // Changes this vector through the static overload, whereas normalized() leaves it alone and
    // returns the result.
    void Normalize() { *this = Normalize(*this); }

    bool Equals(const Vector4& o) const {
        return detail::FloatEquals(x, o.x) && detail::FloatEquals(y, o.y) &&
               detail::FloatEquals(z, o.z) && detail::FloatEquals(w, o.w);
    }
    std::string ToString() const;

    static Vector4 Normalize(const Vector4& v);
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    // Clamps t to 0..1 first, so t = 1.5 stops at b. LerpUnclamped carries on past it: from 0 to
    // 10 the same t gives 15.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        // At t = 1 the result is a + (b - a), which rounding can leave slightly off b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDelta);
    // No guard: a zero normal gives NaN.
    static constexpr Vector4 Project(const Vector4& a, const Vector4& b) {
        // Dividing by Dot(b, b) means b need not be unit length. For a = (2, 3, 0, 0) and b = (4,
        // 0, 0, 0) the factor is 8 / 16 = 0.5, giving (2, 0, 0, 0).
        return b * (Dot(a, b) / Dot(b, b));
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }

    void Scale(const Vector4& s) { *this = Scale(*this, s); }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, const Vector4& a) { return a * d; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }

    // Compares squared distance with squared tolerance, so no root is needed. The relation is not
    // transitive: points at x = 0, 0.000009 and 0.000018 match their neighbours, but the first and
    // last differ. Don't rely on it for hashing or grouping.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        Vector4 d = a - b;
        return Dot(d, d) < kEpsilon * kEpsilon;
    }
};

}  // namespace engine
