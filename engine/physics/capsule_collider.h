#pragma once
// A capsule: a centre, radius, total height (caps included) and the local axis it runs along
// (0 = x, 1 = y, 2 = z). The height scales with that axis, the radius by the larger of the two
// others; a height below twice the radius makes it a sphere.
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_OBJECT(CapsuleCollider, Collider)
public:
    CapsuleCollider() : Collider(detail::ShapeKind::Capsule) {}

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
    float height() const { return height_; }
    void SetHeight(float h) {
        height_ = h;
        Changed();
    }
    int direction() const { return direction_; }
    void SetDirection(int axis) {
        direction_ = axis;
        Changed();
    }
    Bounds bounds() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
