#pragma once
// What a collision callback receives: the other side, the contact points and how fast the two
// met. Seen from the receiving collider: normals point from the other collider towards it.
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;  // negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    Collision() = default;
    Collision(Collider* other, Vector3 relativeVelocity, std::vector<ContactPoint> contacts)
        : collider_(other), relativeVelocity_(relativeVelocity), contacts_(std::move(contacts)) {}

    // The other collider, its rigid body, transform and object; null once it is gone.
    Collider* collider() const { return collider_.get(); }
    Rigidbody* rigidbody() const;
    Transform* transform() const;
    SceneObject* sceneObject() const;
    // The other body's velocity minus this one's, as they were before the step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint& GetContact(int index) const { return contacts_.at(index); }

private:
    Ref<Collider> collider_;
    Vector3 relativeVelocity_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
