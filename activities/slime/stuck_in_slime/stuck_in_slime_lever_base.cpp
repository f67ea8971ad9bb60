/*
 * Switches the physics of a lever piece between carried and loose, and its two colliders on and
 * off. Each switch tests its own part first, so a piece set up without a body or collider ignores
 * the call. Parts come from the registered fields or from SetParts.
 */
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_base.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

void StuckInSlimeLeverPiece::EnableGravity(bool state) {
    if (!_rigidbody) return;
    // The two flags are opposites: a kinematic body ignores forces, so turning gravity on has an
    // effect only once kinematic is off.
    _rigidbody->SetIsKinematic(!state);
    _rigidbody->SetUseGravity(state);
}

void StuckInSlimeLeverPiece::EnableMainCollider(bool state) {
    if (mainCollider) mainCollider->SetEnabled(state);
}

void StuckInSlimeLeverPiece::DisableExtraCollider() {
    // This one is a scene object, so its whole object is switched, not just a collider component.
    if (extraCollider) extraCollider->SetActive(false);
}

void StuckInSlimeLeverPiece::EnableExtraCollider() {
    if (extraCollider) extraCollider->SetActive(true);
}

void StuckInSlimeLeverPiece::SetParts(Game::Interaction::Actors::Actor* actor,
                                      engine::Rigidbody* rigidbody, engine::Collider* main,
                                      engine::SceneObject* extra) {
    _actor = actor;
    _rigidbody = rigidbody;
    mainCollider = main;
    extraCollider = extra;
}

ENGINE_REGISTER(StuckInSlimeLeverPiece, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StuckInSlimeLeverPiece",
                t.Field("_actor", &StuckInSlimeLeverPiece::_actor);
                t.Field("_rigidbody", &StuckInSlimeLeverPiece::_rigidbody);
                t.Field("mainCollider", &StuckInSlimeLeverPiece::mainCollider);
                t.Field("extraCollider", &StuckInSlimeLeverPiece::extraCollider))

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
