#pragma once
// One first-in first-out queue of actions per agent. Each update ticks the head of every queue,
// in the order the agents first got a queue: an idle head is started, one in progress is ticked,
// and the head leaves the queue when it announces Finished or Failed. An agent that is no longer
// valid has its head cancelled with force and its queue emptied.
#include <deque>
#include <memory>

#include "core/actions/action_interfaces.h"
#include "core/events/event_slot.h"
#include "core/util/ordered_map.h"

namespace Quillmoth::ActionManagement {

using AgentHandle = std::shared_ptr<IActionAgent>;
using ActionHandle = std::shared_ptr<IAction>;

class IActionManagementService : public IUpdatable {
public:
    virtual void Enqueue(AgentHandle agent, ActionHandle action) = 0;
    // Drops what the agent has waiting, keeping only a running head that cannot be cancelled,
    // then enqueues the action.
    virtual void SetAction(AgentHandle agent, ActionHandle action) = 0;
    virtual int Count(const AgentHandle& agent) const = 0;
    virtual Events::IEventRegister<AgentHandle, ActionHandle>& FinishedAction() = 0;
    virtual Events::IEventRegister<AgentHandle, ActionHandle>& FailedAction() = 0;
};

class ActionManagementService : public IActionManagementService {
public:
    void Enqueue(AgentHandle agent, ActionHandle action) override;
    void SetAction(AgentHandle agent, ActionHandle action) override;
    int Count(const AgentHandle& agent) const override;
    Events::IEventRegister<AgentHandle, ActionHandle>& FinishedAction() override {
        return finishedAction;
    }
    Events::IEventRegister<AgentHandle, ActionHandle>& FailedAction() override {
        return failureAction;
    }
    void Update() override;

private:
    using Queue = std::deque<ActionHandle>;

    // Announcements of an action that is not the agent's head (one already dropped, or driven by
    // someone else) change nothing: only the head leaves the queue.
    void FinishAction(const AgentHandle& agent, const IAction* action);
    void FailAction(const AgentHandle& agent, const IAction* action);
    ActionHandle PopHead(const AgentHandle& agent, const IAction* action);

    // Agents keep their queue, empty or not, for as long as the service lives.
    Core::OrderedMap<AgentHandle, Queue> enqueuedActions;
    Events::EventSlot<AgentHandle, ActionHandle> finishedAction;
    Events::EventSlot<AgentHandle, ActionHandle> failureAction;
    // Listeners on actions outlive the service when the actions do.
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

}  // namespace Quillmoth::ActionManagement
