#pragma once
// Rotation quaternion (x, y, z, w), w scalar. A default-constructed value is (0,0,0,0), not the
// identity. `a * b` applies b first. A positive angle turns clockwise seen from the axis tip.
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Throws std::out_of_range outside 0..3.
    float operator[](int i) const;
    float& operator[](int i);
    void Set(float x_, float y_, float z_, float w_) { x = x_, y = y_, z = z_, w = w_; }

    // Degrees; x in [0,90] or [270,360), y and z in [0,360). Angles a hair below 0 stay
    // negative and angles a hair below 360 become tiny negatives.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& v) { *this = Euler(v); }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees and unit axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetFromToRotation(const Vector3& from, const Vector3& to) {
        *this = FromToRotation(from, to);
    }
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
        *this = LookRotation(view, up);
    }

    bool Equals(const Quaternion& o) const {
        return detail::FloatEquals(x, o.x) && detail::FloatEquals(y, o.y) &&
               detail::FloatEquals(z, o.z) && detail::FloatEquals(w, o.w);
    }
    std::string ToString() const;

    // Degrees; applies z about Z, then x about X, then y about Y (world axes).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& v) { return Euler(v.x, v.y, v.z); }
    // Degrees; a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The conjugate; no division by the norm.
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // +Z along `forward`, +Y as close to `up` as possible. A zero forward gives the identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest arc from one direction to the other.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees; 0 below about 0.163 degrees.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Lerp and Slerp take the short way (negating b when the dot is negative).
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);
    // Identity when the norm is below Mathf::Epsilon.
    static Quaternion Normalize(const Quaternion& q);

    friend constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
        return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
                l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
                l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
    }
    // Rotates the point; q is not normalized first.
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& p) {
        float X = q.x * 2.0f, Y = q.y * 2.0f, Z = q.z * 2.0f;
        float xx = q.x * X, yy = q.y * Y, zz = q.z * Z;
        float xy = q.x * Y, xz = q.x * Z, yz = q.y * Z;
        float wx = q.w * X, wy = q.w * Y, wz = q.w * Z;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }
    Quaternion& operator*=(const Quaternion& r) { return *this = *this * r; }

    // Tolerant: the dot product above 1 - 1e-6, so q and -q compare unequal.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - kEpsilon;
    }
};

namespace detail {
// The rotation whose matrix has these (orthonormal) columns.
Quaternion QuaternionFromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);
}  // namespace detail

}  // namespace engine
