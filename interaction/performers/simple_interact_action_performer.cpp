/*
 * Raises the events of two small actions: one stays open while add-ons run and finishes through
 * OnAddonsFinished, the other notifies its actor and finishes within the call.
 */
#include "interaction/performers/simple_interact_action_performer.h"

#include "engine/content/field_codec.h"
#include "interaction/actors/actor.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;

// Refuses a second performance while one is running, for instance while its add-ons are still
// busy.
bool SimpleInteractActionPerformer::CanPerform(const ActionInfoPtr&) {
    return !IsPerforming();
}

void SimpleInteractActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    // Nothing would ever finish an action whose add-ons all declined it.
    if (IsPerforming() && CurrentActionInfo() == actionInfo && !AreAddonsActive())
        RaiseActionEvent(ActionStatus::Finished);
}

void SimpleInteractActionPerformer::OnAddonsFinished() {
    ActionPerformerBase::OnAddonsFinished();
    // Add-ons may already finish while Started is being raised. Finished then goes out from here,
    // and the test after Started in PerformAction keeps it from going out twice.
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

void ActorEventOnTapAction::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    // The tap notifications belong to the concrete Actor. Another kind of IActor gets none, but
    // the action still finishes.
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnTapped();
        actor->NotifyOnActorTapped();
    }
    // A tap listener may have ended the action already.
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

ENGINE_REGISTER(SimpleInteractActionPerformer, ActionPerformerBase,
                "Game.Interaction.Performers.SimpleInteractActionPerformer",
                t.Interface<IInteractor>())
ENGINE_REGISTER(ActorEventOnTapAction, ActionPerformerBase,
                "Game.Interaction.Performers.ActorEventOnTapAction", t.Interface<ITappable>())

}  // namespace Game::Interaction::Performers
