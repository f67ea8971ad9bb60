#pragma once
// A box-shaped collider: a centre and size in the object's local space.
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_OBJECT(BoxCollider, Collider)
public:
    BoxCollider() : Collider(detail::ShapeKind::Box) {}

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) {
        center_ = c;
        Changed();
    }
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s) {
        size_ = s;
        Changed();
    }
    // The world-space box that holds the collider, axis-aligned.
    Bounds bounds() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
