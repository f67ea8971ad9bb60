#pragma once
// The plane n.p + d = 0 with n a unit vector. The normal side is the positive side.
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Normalizes n but keeps d as given.
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Clockwise seen from the normal side.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : Plane(Vector3::Cross(b - a, c - a), a) {}

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
        *this = Plane(inNormal, inPoint);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        *this = Plane(a, b, c);
    }

    Plane flipped() const { return FromRaw(-normal, -distance); }
    void Flip() { *this = flipped(); }
    // Moves the plane by -translation along the normal (d += n.t).
    void Translate(const Vector3& translation) { distance += Vector3::Dot(normal, translation); }
    static Plane Translate(Plane plane, const Vector3& translation) {
        plane.Translate(translation);
        return plane;
    }

    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const {
        float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vector3 ClosestPointOnPlane(const Vector3& p) const {
        return p - normal * GetDistanceToPoint(p);
    }

    // Distance along the ray to the plane. False when parallel (enter = 0) or when the plane
    // is behind the ray (enter negative).
    bool Raycast(const Ray& ray, float& enter) const {
        float vdot = Vector3::Dot(ray.direction(), normal);
        float ndot = -Vector3::Dot(ray.origin(), normal) - distance;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }

    // Normal compared tolerantly, distance exactly.
    friend bool operator==(const Plane& a, const Plane& b) {
        return a.normal == b.normal && a.distance == b.distance;
    }

    // A plane from an already unit normal, without renormalizing.
    static constexpr Plane FromRaw(const Vector3& n, float d) {
        Plane p;
        p.normal = n;
        p.distance = d;
        return p;
    }
};

}  // namespace engine
