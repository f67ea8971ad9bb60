#pragma once
// What a 2D query reports for the collider it met; tests false when it met none.
#include "engine/math/vector2.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

class Rigidbody2D;
class Transform;

class RaycastHit2D {
public:
    RaycastHit2D() = default;
    RaycastHit2D(const Vector2& point, const Vector2& normal, float distance, float fraction,
                 Collider2D* collider)
        : point_(point),
          normal_(normal),
          distance_(distance),
          fraction_(fraction),
          collider_(collider) {}

    explicit operator bool() const { return collider() != nullptr; }
    Vector2 point() const { return point_; }
    Vector2 normal() const { return normal_; }
    // From the query's origin to the point, along its direction.
    float distance() const { return distance_; }
    // The distance as a share of the query's length.
    float fraction() const { return fraction_; }
    // Null when the collider is gone.
    Collider2D* collider() const { return collider_.get(); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;

private:
    Vector2 point_;
    Vector2 normal_;
    float distance_ = 0.0f;
    float fraction_ = 0.0f;
    Ref<Collider2D> collider_;
};

}  // namespace engine
