#pragma once
// Something that can be hit: it stays hit for a delay of game time and refuses a new hit
// meanwhile.
#include "engine/routines/routine.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Performers {

class OnHitAction : public ActionPerformerBase, public IHittable {
    ENGINE_OBJECT(OnHitAction, ActionPerformerBase)
public:
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr&) override { return !_isBeingHit; }
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    // Stops the pending finish without raising Finished.
    void KillDeactivateCoroutine();

    bool IsBeingHit() const { return _isBeingHit; }
    void SetDelayToDeactivate(float seconds) { _delayToDeactivate = seconds; }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    engine::Routine DeactivateAfterDelay();

    float _delayToDeactivate = 0.0f;
    bool _isBeingHit = false;
    engine::Coroutine _deactivateCoroutine;
};

}  // namespace Game::Interaction::Performers
