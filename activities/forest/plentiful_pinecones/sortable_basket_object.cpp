/*
 * Switches a pinecone between lying free and being held by a basket, and answers questions about
 * where it is. The two SetState methods are counterparts: what grabbing locks, disables and
 * freezes, becoming pickable unlocks, enables and hands back to physics. The basket itself is not
 * remembered; the sorting queries combine _state with a walk up the parent chain, so a pinecone
 * counts as sorted only when it is both marked as grabbed and parented below a basket. Hints run
 * through the signaling system, and the methods that use it do nothing there when it is absent.
 */
#include "activities/forest/plentiful_pinecones/sortable_basket_object.h"

#include "activities/forest/plentiful_pinecones/basket_grabber_component.h"
#include "activities/forest/plentiful_pinecones/i_basket_controller.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "levels/contracts/i_signaling_system.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {

using ::Game::Interaction::Performers::ICapturable;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

// The basket nearest above the pinecone, its own object left out.
IBasketController* BasketAbove(const engine::Transform* t) {
    for (auto* level = t->parent(); level; level = level->parent())
        if (auto* basket = level->sceneObject()->GetComponent<IBasketController>()) return basket;
    // Reached at the root of the hierarchy; the sorting queries read it as not sorted.
    return nullptr;
}

}  // namespace

void SortableBasketObject::SetParts(const Parts& parts) {
    _sortableSize = parts.size;
    _onCaptureActionPerformer = parts.captured;
    _shadowTransform = parts.shadow;
    // The list is positional, so its order must match the base's parts. The two sounds share a
    // type, and swapping them would still compile.
    SetPieceParts({parts.drag, parts.overlapCollider, parts.body, parts.actor, parts.pickedUp,
                   parts.dropped});
}

engine::Transform* SortableBasketObject::Transform() const {
    return transform();
}

void SortableBasketObject::SetCollidersEnabled(bool enabled) {
    for (auto* collider : sceneObject()->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(enabled);
}

void SortableBasketObject::SetState_PickableByActors() {
    _state = SortableBasketObjectStates::PickableByActors;
    // The state is stored before this test, so a pinecone without a body reports PickableByActors
    // but is not unlocked, gets no hints and keeps its colliders as they were.
    if (!_rigidbody) return;
    SetBodyKinematic(false);
    if (auto* actor = _actor.get()) actor->Unlock();
    // Registered afresh: a pinecone back from a basket still has the hint the basket paused,
    // which a second registration would leave paused.
    PauseSignalling();
    ResumeSignalling();
    SetCollidersEnabled(true);
}

// The grabber argument is not used; the basket is found later through the parents. Without an
// actor only the state and the hint change.
void SortableBasketObject::SetState_GrabbedByBasket(BasketGrabberComponent*) {
    _state = SortableBasketObjectStates::GrabbedByBasket;
    auto* actor = _actor.get();
    if (actor) {
        actor->CancelAllActions();
        actor->Lock();
        for (auto* collider : actor->sceneObject()->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
    }
    // Paused, not unregistered: the registration stays behind, which is why becoming pickable has
    // to clear it first.
    if (_signaling) _signaling->PauseSignaling(transform());
    // A kinematic body ignores gravity and pushes, so the pinecone stays where its parent carries
    // it.
    if (auto* body = actor ? actor->sceneObject()->GetComponent<engine::Rigidbody>() : nullptr)
        body->SetIsKinematic(true);
}

// Drops both registrations instead of suspending them, so ResumeSignalling has to pass the full
// settings again.
void SortableBasketObject::PauseSignalling() {
    if (!_signaling) return;
    _signaling->UnregisterForSignaling(transform());
    if (auto* shadow = _shadowTransform.get()) _signaling->UnregisterForSignaling(shadow);
}

void SortableBasketObject::ResumeSignalling() {
    if (!_signaling) return;
    _signaling->RegisterForSignaling(transform(), SignalingKind::LiftAndWobble, kSignalPeriod, true,
                                     nullptr, 0, 0);
    if (auto* shadow = _shadowTransform.get())
        _signaling->RegisterForAreaSignaling(shadow, kSignalPeriod, false, nullptr,
                                             engine::Vector3(90, 0, 0),
                                             SignalingKind::AreaShortPulse);
}

void SortableBasketObject::TriggerAreaSignal() {
    if (auto* shadow = _shadowTransform.get(); shadow && _signaling)
        _signaling->SignalNow(shadow, true);
}

void SortableBasketObject::CancelAllActions() {
    if (auto* actor = _actor.get()) actor->CancelAllActions();
}

// Works only while the pinecone is still parented below the grabber; otherwise nothing is found
// and nothing happens.
void SortableBasketObject::TryReleaseFromBasketGrab() {
    if (auto* grabber = sceneObject()->GetComponentInParent<BasketGrabberComponent>(true))
        grabber->TryStopGrabbingObject(transform());
}

// Only starts the shrinking and returns at once. The object stays until Dispose is called
// separately.
void SortableBasketObject::PreDispose() {
    engine::TweenScale(transform(), kPreDisposeScale, kPreDisposeSeconds);
}

bool SortableBasketObject::IsSortedInsideTheBasket() const {
    return _state == SortableBasketObjectStates::GrabbedByBasket && BasketAbove(transform());
}

// A Medium pinecone (1) grabbed under a Large basket (2) is sorted inside a basket, but not the
// correct one, because 1 and 2 differ.
bool SortableBasketObject::IsSortedInsideTheCorrectBasket() const {
    if (_state != SortableBasketObjectStates::GrabbedByBasket) return false;
    auto* basket = BasketAbove(transform());
    return basket && basket->GetSortableSize() == _sortableSize;
}

bool SortableBasketObject::IsBeingCaptured() const {
    auto* captured = _onCaptureActionPerformer.get();
    return captured && captured->IsBeingCaptured();
}

bool SortableBasketObject::IsOnTheFloorAvailableToBeGrabbed() const {
    auto* actor = _actor.get();
    return IsFreeOnTheFloor(_state == SortableBasketObjectStates::PickableByActors,
                            actor ? actor->GetPerformer<ICapturable>() : nullptr);
}

void SortableBasketObject::Dispose() {
    // The hints go first, while the transforms they were registered under still exist.
    PauseSignalling();
    DestroyPiece("SortableBasketObject");
}

// _state and the status handler are not listed, so a loaded pinecone starts in None with no
// handler until code sets them.
ENGINE_REGISTER(SortableBasketObject, ::Game::Levels::MiniGames::SortableItem,
                "Tamblin.Activities.Forest.PlentifulPinecones.SortableBasketObject",
                t.Field("_sortableSize", &SortableBasketObject::_sortableSize);
                t.Field("_onCaptureActionPerformer",
                        &SortableBasketObject::_onCaptureActionPerformer);
                t.Field("_shadowTransform", &SortableBasketObject::_shadowTransform))

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
