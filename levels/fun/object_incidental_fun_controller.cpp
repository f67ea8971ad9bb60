/*
 * Decides whether a tap may reach the subscribed effects and records that it did. Stops are passed
 * on without looking at the lock or the usage flag.
 */
#include "levels/fun/object_incidental_fun_controller.h"

#include "engine/content/field_codec.h"
#include "levels/fun/object_incidental_fun_system.h"

namespace Tamblin::Interaction::Objects {

void ObjectIncidentalFunController::PerformInteraction() {
    if (_isLocked || (_singleUsageIncidentalFun && _interactionUsed)) return;
    onPerformInteraction_.Invoke();
    // Set by each accepted tap, even with no listeners, but it blocks later taps only in
    // single-use mode.
    _interactionUsed = true;
    // Comes after the handlers, so it overrides an Unlock made by one of them during the call; a
    // later Unlock still opens the controller.
    if (_preventReset) _isLocked = true;
}

void ObjectIncidentalFunController::StopInteraction() {
    onStopInteraction_.Invoke();
}

ENGINE_REGISTER(ObjectIncidentalFunController, engine::GameBehaviour,
                "Tamblin.Interaction.Objects.ObjectIncidentalFunController",
                t.Field("_singleUsageIncidentalFun",
                        &ObjectIncidentalFunController::_singleUsageIncidentalFun);
                t.Field("_preventReset", &ObjectIncidentalFunController::_preventReset);
                t.Interface<IObjectIncidentalFun>())
ENGINE_REGISTER(ObjectIncidentalFunSystem, engine::GameBehaviour,
                "Tamblin.Interaction.Objects.ObjectIncidentalFunSystem",
                t.Interface<IObjectIncidentalFunSystem>())

}  // namespace Tamblin::Interaction::Objects
