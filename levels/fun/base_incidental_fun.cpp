/*
 * Connects a scenery effect to the controller that receives the taps. Awake or OnEnable looks the
 * controller up, OnEnable subscribes to it, and OnDisable drops the subscriptions. The lock,
 * unlock and force calls go straight to that shared controller, so they touch the object's other
 * effects too.
 */
#include "levels/fun/base_incidental_fun.h"

#include "engine/events/subscribe.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Interaction::Objects::Performers {

using Handler = ObjectIncidentalFunController::Handler;

void BaseIncidentalFun::Awake() {
    if (!_interactionController) GetReferences();
}

void BaseIncidentalFun::OnEnable() {
    // Repeats the lookup for when Awake found nothing, for example because the object has since
    // been placed under a controller.
    if (!_interactionController) GetReferences();
    if (_interactionController) Subscribe();
}

void BaseIncidentalFun::OnDisable() {
    if (_interactionController) Unsubscribe();
}

void BaseIncidentalFun::GetReferences() {
    // A controller once found is kept, even if the object later moves to another parent.
    if (!_interactionController)
        _interactionController = GetComponentInParent<ObjectIncidentalFunController>();
}

void BaseIncidentalFun::LockIncidentalFun() {
    if (_interactionController) _interactionController->Lock();
}

void BaseIncidentalFun::UnlockIncidentalFun() {
    if (_interactionController) _interactionController->Unlock();
}

void BaseIncidentalFun::ForcePerform() {
    // Goes through the controller's own checks, so a spent single use blocks this call as well.
    if (_interactionController) _interactionController->PerformInteraction();
}

// The delegates call the overrides.
void BaseIncidentalFun::Subscribe() {
    // The handles are stored because Unsubscribe undoes these two additions through them.
    performSubscription_ = engine::Subscribe(
        _interactionController.get(), &ObjectIncidentalFunController::AddOnPerformInteraction,
        &ObjectIncidentalFunController::RemoveOnPerformInteraction,
        Handler(this, &BaseIncidentalFun::PerformInteraction));
    stopSubscription_ = engine::Subscribe(_interactionController.get(),
                                          &ObjectIncidentalFunController::AddOnStopInteraction,
                                          &ObjectIncidentalFunController::RemoveOnStopInteraction,
                                          Handler(this, &BaseIncidentalFun::StopInteraction));
}

void BaseIncidentalFun::Unsubscribe() {
    performSubscription_.Reset();
    stopSubscription_.Reset();
}

ENGINE_REGISTER(BaseIncidentalFun, engine::GameBehaviour,
                "Tamblin.Interaction.Objects.Performers.BaseIncidentalFun",
                t.Interface<IObjectIncidentalFun>())

}  // namespace Tamblin::Interaction::Objects::Performers
