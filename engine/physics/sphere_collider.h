#pragma once
// A sphere: a centre and radius in the object's local space; the radius scales by the largest
// axis of the object's scale.
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_OBJECT(SphereCollider, Collider)
public:
    SphereCollider() : Collider(detail::ShapeKind::Sphere) {}

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) {
        center_ = c;
        Changed();
    }
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        Changed();
    }
    Bounds bounds() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
