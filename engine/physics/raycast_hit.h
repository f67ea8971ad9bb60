#pragma once
// What a ray cast reports for one collider it met.
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

class Rigidbody;
class Transform;

class RaycastHit {
public:
    RaycastHit() = default;
    RaycastHit(const Vector3& point, const Vector3& normal, float distance, Collider* collider)
        : point_(point), normal_(normal), distance_(distance), collider_(collider) {}

    Vector3 point() const { return point_; }
    void SetPoint(const Vector3& p) { point_ = p; }
    Vector3 normal() const { return normal_; }
    void SetNormal(const Vector3& n) { normal_ = n; }
    // From the ray's origin to the point.
    float distance() const { return distance_; }
    void SetDistance(float d) { distance_ = d; }
    // Null when the collider is gone.
    Collider* collider() const { return collider_.get(); }
    Transform* transform() const;
    // The collider's rigid body, if any.
    Rigidbody* rigidbody() const;

private:
    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0.0f;
    Ref<Collider> collider_;
};

}  // namespace engine
