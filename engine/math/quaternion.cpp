/*
 * Builds, blends and decomposes rotations stored as x, y, z, w, taking and returning angles in
 * degrees while working in radians and half angles. LookRotation goes through a basis conversion,
 * or through FromToRotation when the up vector gives no sideways direction. RotateTowards measures
 * with Angle and then steps with SlerpUnclamped, which hands nearly equal rotations to
 * LerpUnclamped. Normalize closes several of these paths and turns a quaternion of almost no
 * length into the identity.
 */
#include "engine/math/quaternion.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/math/format.h"

namespace engine {

namespace {

// Angles within 1e-4 radians below 0 stay as they are; the rest wraps into [0, 360).
constexpr float kNegativeFlip = -0.0001f * Mathf::Rad2Deg;
constexpr float kPositiveFlip = 360.0f + kNegativeFlip;

// Wraps once only, which is enough for the -180 to 180 degrees that eulerAngles passes in: -90
// becomes 270. A result of -0.003 stays negative, so rounding noise around 0 does not jump to
// nearly 360.
float MakePositive(float degrees) {
    if (degrees < kNegativeFlip) return degrees + 360.0f;
    if (degrees > kPositiveFlip) return degrees - 360.0f;
    return degrees;
}

float Degrees(double radians) {
    return static_cast<float>(radians) * Mathf::Rad2Deg;
}

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

}  // namespace

float Quaternion::operator[](int i) const {
    return const_cast<Quaternion&>(*this)[i];
}
float& Quaternion::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Invalid Quaternion index!");
    }
}

std::string Quaternion::ToString() const {
    return fmt::format("({}, {}, {}, {})", detail::FormatFixed(x, 2), detail::FormatFixed(y, 2),
                       detail::FormatFixed(z, 2), detail::FormatFixed(w, 2));
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f,
          hz = ez * Mathf::Deg2Rad * 0.5f;
    // Half angles, because a quaternion acts on a vector from both sides. Z is applied first, then
    // X, then Y; Euler(90, 0, 0) gives (0.7071, 0, 0, 0.7071).
    float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
    float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
    float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
    // qY * qX * qZ expanded.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    // This is -m12 of the matrix that Rotate would build. The formulas assume a unit quaternion,
    // as nothing is normalized here.
    double sinX = 2.0 * (qw * qx - qy * qz);
    double ex, ey, ez;
    // The limit is reached about 0.08 degrees from straight up or down. It also keeps values that
    // rounding has pushed past 1 away from asin.
    if (std::fabs(sinX) > 0.999999) {
        // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
        ex = std::copysign(3.14159265358979323846 / 2.0, sinX);
        // The elements used in the other branch shrink towards 0 here, so y is read from -m20 and
        // m00 instead. Euler(90, 30, 10) comes back as (90, 20, 0).
        ey = std::atan2(2.0 * (qw * qy - qx * qz), 1.0 - 2.0 * (qy * qy + qz * qz));
        ez = 0.0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    return {MakePositive(Degrees(ex)), MakePositive(Degrees(ey)), MakePositive(Degrees(ez))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Rounding can leave w just outside [-1, 1], where acos gives NaN. The angle spans 0 to 360,
    // as the sign of w is kept: w = -0.5 gives 240.
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * Mathf::Acos(cw) * Mathf::Rad2Deg;
    float s = Mathf::Sqrt(1.0f - cw * cw);
    // s is the sine of the half angle. Near 0 the axis is undefined and the division would blow
    // up, so a fixed axis is returned.
    axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right();
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = Vector3::Normalize(axis);
    if (n.sqrMagnitude() == 0.0f) return identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vector3::Normalize(forward);
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 right = Vector3::Normalize(Vector3::Cross(up, f));
    // An up vector parallel to the view direction has no cross product with it. The shortest turn
    // from +Z is used instead, and up is ignored.
    if (right.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    return detail::QuaternionFromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vector3::Normalize(from), b = Vector3::Normalize(to);
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    // For opposite vectors both the cross product and 1 + d vanish, leaving no axis to normalize.
    // A half turn about a perpendicular axis does the job, with w = cos(90) = 0.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = detail::AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: axis cross(a, b), angle acos(d).
    Vector3 c = Vector3::Cross(a, b);
    // The vector part has length sin(angle) and w is 1 + cos(angle), whose ratio is the tangent of
    // the half angle. From x to y this is (0, 0, 1, 1), which normalizes to 90 degrees about z.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped and the result stays within 0 to 180.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping b when the dot product is negative takes the shorter way round.
    float tb = Dot(a, b) < 0.0f ? -t : t;
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, tb)));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double d = Dot(a, b);
    double sign = d < 0.0 ? -1.0 : 1.0;
    d = std::fabs(d);
    // sinTheta heads to 0 as the inputs meet, so rotations less than about 3.6 degrees apart are
    // blended linearly.
    if (d > 0.9995) return LerpUnclamped(a, b, t);
    double theta = std::acos(std::min(d, 1.0));
    double sinTheta = std::sin(theta);
    // For rotations 90 degrees apart theta is 45, and at t = 0.5 both weights are 0.541. Unit
    // inputs give a unit result, so there is no normalizing step.
    auto wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    auto wb = static_cast<float>(sign * std::sin(t * theta) / sinTheta);
    return Sum(Scaled(a, wa), Scaled(b, wb));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, which would otherwise be a division by
    // zero below.
    if (angle == 0.0f) return to;
    // Capping at 1 prevents overshoot: 90 degrees apart with a step of 30 gives t = 1/3. A
    // negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion detail::QuaternionFromBasis(const Vector3& c0, const Vector3& c1, const Vector3& c2) {
    // Columns: m00 = c0.x, m10 = c0.y, m20 = c0.z, m01 = c1.x, ...
    float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The branches pick a component that is well away from 0 to divide by. A half turn about y has
    // diagonal (-1, 1, -1), so the m11 branch runs with s = 4 and y = 1. The columns must be
    // orthonormal and right-handed.
    if (trace > 0.0f) {
        float s = 0.5f / Mathf::Sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = 2.0f * Mathf::Sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = 2.0f * Mathf::Sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = 2.0f * Mathf::Sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace engine
