#pragma once
// Performs one action on one actor as soon as the actor can perform it: at once when possible,
// else by trying again every frame. One pending action at most; not a queue. Every actor owns
// one, and every result processor owns one for its execution.
//
// Errors: one raised while asking whether the actor can perform is logged and tried again next
// frame; one raised once the actor was asked to perform (by the perform or a handler of
// OnActionScheduledEvent) is logged and the pending action dropped, so no action starts twice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/events/delegate_list.h"
#include "core/services/system.h"
#include "core/services/update_service.h"
#include "core/views/resettable.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Actors {

class ActionSchedulerSystem : public Core::Systems::Interfaces::ISystem,
                              public Core::Interfaces::IResettable {
public:
    using IUpdateService = Core::UpdateService::Interfaces::IUpdateService;
    using ActionInfoPtr = IActor::ActionInfoPtr;

    class ActionCache {
    public:
        IActor* MainActor = nullptr;
        std::string Id;
        ActionInfoPtr Info;
    };

    // Without an update service an action that has to wait throws std::logic_error.
    explicit ActionSchedulerSystem(std::shared_ptr<IUpdateService> updateService);
    ~ActionSchedulerSystem() override;
    ActionSchedulerSystem(const ActionSchedulerSystem&) = delete;
    ActionSchedulerSystem& operator=(const ActionSchedulerSystem&) = delete;

    bool IsScheduling() const { return _isScheduling; }

    // False while an action is pending; else Schedule and true.
    bool TrySchedule(IActor* actor, const std::string& actionId, const ActionInfoPtr& actionInfo);
    // engine::InvalidOperationException "Already scheduling an _scheduledAction" while pending.
    void Schedule(IActor* actor, const std::string& actionId, const ActionInfoPtr& actionInfo);

    void Reset() override;
    void Dispose() override { Reset(); }

    // After each successful perform made by the scheduler.
    void AddOnActionScheduledEvent(Quillmoth::Core::Delegate<> handler) {
        OnActionScheduledEvent.Add(std::move(handler));
    }
    void RemoveOnActionScheduledEvent(const Quillmoth::Core::Delegate<>& handler) {
        OnActionScheduledEvent.Remove(handler);
    }

private:
    enum class Attempt { NotYet, Done };
    Attempt TryPerformAction(IActor* actor, const std::string& actionId,
                             const ActionInfoPtr& actionInfo);
    void OnUpdate();

    std::shared_ptr<IUpdateService> _updateService;
    std::optional<ActionCache> _scheduledAction;
    // A destroyed actor is never called: its pending action is dropped.
    std::shared_ptr<engine::ObjectLife> actorLife_;
    bool _isScheduling = false;
    engine::Subscription updateSubscription_;  // while scheduling
    std::uint64_t generation_ = 0;  // tells a pending action from one scheduled during an attempt
    Quillmoth::Core::DelegateList<> OnActionScheduledEvent;
};

}  // namespace Game::Interaction::Actors
