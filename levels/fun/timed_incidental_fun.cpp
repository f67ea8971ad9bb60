/*
 * Starts a coroutine while references are being gathered, if the object is set to perform on
 * initialization, and keeps the running mark set until that coroutine ends.
 */
#include "levels/fun/timed_incidental_fun.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Interaction::Objects::Performers {

void AutomaticIncidentalFun::GetReferences() {
    BaseIncidentalFun::GetReferences();
    if (!_performOnInitialization) return;
    _isPerforming = true;
    StartCoroutine(Perform());
}

engine::Routine AutomaticIncidentalFun::Perform() {
    co_await engine::WaitForSeconds{_waitTime};
    ForcePerform();
    // Cleared after the forced tap returns, so the object still counts as performing during it.
    _isPerforming = false;
}

void LockIncidentalFun::GetReferences() {
    BaseIncidentalFun::GetReferences();
    if (!_performOnInitialization) return;
    _isPerforming = true;
    StartCoroutine(LockForAWhile());
}

engine::Routine LockIncidentalFun::LockForAWhile() {
    co_await engine::WaitForSeconds{_lockDelay};
    // The qualifier is needed: inside this class the bare name means the class itself, so the call
    // would build a temporary object instead of locking. With a delay of 2 and a timer of 5, the
    // lock holds from second 2 to second 7.
    BaseIncidentalFun::LockIncidentalFun();
    co_await engine::WaitForSeconds{_lockTimer};
    UnlockIncidentalFun();
    _isPerforming = false;
}

ENGINE_REGISTER(AutomaticIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.AutomaticIncidentalFun",
                t.Field("_performOnInitialization",
                        &AutomaticIncidentalFun::_performOnInitialization);
                t.Field("_waitTime", &AutomaticIncidentalFun::_waitTime))
ENGINE_REGISTER(LockIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.LockIncidentalFun",
                t.Field("_performOnInitialization", &LockIncidentalFun::_performOnInitialization);
                t.Field("_lockDelay", &LockIncidentalFun::_lockDelay);
                t.Field("_lockTimer", &LockIncidentalFun::_lockTimer))

}  // namespace Tamblin::Interaction::Objects::Performers
