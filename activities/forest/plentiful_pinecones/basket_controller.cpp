/*
 * Switches a sorting basket between its states by driving separately referenced parts: grabber,
 * navmesh object, colliders and particle systems. Awake links the grabber to this basket and makes
 * it follow the locker, and OnDestroy undoes the lock link. Being active, being locked and being
 * fully sorted are independent of each other, and each switches its own set of parts. Nearly every
 * part is optional, and a missing one is skipped.
 */
#include "activities/forest/plentiful_pinecones/basket_controller.h"

#include "activities/forest/plentiful_pinecones/basket_grabber_component.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

// Only stores the references. Call it before Awake, which does the linking: a grabber swapped in
// later would have neither its owner nor the lock handler.
void BasketController::SetParts(const Parts& parts) {
    _basketGrabberComponent = parts.grabber;
    _basketPickingPoint = parts.pickingPoint;
    _navmeshRef = parts.navmesh;
    _colliderRef = parts.collider;
    _triggerColliderRef = parts.trigger;
    _sphereCollider = parts.sphere;
    _deactivatePS = parts.deactivatePS;
    _activatePS = parts.activatePS;
}

void BasketController::Awake() {
    if (auto* grabber = _basketGrabberComponent.get()) grabber->SetBasketThatOwnsGrabber(this);
    // The handler captures a copy of the reference, not this, and resolves it on each change, so a
    // grabber that has gone by then is skipped.
    engine::Ref<BasketGrabberComponent> grabber = _basketGrabberComponent;
    lockedSubscription_ = _locker.IsLockedProperty()->Subscribe([grabber](bool locked) {
        if (auto* g = grabber.get()) g->SetEnabled(!locked);
    });
    // The starting state is read from the scene: a basket whose navmesh object is missing or
    // switched off starts inactive.
    auto* navmesh = _navmeshRef.get();
    _isActive = navmesh && navmesh->activeSelf();
}

void BasketController::OnDestroy() {
    // The subscription goes before the locker it listens to, so disposing the locker can't reach
    // the handler. It is empty if Awake never ran.
    if (lockedSubscription_) lockedSubscription_->Dispose();
    _locker.Dispose();
    Super::OnDestroy();
}

::Game::Interaction::Actors::IActor* BasketController::Actor() const {
    return sceneObject()->GetComponent<::Game::Interaction::Actors::Actor>();
}

engine::Vector3 BasketController::PickingPoint() const {
    auto* point = _basketPickingPoint.get();
    // Without a picking point the basket's own position serves instead.
    return point ? point->position() : transform()->position();
}

void BasketController::SetSortableSize(SortableSize size) {
    _sortableSize = size;
    if (auto* grabber = _basketGrabberComponent.get()) grabber->SetSize(size);
}

void BasketController::SetIsFullySorted(bool value) {
    // The grabber's collider and the sphere are opposites: sorted turns the first off and the
    // second on, unsorted the reverse. This uses the grabber's collider switch, while the lock
    // uses its enabled switch.
    _isFullySorted = value;
    if (auto* grabber = _basketGrabberComponent.get()) grabber->SetColliderEnabled(!value);
    if (auto* sphere = _sphereCollider.get()) sphere->SetEnabled(value);
}

engine::Task<> BasketController::ResetBasket() {
    if (auto* sphere = _sphereCollider.get()) sphere->SetEnabled(false);
    SetIsFullySorted(false);
    // All the work is done before returning, so awaiting the task never waits. The active state
    // and the lock stay as they were.
    return engine::Task<>::CompletedTask();
}

void BasketController::ActivateBasket() {
    _isActive = true;
    if (auto* navmesh = _navmeshRef.get()) navmesh->SetActive(true);
    if (auto* collider = _colliderRef.get()) collider->SetEnabled(true);
    if (auto* trigger = _triggerColliderRef.get()) trigger->SetEnabled(true);
    if (auto* ps = _activatePS.get()) ps->Play();
}

void BasketController::DeactivateBasket(bool withParticles) {
    _isActive = false;
    if (auto* navmesh = _navmeshRef.get()) navmesh->SetActive(false);
    if (auto* collider = _colliderRef.get()) collider->SetEnabled(false);
    if (auto* trigger = _triggerColliderRef.get()) trigger->SetEnabled(false);
    // The other parts are switched off either way; the flag only decides whether the effect plays.
    if (auto* ps = _deactivatePS.get(); ps && withParticles) ps->Play();
}

void BasketController::ActivateOnlyNavmesh() {
    // Leaves _isActive, the colliders and the effects alone, so the navmesh can be on while the
    // basket still counts as inactive.
    if (auto* navmesh = _navmeshRef.get()) navmesh->SetActive(true);
}

void BasketController::DeactivateOnlyNavmesh() {
    if (auto* navmesh = _navmeshRef.get()) navmesh->SetActive(false);
}

ENGINE_REGISTER(BasketController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Forest.PlentifulPinecones.BasketController",
                t.Field("_basketGrabberComponent", &BasketController::_basketGrabberComponent);
                t.Field("_basketPickingPoint", &BasketController::_basketPickingPoint);
                t.Field("_sortableSize", &BasketController::_sortableSize);
                t.Field("_navmeshRef", &BasketController::_navmeshRef);
                t.Field("_colliderRef", &BasketController::_colliderRef);
                t.Field("_triggerColliderRef", &BasketController::_triggerColliderRef);
                t.Field("_sphereCollider", &BasketController::_sphereCollider);
                t.Field("_deactivatePS", &BasketController::_deactivatePS);
                t.Field("_activatePS", &BasketController::_activatePS))

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
