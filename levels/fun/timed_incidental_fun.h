#pragma once
// Reactions that run on their own once the object is set up, not on a tap: the automatic one
// taps its controller after a wait (all effects react, the controller counts as used); the lock
// one keeps the controller locked for a while.
#include "engine/routines/routine.h"
#include "levels/fun/base_incidental_fun.h"

namespace Tamblin::Interaction::Objects::Performers {

class AutomaticIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(AutomaticIncidentalFun, BaseIncidentalFun)
public:
    void SetPerformOnInitialization(bool value) { _performOnInitialization = value; }
    void SetWaitTime(float seconds) { _waitTime = seconds; }

protected:
    void GetReferences() override;

private:
    engine::Routine Perform();

    bool _performOnInitialization = true;
    float _waitTime = 0;
};

class LockIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(LockIncidentalFun, BaseIncidentalFun)
public:
    void SetPerformOnInitialization(bool value) { _performOnInitialization = value; }
    void SetLockDelay(float seconds) { _lockDelay = seconds; }
    void SetLockTimer(float seconds) { _lockTimer = seconds; }

protected:
    void GetReferences() override;

private:
    engine::Routine LockForAWhile();

    bool _performOnInitialization = true;
    float _lockDelay = 0;
    float _lockTimer = 0;
};

}  // namespace Tamblin::Interaction::Objects::Performers
