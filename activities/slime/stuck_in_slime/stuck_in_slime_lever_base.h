#pragma once
// A loose lever piece of the stuck-in-slime area: dragged by the child or carried by a hero, and
// snapped into its place by the stuck vehicle.
#include "core/views/component_base.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Game::Interaction::Actors {
class Actor;
}

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

class StuckInSlimeLeverPiece : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(StuckInSlimeLeverPiece, QXVCore::Harrowfen::Components::ComponentBase)
public:
    Game::Interaction::Actors::Actor* Actor() const { return _actor.get(); }
    engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }

    // Off: kinematic; on: falls with gravity.
    void EnableGravity(bool state);
    void EnableMainCollider(bool state);
    void DisableExtraCollider();
    void EnableExtraCollider();

    // For scenes built in code.
    void SetParts(Game::Interaction::Actors::Actor* actor, engine::Rigidbody* rigidbody,
                  engine::Collider* main, engine::SceneObject* extra);

protected:
    engine::Ref<Game::Interaction::Actors::Actor> _actor;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> mainCollider;
    engine::Ref<engine::SceneObject> extraCollider;
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
