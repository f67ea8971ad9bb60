#pragma once
// An actor's rigid body, main (solid) collider and overlap (trigger) collider, switched as a
// unit. The setters pass over a part that is missing; GetColliderStates needs all three.
#include "core/views/component_base.h"
#include "interaction/affordances/actor_filter.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Game::Interaction::Actors::Colliders {

class CollidersProviderComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CollidersProviderComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Collider> MainCollider;
    engine::Ref<engine::Collider> OverlapCollider;

    void SetMainCollider(bool state);
    // Off first, then to the state: switching it on always starts from off, so the overlaps
    // it touches report entering again.
    void SetOverlapCollider(bool state);
    void SetIsKinematic(bool state);
    void SetGravity(bool state);
    // Main, overlap, kinematic, gravity, in that order.
    void SetColliderStates(const Affordances::ColliderStates& states);
    // Throws engine::InvalidOperationException naming the actor (or, outside one, the object)
    // and the missing parts when the rigid body or a collider is missing.
    Affordances::ColliderStates GetColliderStates() const;

    void ActivateAll();          // main on, overlap on, kinematic off
    void ActivateColliders();    // main on, overlap on
    void DeactivateAll();        // main off, overlap off, kinematic on
    void DeactivateColliders();  // main off, overlap off
    void EnableFreeFall();       // kinematic off, gravity on
    void DisableFreeFall();      // kinematic on, gravity off
};

}  // namespace Game::Interaction::Actors::Colliders
