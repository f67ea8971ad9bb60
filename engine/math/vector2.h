/*
 * Value type for 2D positions and directions, made of two floats that start at zero. Simple
 * arithmetic is inline and mostly constexpr, while members that need square roots, angles or index
 * checks are largely declared here and defined out of line. Static functions return new values;
 * the members Set, Normalize and Scale and the compound operators change the object in place. Code
 * that needs a direction depends on Normalize, which turns very short vectors into zero rather
 * than dividing by their length.
 */
#pragma once
// 2D vector with fixed formulas. `==` is tolerant (squared difference below
// 1e-10); Equals compares exactly.
#include <cstddef>
#include <string>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Throws std::out_of_range outside 0..1.
    float operator[](int i) const;
    float& operator[](int i);
    void Set(float x_, float y_) { x = x_, y = y_; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    bool Equals(const Vector2& o) const {
        return detail::FloatEquals(x, o.x) && detail::FloatEquals(y, o.y);
    }
    std::string ToString() const;

    // Zero when the magnitude is 1e-5 or less.
    static Vector2 Normalize(const Vector2& v);
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return Mathf::Sqrt(dx * dx + dy * dy);
    }
    // Degrees without a sign, from 0 to 180; 0 when either vector is nearly zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Counter-clockwise is positive.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The sign comes from the z part of the 3D cross product. From (1,0) to (0,1) it is 1,
        // giving 90; from (1,0) to (0,-1) it is -1, giving -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0..1 extrapolates: from 2 to 6 at t = 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Stops at the target instead of passing it; a negative maxDelta moves away from it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
    // currentVelocity carries the motion from one call to the next, so pass the same variable each
    // time.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Mirrors the direction only if normal has unit length. (1,-1) against (0,1) has dot -1 and
    // factor 2, giving (1,1).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    // A quarter turn counter-clockwise with the length kept: (1,0) becomes (0,1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }

    void Scale(const Vector2& s) { x *= s.x, y *= s.y; }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
        return {a.x - b.x, a.y - b.y};
    }
    // Multiplies by component; Dot gives the scalar product.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
        return {a.x / b.x, a.y / b.y};
    }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }

    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        // Closeness does not carry over: a may equal b and b equal c while a and c differ. A NaN
        // difference compares unequal.
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
};

}  // namespace engine
