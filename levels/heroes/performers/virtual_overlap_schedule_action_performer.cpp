/*
 * Splits a virtual overlap into two stages: starting the action finds and holds a target, and the
 * next arrival reported by the hero's movement sets off the overlap and raises Finished.
 * CanPerform and PerformAction each run the filter, but only PerformAction keeps what it finds.
 * The arrival subscription and the held target belong to a single run, and OnFinishedAction drops
 * both.
 */
#include "levels/heroes/performers/virtual_overlap_schedule_action_performer.h"

#include <fmt/format.h>

#include <vector>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/affordances/actor_utils.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/heroes/movement/character_movement.h"

namespace Game::Levels::Heroes::Performers {

using Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Affordances::ActorUtils;

bool VirtualOverlapScheduleActionPerformer::CanPerform(const ActionInfoPtr& actionInfo) {
    IActor* target = nullptr;
    return actionInfo &&
           ActorUtils::TryFindActorByFilter(_overlapTargetFilter, *actionInfo, target) && target &&
           !IsPerforming();
}

void VirtualOverlapScheduleActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    IActor* target = nullptr;
    // The filter runs again because CanPerform keeps nothing of its own search. Leaving here comes
    // before the base call, so a failed search begins no action.
    if (!actionInfo ||
        !ActorUtils::TryFindActorByFilter(_overlapTargetFilter, *actionInfo, target) || !target) {
        GDebug::LogError(fmt::format("Unable to locate: {0}: {1}", "_overlapTargetFilter",
                                     _overlapTargetFilter.ToString()),
                         this);
        return;
    }
    ActionPerformerBase::PerformAction(actionInfo);
    // After the base call there may be no running action, or a different one. Storing the target
    // or raising Started would then attach this request's data to the wrong run.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    _overlapTarget = Core::Interfaces::detail::Held<IActor>(target);
    RaiseActionEvent(ActionStatus::Started);
}

void VirtualOverlapScheduleActionPerformer::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    if (auto* movement = _characterMovement.get())
        reachedSubscription_ = movement->SubscribeOnDestinationReached(
            {this, &VirtualOverlapScheduleActionPerformer::HandleDestinationReached});
}

void VirtualOverlapScheduleActionPerformer::HandleDestinationReached() {
    // An arrival outside a run must not raise Finished.
    if (!IsPerforming()) return;
    IActor* target = _overlapTarget.get();
    // A lost target or an absent system skips only the overlap. Finished is still raised below, so
    // the action does not stay running, and the resolved count has no effect on that.
    if (_levelInteractionSystem && target) {
        const std::vector<IActor*> actors{Actor(), target};
        int resolvedCount = 0;
        _levelInteractionSystem->PerformVirtualOverlap(target, actors, resolvedCount);
    }
    RaiseActionEvent(ActionStatus::Finished);
}

void VirtualOverlapScheduleActionPerformer::OnFinishedAction() {
    // The subscription goes first, so no arrival is handled while the action closes. The target
    // goes last and is still held during the base class's own finish.
    reachedSubscription_.Reset();
    ActionPerformerBase::OnFinishedAction();
    _overlapTarget.reset();
}

ENGINE_REGISTER(
    VirtualOverlapScheduleActionPerformer, ::Game::Interaction::Performers::ActionPerformerBase,
    "Game.Levels.Heroes.Performers.VirtualOverlapScheduleActionPerformer",
    t.Field("_overlapTargetFilter", &VirtualOverlapScheduleActionPerformer::_overlapTargetFilter);
    t.Inject("_levelInteractionSystem",
             &VirtualOverlapScheduleActionPerformer::_levelInteractionSystem);
    t.Inject("_characterMovement", &VirtualOverlapScheduleActionPerformer::_characterMovement);
    t.Interface<::Game::Interaction::Performers::IVirtualOverlapScheduler>())

}  // namespace Game::Levels::Heroes::Performers
