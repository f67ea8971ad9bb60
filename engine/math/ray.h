/*
 * Keeps an origin and a direction together, in 3D and in 2D, normalizing the direction in both the
 * constructor and SetDirection so that GetPoint can treat its argument as a length.
 */
#pragma once
// Half-lines. The direction is kept normalized (zero when its length is 1e-5 or less).
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Ray {
public:
    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.normalized()) {}

    const Vector3& origin() const { return origin_; }
    const Vector3& direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    // With origin (1,0,0) and direction given as (0,0,5), the stored direction is (0,0,1) and
    // distance 3 gives (1,0,3). A negative distance gives a point behind the origin, and a zero
    // direction gives the origin itself.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_;
};

class Ray2D {
public:
    constexpr Ray2D() = default;
    Ray2D(const Vector2& origin, const Vector2& direction)
        : origin_(origin), direction_(direction.normalized()) {}

    const Vector2& origin() const { return origin_; }
    const Vector2& direction() const { return direction_; }
    void SetOrigin(const Vector2& origin) { origin_ = origin; }
    void SetDirection(const Vector2& direction) { direction_ = direction.normalized(); }

    Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector2 origin_;
    Vector2 direction_;
};

}  // namespace engine
