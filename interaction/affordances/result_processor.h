#pragma once
// Runs the result of one resolved affordance: its steps one after the other, each asking one
// actor of the context to perform one action and moving on when that action's event reaches the
// step's status. An actor busy with a reschedulable action has it cancelled and performed again
// through the execution's own scheduler. Any failure logs, cancels every action the execution
// asked for (last first, the running one included) and ends it.
//
// Calling order: construct (as a shared_ptr: the processor keeps itself alive while its own
// calls run, since the one who dropped it may be told inside them), subscribe to
// OnFinishedEvent, ExecuteResult. Everything runs synchronously inside actor events, the
// scheduler's per-frame attempt or the caller.
#include <memory>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/services/update_service.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/action_scheduler_system.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Affordances {

class IAffordance;
class IReschedulableActionsConfig;

class ResultProcessor final : public engine::IDisposable,
                              public std::enable_shared_from_this<ResultProcessor> {
public:
    using IActor = Actors::IActor;
    using ActionInfoPtr = IActor::ActionInfoPtr;
    using IUpdateService = Core::UpdateService::Interfaces::IUpdateService;
    using OnFinishedDelegate = Quillmoth::Core::Delegate<ResultProcessor*>;

    // An (actor, action id) the execution asked for. The actor's life is kept so that one
    // destroyed since is passed over.
    struct ActionData {
        IActor* Actor = nullptr;
        std::string ActionId;
        std::shared_ptr<engine::ObjectLife> life;
    };
    // What the running step waits for.
    struct AwaitActionData {
        IActor* Actor = nullptr;
        std::string ActionId;
        ActionInfoPtr ActionInfo;
        Actors::Actions::ActionStatus StatusToContinue = Actors::Actions::ActionStatus::Started;
        // The step's action is being cancelled so that it can be performed again.
        bool IsCancelling = false;
    };
    class ExecutionData final : public engine::IDisposable {
    public:
        ExecutionData(const IAffordance* affordance, ActionInfoPtr actionInfo,
                      std::shared_ptr<IUpdateService> updateService);

        const IAffordance* Affordance;
        ActionInfoPtr ActionInfo;
        // Shared, so a scheduler whose attempt ended the execution outlives that attempt.
        std::shared_ptr<Actors::ActionSchedulerSystem> ActionSchedulerSystem;
        int CurrentIndex = 0;
        AwaitActionData CurrentAwaitData;
        std::vector<ActionData> PerformedActionsStack;  // last on top

        // Drops a pending rescheduled action and the stack.
        void Dispose() override;
    };

    explicit ResultProcessor(std::shared_ptr<IUpdateService> updateService);
    ~ResultProcessor() override;
    ResultProcessor(const ResultProcessor&) = delete;
    ResultProcessor& operator=(const ResultProcessor&) = delete;

    // Runs step 0 inside the call.
    void ExecuteResult(const IReschedulableActionsConfig* reschedulableActions,
                       const IAffordance* affordance, ActionInfoPtr actionInfo);

    // Once the processor ends, successfully or not (and again on each later Dispose).
    void AddOnFinishedEvent(OnFinishedDelegate handler) { OnFinishedEvent.Add(std::move(handler)); }
    void RemoveOnFinishedEvent(const OnFinishedDelegate& handler) {
        OnFinishedEvent.Remove(handler);
    }

    // Ends the processor: raises OnFinishedEvent; an execution that did not finish cancels what
    // it asked for, last first. Later calls only raise the event again.
    void Dispose() override;

    bool FinishedSuccessfully() const { return _finishedSuccessfully; }
    bool IsRunning() const { return _executionData != nullptr; }

private:
    void ExecuteActorAction(int idx);
    void OnActionEvent(const IActor::ActionEvent& actionEvent);
    void SubscribeTo(IActor* actor);
    void UnsubscribeFromAwaited();
    IActor::ActionEventDelegate Handler() {
        return IActor::ActionEventDelegate(this, &ResultProcessor::OnActionEvent);
    }

    std::shared_ptr<IUpdateService> _updateService;
    const IReschedulableActionsConfig* _reschedulableActions = nullptr;
    bool _finishedSuccessfully = false;
    std::shared_ptr<ExecutionData> _executionData;
    // To the action events of the actor the running step waits for; skips it once destroyed.
    engine::Subscription awaitedSubscription_;
    Quillmoth::Core::DelegateList<ResultProcessor*> OnFinishedEvent;
};

}  // namespace Game::Interaction::Affordances
