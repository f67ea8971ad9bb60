#include "core/actions/action_management_service.h"

namespace Quillmoth::ActionManagement {

void ActionManagementService::Enqueue(AgentHandle agent, ActionHandle action) {
    std::weak_ptr<const char> alive = alive_;
    std::weak_ptr<IActionAgent> weakAgent = agent;
    const IAction* key = action.get();
    action->Finished().AddListener([this, alive, weakAgent, key] {
        if (alive.lock())
            if (auto owner = weakAgent.lock()) FinishAction(owner, key);
    });
    action->Failed().AddListener([this, alive, weakAgent, key] {
        if (alive.lock())
            if (auto owner = weakAgent.lock()) FailAction(owner, key);
    });
    enqueuedActions[agent].push_back(std::move(action));
}

ActionHandle ActionManagementService::PopHead(const AgentHandle& agent, const IAction* action) {
    Queue* queue = enqueuedActions.find(agent);
    if (!queue || queue->empty() || queue->front().get() != action) return nullptr;
    ActionHandle head = queue->front();
    queue->pop_front();
    return head;
}

void ActionManagementService::FinishAction(const AgentHandle& agent, const IAction* action) {
    if (auto head = PopHead(agent, action)) finishedAction.Trigger(agent, head);
}

void ActionManagementService::FailAction(const AgentHandle& agent, const IAction* action) {
    if (auto head = PopHead(agent, action)) failureAction.Trigger(agent, head);
}

int ActionManagementService::Count(const AgentHandle& agent) const {
    const Queue* queue = enqueuedActions.find(agent);
    return queue ? static_cast<int>(queue->size()) : 0;
}

void ActionManagementService::SetAction(AgentHandle agent, ActionHandle action) {
    Queue* queue = enqueuedActions.find(agent);
    if (queue && !queue->empty()) {
        ActionHandle head = queue->front();
        if (queue->size() > 1 || head->CanCancel()) {
            Queue kept;
            if (head->CanCancel())
                head->Cancel(false);
            else
                kept.push_back(head);
            enqueuedActions[agent] = std::move(kept);  // looked up again: Cancel may have enqueued
        }
    }
    Enqueue(std::move(agent), std::move(action));
}

void ActionManagementService::Update() {
    // By position, and the queue looked up again after every call out: actions may enqueue for
    // new agents (the map grows at its end) or finish and leave their queue while they run.
    for (std::size_t n = 0; n < enqueuedActions.size(); ++n) {
        AgentHandle agent = (enqueuedActions.begin() + static_cast<std::ptrdiff_t>(n))->first;
        if (!agent->IsValid() && !enqueuedActions.at(agent).empty()) {
            ActionHandle head = enqueuedActions.at(agent).front();
            head->Cancel(true);
            enqueuedActions.at(agent).clear();
        }
        const Queue& queue = enqueuedActions.at(agent);
        if (queue.empty()) continue;
        ActionHandle head = queue.front();  // held while it runs, whatever happens to the queue
        if (head->State() == ActionState::Idle)
            head->Start();
        else if (head->State() == ActionState::InProgress)
            head->Update();
    }
}

}  // namespace Quillmoth::ActionManagement
