/*
 * Implements a spin and a timed switch of another object as coroutines. The spin hands its work to
 * a shared helper, with one callback for the steps and one for the end. The switch keeps its own
 * routine handle and the object's initial state, so that a stop can cancel the wait and put the
 * object back.
 */
#include "levels/fun/routine_incidental_fun.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Interaction::Objects::Performers {

constexpr float kSpinDegreesAtFullSpeed = 20;

void SpinIncidentalFun::Start() {
    // The rest pose is taken once, not at each tap, so a spin started halfway through another
    // still ends at the true start.
    startPosition_ = transform()->position();
    startRotation_ = transform()->rotation();
}

void SpinIncidentalFun::PerformInteraction() {
    auto* own = transform();
    // Each step adds a turn scaled by t: 10 degrees at t = 0.5 and 20 at t = 1.
    StartCoroutine(Tamblin::Utils::DoActionForDuration(
        duration,
        [own](float t) { own->Rotate(engine::Vector3::up(), kSpinDegreesAtFullSpeed * t); },
        [own, position = startPosition_, rotation = startRotation_] {
            own->SetPositionAndRotation(position, rotation);
        }));
}

void StateChangeIncidentalFun::GetReferences() {
    BaseIncidentalFun::GetReferences();
    if (_affectedSceneObject) initialState_ = _affectedSceneObject->activeSelf();
}

void StateChangeIncidentalFun::PerformInteraction() {
    if (_isPerforming) StopInteraction();
    _isPerforming = true;
    routine_ = StartCoroutine(ChangeState());
}

void StateChangeIncidentalFun::StopInteraction() {
    if (routine_.valid()) StopCoroutine(routine_);
    routine_ = {};
    // Done even when no routine is running, so a stop also undoes a finished change that had
    // _reset off.
    if (_affectedSceneObject) _affectedSceneObject->SetActive(initialState_);
}

engine::Routine StateChangeIncidentalFun::ChangeState() {
    co_await engine::WaitForSeconds{_delayTime};
    if (_affectedSceneObject) _affectedSceneObject->SetActive(_goalState);
    // With _delayTime 0.5 and _resetDelay 1, the object switches after 0.5 seconds and back after
    // 1.5. With _reset off it stays in the goal state.
    if (_reset) {
        co_await engine::WaitForSeconds{_resetDelay};
        if (_affectedSceneObject) _affectedSceneObject->SetActive(initialState_);
    }
    // Cleared at the normal end, so the next tap starts without a stop first.
    _isPerforming = false;
    routine_ = {};
    // Also lifts the lock that _preventReset put on the controller at the tap.
    UnlockIncidentalFun();
}

void StateChangeIncidentalFun::SetAffectedSceneObject(engine::SceneObject* affected) {
    _affectedSceneObject = affected;
}

ENGINE_REGISTER(SpinIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.SpinIncidentalFun",
                t.Field("duration", &SpinIncidentalFun::duration))
ENGINE_REGISTER(StateChangeIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.StateChangeIncidentalFun",
                t.Field("_affectedSceneObject", &StateChangeIncidentalFun::_affectedSceneObject);
                t.Field("_goalState", &StateChangeIncidentalFun::_goalState);
                t.Field("_delayTime", &StateChangeIncidentalFun::_delayTime);
                t.Field("_reset", &StateChangeIncidentalFun::_reset);
                t.Field("_resetDelay", &StateChangeIncidentalFun::_resetDelay))

}  // namespace Tamblin::Interaction::Objects::Performers
