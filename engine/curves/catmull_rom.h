#pragma once
// Uniform Catmull-Rom segments: the cubic from p1 to p2 shaped by the points around them, so a
// chain of segments passes through every point with a continuous tangent.
#include "engine/math/vector3.h"

namespace engine {

struct CatmullRom {
    static constexpr Vector3 Point(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                   const Vector3& p3, float t) {
        float t2 = t * t, t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }
    static constexpr Vector3 Tangent(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                     const Vector3& p3, float t) {
        return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
               0.5f;
    }
};

}  // namespace engine
