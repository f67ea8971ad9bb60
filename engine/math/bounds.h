/*
 * Keeps an axis-aligned box and answers point, box and ray queries on it. Center and extents are
 * the stored state; min() and max() derive the corners on each call, and the corner-based setters
 * convert back through SetMinMax. Nothing forces the extents to be non-negative, yet the queries
 * rely on lo <= hi on every axis.
 */
#pragma once
// Axis-aligned box stored as center and extents (half the size). `==` compares both tolerantly.
#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size)
        : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetSize(const Vector3& v) { extents = v * 0.5f; }
    void SetMin(const Vector3& v) { SetMinMax(v, max()); }
    void SetMax(const Vector3& v) { SetMinMax(min(), v); }
    // extents has to be set before center, which is computed from it. Corners (0,0,0) and (4,2,2)
    // give extents (2,1,1) and center (2,1,1).
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }

    void Encapsulate(const Vector3& p) {
        SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
    }
    // Two opposite corners are enough, since the point overload takes the minimum and maximum per
    // axis.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // The amount is growth in full size, split between both sides: Expand(2) moves each face out
    // by 1.
    void Expand(float amount) {
        amount *= 0.5f;
        extents += Vector3(amount, amount, amount);
    }
    void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // Inclusive on every face, so touching boxes intersect.
    constexpr bool Intersects(const Bounds& b) const {
        Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    constexpr bool Contains(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // The point itself when inside.
    constexpr Vector3 ClosestPoint(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y),
                Mathf::Clamp(p.z, lo.z, hi.z)};
    }
    constexpr float SqrDistance(const Vector3& p) const {
        return (ClosestPoint(p) - p).sqrMagnitude();
    }

    bool IntersectRay(const Ray& ray) const {
        float distance;
        return IntersectRay(ray, distance);
    }
    // `distance` is where the ray enters the box: negative when it starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const {
        // Narrows one interval of ray parameters axis by axis; the ray hits while tmin <= tmax. On
        // a miss `distance` is left unwritten.
        float tmin = Mathf::NegativeInfinity, tmax = Mathf::Infinity;
        Vector3 lo = min(), hi = max();
        for (int i = 0; i < 3; ++i) {
            float o = ray.origin()[i], d = ray.direction()[i];
            // A ray parallel to these two faces would divide by zero, so its origin decides:
            // outside is a miss, inside puts no limit on the interval.
            if (d == 0.0f) {
                if (o < lo[i] || o > hi[i]) return false;
                continue;
            }
            float t1 = (lo[i] - o) / d, t2 = (hi[i] - o) / d;
            // With a negative direction the ray meets the hi face first.
            if (t1 > t2) std::swap(t1, t2);
            tmin = Mathf::Max(tmin, t1);
            tmax = Mathf::Min(tmax, t2);
            if (tmin > tmax) return false;
        }
        // The whole box lies behind the origin.
        if (tmax < 0.0f) return false;
        distance = tmin;
        return true;
    }

    std::string ToString() const {
        return fmt::format("Center: {}, Extents: {}", center.ToString(), extents.ToString());
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
