/*
 * Takes a toy from the truck's trunk to the floor and into a rocket, matching its physics, actor
 * lock, colliders and signalling to each state. Entering the pickable state undoes what the trunk
 * and rocket states switched off. The sorted queries need both the grabbed state and a rocket
 * among the toy's ancestors, so state and parenting have to change together.
 */
#include "activities/rocket/sort_it_out/sortable_object.h"

#include "activities/rocket/sort_it_out/i_rocket_controller.h"
#include "activities/rocket/sort_it_out/rocket_controller.h"
#include "activities/rocket/sort_it_out/rocket_grabber_component.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_signaling_system.h"

namespace Tamblin::Activities::Rocket::SortItOut {

namespace {

using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

// The rocket nearest above the toy, its own object left out.
IRocketController* RocketAbove(const engine::Transform* t) {
    for (auto* level = t->parent(); level; level = level->parent())
        if (auto* rocket = level->sceneObject()->GetComponent<IRocketController>()) return rocket;
    return nullptr;
}

}  // namespace

void SortableObject::SetState_FillingTruckTrunk() {
    _state = SortableObjectStates::FillingTrunk;
    SetBodyKinematic(false);
    if (auto* actor = _actor.get()) actor->Lock();
}

void SortableObject::SetState_DrivingInTruckTrunk() {
    _state = SortableObjectStates::DrivingInTrunk;
    // A kinematic body is not moved by forces, so the load does not tumble during the drive. The
    // actor lock taken while filling stays on.
    SetBodyKinematic(true);
}

void SortableObject::SetState_PickableByActors() {
    _state = SortableObjectStates::PickableByActors;
    // The state is already changed here, so a toy without a body reports itself pickable, yet its
    // actor is not unlocked and signalling is not resumed.
    if (!_rigidbody) return;
    SetBodyKinematic(false);
    if (auto* actor = _actor.get()) actor->Unlock();
    // Reverses the disabling done in SetState_GrabbedByRocket, without which a toy let out of a
    // rocket would have no working colliders.
    for (auto* collider : sceneObject()->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(true);
    ResumeSignalling();
}

// The grabber goes unused, because the sorted queries find the rocket by walking up the hierarchy.
void SortableObject::SetState_GrabbedByRocket(RocketGrabberComponent*) {
    _state = SortableObjectStates::GrabbedByRocket;
    if (auto* actor = _actor.get()) {
        if (auto* body = actor->sceneObject()->GetComponent<engine::Rigidbody>())
            body->SetIsKinematic(true);
        actor->CancelAllActions();
        actor->Lock();
        for (auto* collider : actor->sceneObject()->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
    }
    // This pauses the signalling, whereas PauseSignalling removes the registration altogether.
    if (_signaling) _signaling->PauseSignaling(transform());
}

void SortableObject::PauseSignalling() {
    if (_signaling) _signaling->UnregisterForSignaling(transform());
}

void SortableObject::ResumeSignalling() {
    if (_signaling)
        _signaling->RegisterForSignaling(transform(), SignalingKind::LiftAndWobble, kSignalPeriod,
                                         true, nullptr, 0, 0);
}

void SortableObject::TryReleaseFromRocketGrab() {
    if (auto* grabber = sceneObject()->GetComponentInParent<RocketGrabberComponent>(true))
        grabber->TryStopGrabbingObject(transform());
}

bool SortableObject::IsSortedInsideTheRocket() const {
    return _state == SortableObjectStates::GrabbedByRocket && RocketAbove(transform());
}

bool SortableObject::IsSortedInsideTheCorrectRocket() const {
    // A rocket above is not enough: until the grabbed state is set, the toy does not count as
    // sorted, whatever its colour.
    if (_state != SortableObjectStates::GrabbedByRocket) return false;
    auto* rocket = RocketAbove(transform());
    return rocket && rocket->GetSortableColor() == _sortableColor;
}

bool SortableObject::IsOnTheFloorAvailableToBeGrabbed() const {
    auto* actor = _actor.get();
    return IsFreeOnTheFloor(
        _state == SortableObjectStates::PickableByActors,
        actor ? actor->GetPerformer<::Game::Interaction::Performers::ICapturable>() : nullptr);
}

void SortableObject::Dispose() {
    // The registration is keyed by this toy's transform, so it is removed before the toy is
    // destroyed.
    PauseSignalling();
    DestroyPiece("SortableObject");
}

// The colour is the one field registered here. The state and the captured handler are runtime
// values that begin at their defaults.
ENGINE_REGISTER(SortableObject, ::Game::Levels::MiniGames::SortableItem,
                "Tamblin.Activities.Rocket.SortItOut.SortableObject",
                t.Field("_sortableColor", &SortableObject::_sortableColor))

}  // namespace Tamblin::Activities::Rocket::SortItOut
