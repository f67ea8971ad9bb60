#pragma once
// What a 2D collision callback gets: the other collider, this side's, the points of touch (each
// normal from the other collider towards this one) and the relative velocity. For the call only.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
};

class Collision2D {
public:
    Collision2D() = default;
    Collision2D(Collider2D* other, Collider2D* self, Vector2 relativeVelocity,
                std::vector<ContactPoint2D> contacts)
        : collider_(other),
          otherCollider_(self),
          relativeVelocity_(relativeVelocity),
          contacts_(std::move(contacts)) {}

    // The other collider, its body, transform and object; null once it is gone.
    Collider2D* collider() const { return collider_.get(); }
    // The collider of the receiving side.
    Collider2D* otherCollider() const { return otherCollider_.get(); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    SceneObject* sceneObject() const;
    // The other body's velocity minus this one's, before the step.
    Vector2 relativeVelocity() const { return relativeVelocity_; }
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }

private:
    Ref<Collider2D> collider_;
    Ref<Collider2D> otherCollider_;
    Vector2 relativeVelocity_;
    std::vector<ContactPoint2D> contacts_;
};

}  // namespace engine
