/*
 * Keeps an object marked as hit for a set delay: PerformAction raises Started and starts a timer,
 * and the timer raises Finished. The finish hook also stops the timer, so an early end leaves none
 * running.
 */
#include "interaction/performers/on_hit_action.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;

void OnHitAction::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    // Checked again because a reaction to Started may have ended or replaced the action, which
    // must not get this timer.
    if (IsPerforming() && CurrentActionInfo() == actionInfo)
        _deactivateCoroutine = StartCoroutine(DeactivateAfterDelay());
}

void OnHitAction::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    _isBeingHit = true;
}

void OnHitAction::OnFinishedAction() {
    ActionPerformerBase::OnFinishedAction();
    KillDeactivateCoroutine();
    _isBeingHit = false;
}

void OnHitAction::KillDeactivateCoroutine() {
    if (_deactivateCoroutine.running()) StopCoroutine(_deactivateCoroutine);
    _deactivateCoroutine = {};
}

engine::Routine OnHitAction::DeactivateAfterDelay() {
    co_await engine::WaitForSeconds{_delayToDeactivate};
    // Cleared before Finished, since OnFinishedAction would otherwise try to stop the very
    // coroutine that is raising it.
    _deactivateCoroutine = {};
    RaiseActionEvent(ActionStatus::Finished);
}

ENGINE_REGISTER(OnHitAction, ActionPerformerBase, "Game.Interaction.Performers.OnHitAction",
                t.Field("_delayToDeactivate", &OnHitAction::_delayToDeactivate);
                t.Interface<IHittable>())

}  // namespace Game::Interaction::Performers
