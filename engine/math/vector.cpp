// The out-of-line members of Vector2, Vector3 and Vector4. The shared formulas are written once
// over the component count, always evaluated left to right so float results stay the same.
#include <fmt/format.h>

#include <stdexcept>

#include "engine/math/format.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

namespace {

// Component count taken from the size, which holds only while V stores nothing but floats. An
// extra field would push the loops below past the last index that operator[] accepts.
template <class V>
constexpr int kDim = sizeof(V) / sizeof(float);

template <class V>
float SqrLength(const V& v) {
    float s = v[0] * v[0];
    for (int i = 1; i < kDim<V>; ++i) s += v[i] * v[i];
    return s;
}

// Returns the zero vector when the magnitude is 1e-5 or less, and also when it is NaN, since that
// comparison fails too. (3,4) has magnitude 5 and gives (0.6,0.8).
template <class V>
V NormalizeN(const V& v) {
    float mag = Mathf::Sqrt(SqrLength(v));
    return mag > 1e-5f ? v / mag : V{};
}

template <class V>
float AngleN(const V& from, const V& to) {
    float den = Mathf::Sqrt(SqrLength(from) * SqrLength(to));
    // Avoids dividing by almost nothing when either vector is close to zero; such a pair reports 0
    // degrees.
    if (den < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where Acos would give NaN,
    // hence the clamp.
    float dot = Mathf::Clamp(V::Dot(from, to) / den, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

template <class V>
V MoveTowardsN(const V& current, const V& target, float maxDelta) {
    V delta = target - current;
    float sqdist = SqrLength(delta);
    // A zero distance must return here, before the division by dist. The sign test on maxDelta
    // keeps a negative step from looking like a large enough one once squared: it moves away from
    // the target instead. From (0,0) to (3,4), a step of 2 gives (1.2,1.6) and a step of -2 gives
    // (-1.2,-1.6).
    if (sqdist == 0.0f || (maxDelta >= 0.0f && sqdist <= maxDelta * maxDelta)) return target;
    float dist = Mathf::Sqrt(sqdist);
    V out;
    for (int i = 0; i < kDim<V>; ++i) out[i] = current[i] + delta[i] / dist * maxDelta;
    return out;
}

template <class V>
V ClampMagnitudeN(const V& v, float maxLength) {
    float sqrmag = SqrLength(v);
    // Written as a negated comparison so that a NaN length also returns v unchanged. Past this
    // point sqrmag is above zero, so the division by mag is defined. (3,4) limited to 2 becomes
    // (1.2,1.6).
    if (!(sqrmag > maxLength * maxLength)) return v;
    float mag = Mathf::Sqrt(sqrmag);
    V out;
    for (int i = 0; i < kDim<V>; ++i) out[i] = v[i] / mag * maxLength;
    return out;
}

// One time step of a damped approach to the target. `velocity` is read and rewritten, so the
// caller has to keep it between calls; `target` is a copy, which the loop is free to overwrite.
template <class V>
V SmoothDampN(const V& current, V target, V& velocity, float smoothTime, float maxSpeed,
              float deltaTime) {
    constexpr int N = kDim<V>;
    auto [clampedTime, omega, exp] = detail::SmoothDampTermsFor(smoothTime, deltaTime);
    V change = current - target;
    // The loop below replaces target with a nearer one when the change is limited, so the
    // overshoot test needs the caller's value.
    V originalTo = target;
    float maxChange = maxSpeed * clampedTime;
    float sqrmag = SqrLength(change);
    // Limits how far away the target may appear, which bounds the speed of the approach. The
    // direction of change is kept because its components are scaled alike.
    if (sqrmag > maxChange * maxChange) {
        float mag = Mathf::Sqrt(sqrmag);
        for (int i = 0; i < N; ++i) change[i] = change[i] / mag * maxChange;
    }
    V out;
    for (int i = 0; i < N; ++i) {
        target[i] = current[i] - change[i];
        float temp = (velocity[i] + omega * change[i]) * deltaTime;
        // temp has to be computed from the old velocity first, and the position below uses that
        // same temp.
        velocity[i] = (velocity[i] - omega * temp) * exp;
        out[i] = target[i] + (change[i] + temp) * exp;
    }
    // Never overshoot the target.
    if (V::Dot(originalTo - current, out - originalTo) > 0.0f) {
        out = originalTo;
        // out now equals originalTo, so with a nonzero deltaTime this sets the velocity to zero
        // and the next call starts from rest.
        for (int i = 0; i < N; ++i) velocity[i] = (out[i] - originalTo[i]) / deltaTime;
    }
    return out;
}

template <class V>
std::string VectorString(const V& v) {
    std::string s = "(";
    for (int i = 0; i < kDim<V>; ++i) {
        if (i > 0) s += ", ";
        s += detail::FormatFixed(v[i], 2);
    }
    return s + ")";
}

// Being noreturn lets the default branches of the index operators end without returning a
// reference.
[[noreturn]] void BadIndex(const char* type) {
    throw std::out_of_range(fmt::format("Invalid {} index!", type));
}

// Turns the unit vector v, perpendicular to the unit axis, by `radians` towards cross(axis, v).
Vector3 Turn(const Vector3& v, const Vector3& axis, float radians) {
    // A general rotation also has a term along the axis; it vanishes because v is perpendicular to
    // the axis. Turning right() about forward() by a quarter circle gives up().
    return v * Mathf::Cos(radians) + Vector3::Cross(axis, v) * Mathf::Sin(radians);
}

}  // namespace

Vector3 detail::AnyPerpendicular(const Vector3& n) {
    // The helper axis must not be nearly parallel to n, or the cross product would shrink to zero
    // and normalize to zero. right() serves until |n.x| reaches 0.9, then up() does: n = right()
    // gives forward().
    Vector3 axis = Mathf::Abs(n.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Normalize(Vector3::Cross(n, axis));
}

// Vector2

float Vector2::operator[](int i) const {
    // Shares the range check with the mutable overload; the cast is only used to read.
    return const_cast<Vector2&>(*this)[i];
}
float& Vector2::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            BadIndex("Vector2");
    }
}
std::string Vector2::ToString() const {
    return VectorString(*this);
}
Vector2 Vector2::Normalize(const Vector2& v) {
    return NormalizeN(v);
}
float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return AngleN(from, to);
}
Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    return MoveTowardsN(current, target, maxDelta);
}
Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampN(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return ClampMagnitudeN(v, maxLength);
}

// Vector3

float Vector3::operator[](int i) const {
    return const_cast<Vector3&>(*this)[i];
}
float& Vector3::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            BadIndex("Vector3");
    }
}
std::string Vector3::ToString() const {
    return VectorString(*this);
}
Vector3 Vector3::Normalize(const Vector3& v) {
    return NormalizeN(v);
}
float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return AngleN(from, to);
}
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product matters, so the axis needs no unit length. From right() to
    // up() the result is 90 about forward() and -90 about back().
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    return MoveTowardsN(current, target, maxDelta);
}
Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampN(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    return ClampMagnitudeN(v, maxLength);
}

// Dividing by the squared length lets onNormal have a length other than 1. Projecting (3,4,0) on
// (2,0,0) gives 2 * 6 / 4 = 3, so (3,0,0).
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    float dot = Dot(v, onNormal);
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    // Without a usable normal there is nothing to remove, so v comes back unchanged, whereas
    // Project gives zero.
    if (sqrMag < Mathf::Epsilon) return v;
    float dot = Dot(v, planeNormal);
    return {v.x - planeNormal.x * dot / sqrMag, v.y - planeNormal.y * dot / sqrMag,
            v.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    // A vector this short has no reliable direction to turn, so the blend is a straight line.
    if (la < kEpsilon || lb < kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 an = a / la, bn = b / lb;
    float dot = Mathf::Clamp(Dot(an, bn), -1.0f, 1.0f);
    // Nearly parallel directions give a cross product too short to yield a good axis, and the arc
    // hardly differs from a line.
    if (dot > 1.0f - kEpsilon) return LerpUnclamped(a, b, t);
    // Opposite directions span no single plane, so the turn goes through an arbitrary
    // perpendicular one.
    Vector3 axis = dot < -1.0f + kEpsilon ? detail::AnyPerpendicular(an) : Normalize(Cross(an, bn));
    // From (1,0,0) to (0,3,0) at t = 0.5 this turns 45 degrees and uses length 2, giving about
    // (1.41,1.41,0).
    return Turn(an, axis, Mathf::Acos(dot) * t) * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float la = current.magnitude(), lb = target.magnitude();
    if (la <= kEpsilon || lb <= kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    float length = Mathf::MoveTowards(la, lb, maxMagnitudeDelta);
    Vector3 an = current / la, bn = target / lb;
    float dot = Mathf::Clamp(Dot(an, bn), -1.0f, 1.0f);
    float angle = Mathf::Acos(dot);
    // Returning the target direction itself prevents turning past it. Steps smaller than the
    // angle, negative ones included, go on to need an axis.
    if (maxRadiansDelta >= angle) return bn * length;
    Vector3 axis = (dot > 1.0f - kEpsilon || dot < -1.0f + kEpsilon) ? detail::AnyPerpendicular(an)
                                                                     : Normalize(Cross(an, bn));
    return Turn(an, axis, maxRadiansDelta) * length;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = Normalize(normal);
    // Normalize yields either a unit vector or exact zero, so the tolerant comparison cannot
    // mistake one for the other.
    if (normal == zero()) normal = right();
    // Subtracting the part along normal only works once normal has unit length. With normal
    // (0,1,0), tangent (3,4,0) becomes (3,0,0) and then (1,0,0).
    tangent = Normalize(tangent - normal * Dot(normal, tangent));
    // Reached when tangent was zero or parallel to normal.
    if (tangent == zero()) tangent = detail::AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    binormal =
        Normalize(binormal - normal * Dot(normal, binormal) - tangent * Dot(tangent, binormal));
    // The cross product is already unit length here. When binormal does survive the subtraction,
    // it keeps the side it was given on, so the three vectors may have either handedness.
    if (binormal == zero()) binormal = Cross(normal, tangent);
}

// Vector4

float Vector4::operator[](int i) const {
    return const_cast<Vector4&>(*this)[i];
}
float& Vector4::operator[](int i) {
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
            BadIndex("Vector4");
    }
}
std::string Vector4::ToString() const {
    return VectorString(*this);
}
Vector4 Vector4::Normalize(const Vector4& v) {
    return NormalizeN(v);
}
// w counts towards the distance like the other components.
Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDelta) {
    return MoveTowardsN(current, target, maxDelta);
}

}  // namespace engine
