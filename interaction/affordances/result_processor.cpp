/*
 * Drives an execution as a chain of actor events: ExecuteActorAction starts a step and subscribes
 * to its actor, and OnActionEvent either ends the execution or starts the next step. Both work on
 * the shared ExecutionData, whose await record says which action id and status count. Actors may
 * raise events inside the calls made here, so state is written before each such call and the data
 * is held locally across it. Success and failure both end in Dispose, which tells them apart by
 * the finished flag.
 */
#include "interaction/affordances/result_processor.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/util/g_debug.h"
#include "engine/core/errors.h"
#include "engine/events/subscribe.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/affordances/affordance.h"
#include "interaction/affordances/reschedulable_actions_config.h"

namespace Game::Interaction::Affordances {

using Actors::Actions::ActionStatus;
using Core::Util::GDebug::GDebug;

namespace {
// Null for an actor that is no engine::Object. IsAlive then has no record to consult and goes by
// the pointer alone.
std::shared_ptr<engine::ObjectLife> LifeOf(Actors::IActor* actor) {
    auto* object = dynamic_cast<engine::Object*>(actor);
    return object ? object->life() : nullptr;
}
bool IsAlive(const ResultProcessor::ActionData& data) {
    return data.Actor && (!data.life || data.life->object);
}
}  // namespace

ResultProcessor::ExecutionData::ExecutionData(const IAffordance* affordance,
                                              ActionInfoPtr actionInfo,
                                              std::shared_ptr<IUpdateService> updateService)
    : Affordance(affordance),
      ActionInfo(std::move(actionInfo)),
      ActionSchedulerSystem(
          std::make_shared<Actors::ActionSchedulerSystem>(std::move(updateService))) {}

void ResultProcessor::ExecutionData::Dispose() {
    ActionSchedulerSystem->Reset();
    PerformedActionsStack.clear();
}

ResultProcessor::ResultProcessor(std::shared_ptr<IUpdateService> updateService)
    : _updateService(std::move(updateService)) {}

// Only stops listening: destruction without Dispose raises no OnFinishedEvent and cancels no
// performed action.
ResultProcessor::~ResultProcessor() {
    UnsubscribeFromAwaited();
}

void ResultProcessor::ExecuteResult(const IReschedulableActionsConfig* reschedulableActions,
                                    const IAffordance* affordance, ActionInfoPtr actionInfo) {
    _reschedulableActions = reschedulableActions;
    _executionData =
        std::make_shared<ExecutionData>(affordance, std::move(actionInfo), _updateService);
    ExecuteActorAction(0);
}

void ResultProcessor::ExecuteActorAction(int idx) {
    auto keepAlive = weak_from_this().lock();
    // This reference keeps the step data valid if a nested event disposes the processor, and gives
    // the check after the cancel something to compare with.
    auto data = _executionData;
    if (!data) return;
    try {
        const auto& steps = data->Affordance->Result().ActorActions;
        if (idx < 0 || idx >= static_cast<int>(steps.size()))
            throw engine::InvalidOperationException(
                fmt::format("Unexpected idx:{0} for {1}:{2}", idx, "ActorActions", steps.size()));
        const ActorAction& step = steps[idx];
        const std::string actionId = step.ActionConfig ? step.ActionConfig->Id() : std::string();
        IActor* actor = nullptr;
        if (!data->ActionInfo->TryGetActorByAlias(step.Alias, actor) || !actor)
            throw engine::InvalidOperationException(fmt::format(
                "Unable to perform action:{0} for {1}:{2}", actionId, "Alias", step.Alias));

        // Filled in before the actor is asked anything, because its events can arrive inside the
        // calls below and are judged against this record.
        data->CurrentAwaitData = {actor, actionId, data->ActionInfo, step.StatusToContinue, false};
        // Pushed before the attempt, so a failure further down cancels this step's action as well
        // as the earlier ones.
        data->PerformedActionsStack.push_back({actor, actionId, LifeOf(actor)});

        if (actor->CanPerformAction(actionId, data->ActionInfo)) {
            // Subscribing comes first so that a status raised inside PerformAction is not missed.
            // Such an event can run the following steps, or end the execution, before
            // PerformAction returns, which is why nothing follows it but the return.
            SubscribeTo(actor);
            actor->PerformAction(actionId, data->ActionInfo);
            return;
        }
        if (!_reschedulableActions || !_reschedulableActions->CanReschedule(actionId))
            throw engine::InvalidOperationException(
                fmt::format("Cannot perform nor reschedule: Actor:{0}, Action:{1}", actor->Name(),
                            step.ToString()));
        if (data->ActionSchedulerSystem->IsScheduling())
            throw engine::InvalidOperationException(
                "ActionSchedulerSystem is already IsScheduling!");
        if (actor->IsCancellingAction(actionId))
            throw engine::InvalidOperationException("ActionConfig: " + actionId +
                                                    " is already cancelling!");

        // Set before CancelAction because the old run reports through the same subscription with
        // the same action id. Without the flag, its Finished would complete a step that waits for
        // Finished.
        data->CurrentAwaitData.IsCancelling = true;
        SubscribeTo(actor);
        actor->CancelAction(actionId);
        // The cancel's events may have ended the execution.
        if (_executionData != data) return;
        data->ActionSchedulerSystem->Schedule(actor, actionId, data->ActionInfo);
    } catch (const std::exception& e) {
        GDebug::LogException(e);
        // No call stack travels with a C++ exception: the line break ends the text.
        GDebug::LogWarning(std::string("Exeption while ExecuteActorAction: ") + e.what() + "\n");
        Dispose();
    }
}

void ResultProcessor::OnActionEvent(const IActor::ActionEvent& actionEvent) {
    auto keepAlive = weak_from_this().lock();
    auto data = _executionData;
    // Only the id needs comparing, since the subscription already limits events to the awaited
    // actor; events of its other actions are ignored here.
    if (!data || actionEvent.ActionId != data->CurrentAwaitData.ActionId) return;
    AwaitActionData& awaited = data->CurrentAwaitData;
    if (actionEvent.Status == ActionStatus::UnableToStart) {
        UnsubscribeFromAwaited();
        GDebug::LogWarning("Received UnableToStart. ActionId:" + actionEvent.ActionId);
        Dispose();
        return;
    }
    // For a rescheduled step waiting for Finished, the old run's Finished is ignored, this
    // PreStart clears the flag, the new Started does not match, and the new Finished advances the
    // result.
    if (actionEvent.Status == ActionStatus::PreStart && awaited.IsCancelling) {
        awaited.IsCancelling = false;  // the rescheduled perform begins
        return;
    }
    // The Started or Finished of the run being cancelled never advances the result.
    if (actionEvent.Status != awaited.StatusToContinue || awaited.IsCancelling) return;

    UnsubscribeFromAwaited();
    ++data->CurrentIndex;
    // With two steps, the first completion makes the index 1 and runs step 1; the second makes it
    // 2, which ends the result.
    if (data->CurrentIndex < static_cast<int>(data->Affordance->Result().ActorActions.size())) {
        ExecuteActorAction(data->CurrentIndex);
    } else {
        // Must precede Dispose, which would otherwise cancel the actions just completed.
        _finishedSuccessfully = true;
        Dispose();
    }
}

void ResultProcessor::Dispose() {
    auto keepAlive = weak_from_this().lock();
    // Raised before the execution data is taken out, so during an execution handlers still see
    // IsRunning as true, while FinishedSuccessfully already holds the outcome.
    OnFinishedEvent.Invoke(this);
    // Taken out first, so a Dispose reached from one of the cancels below cancels nothing again.
    auto data = std::exchange(_executionData, nullptr);
    if (!data) return;
    // Comes before the cancels, so the events they raise no longer reach OnActionEvent.
    UnsubscribeFromAwaited();
    if (!_finishedSuccessfully) {
        auto performed = std::move(data->PerformedActionsStack);
        // Steps 0, 1, 2 are cancelled as 2, 1, 0.
        for (auto it = performed.rbegin(); it != performed.rend(); ++it) {
            // A performer destroyed before its actor (a scene unloading) has nothing to cancel.
            if (!IsAlive(*it) || !it->Actor->HasPerformerForAction(it->ActionId)) continue;
            // Caught per action, so one failing cancel does not keep the earlier steps from being
            // cancelled.
            try {
                it->Actor->CancelAction(it->ActionId);
            } catch (const std::exception& e) {
                GDebug::LogException(e);
            }
        }
    }
    // Needed after success too, and before the scheduler is moved out below, since it resets the
    // scheduler through that pointer.
    data->Dispose();
    // The scheduler's own per-frame attempt may be what ended the execution: it is released
    // after the frame's update rather than under its feet.
    if (_updateService)
        _updateService->ScheduleForNextFrameAndForget(
            [scheduler = std::move(data->ActionSchedulerSystem)] {});
}

void ResultProcessor::SubscribeTo(IActor* actor) {
    // Dropping the previous subscription first keeps the processor listening to one actor at a
    // time.
    UnsubscribeFromAwaited();
    awaitedSubscription_ = engine::Subscribe(actor, &IActor::AddOnActionEvent,
                                             &IActor::RemoveOnActionEvent, Handler());
}

void ResultProcessor::UnsubscribeFromAwaited() {
    awaitedSubscription_.Reset();
}

}  // namespace Game::Interaction::Affordances
