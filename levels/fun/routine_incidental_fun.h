#pragma once
// Reactions run by frame-stepped routines: a spin that speeds up and puts the object back (a tap
// during a spin starts a second one alongside), and a switch of another object for a while
// (a tap while it runs restores the initial state and starts afresh).
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "levels/fun/base_incidental_fun.h"

namespace engine {
class SceneObject;
}

namespace Tamblin::Interaction::Objects::Performers {

class SpinIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(SpinIncidentalFun, BaseIncidentalFun)
public:
    void Start() override;
    void PerformInteraction() override;

    void SetDuration(float seconds) { duration = seconds; }

private:
    float duration = 2;
    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_;
};

class StateChangeIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(StateChangeIncidentalFun, BaseIncidentalFun)
public:
    void PerformInteraction() override;
    // Ends the routine and restores the affected object's initial state.
    void StopInteraction() override;

    void SetAffectedSceneObject(engine::SceneObject* affected);
    void SetGoalState(bool active, float delay) {
        _goalState = active;
        _delayTime = delay;
    }
    void SetReset(bool reset, float delay) {
        _reset = reset;
        _resetDelay = delay;
    }

protected:
    void GetReferences() override;

private:
    engine::Routine ChangeState();

    engine::Ref<engine::SceneObject> _affectedSceneObject;
    bool _goalState = false;
    float _delayTime = 0;
    bool _reset = true;
    float _resetDelay = 1;
    bool initialState_ = false;
    engine::Coroutine routine_;
};

}  // namespace Tamblin::Interaction::Objects::Performers
