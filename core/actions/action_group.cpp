/*
 * Runs member actions side by side, passing each start, update and cancel on to them. The plain
 * group finishes by counting member states after a tick; the prioritised one also listens to a
 * single chosen member.
 */
#include "core/actions/action_group.h"

#include <stdexcept>

namespace Quillmoth::ActionManagement {

ActionGroup::ActionGroup(bool canCancel_, Actions actions_)
    : ActionComposite(canCancel_, std::move(actions_)) {}

void ActionGroup::Start() {
    for (auto& member : Actions(actions)) member->Start();
    state = ActionState::InProgress;
}

void ActionGroup::Update() {
    // A copy: an announcement may lead the owner to drop this group.
    Actions members = actions;
    for (auto& member : members) member->Update();
    std::size_t done = 0;
    // Anything but InProgress counts, Idle included. Success, Failure and InProgress make 2 of 3,
    // so the group goes on; an empty group has 0 of 0 and finishes on its first update.
    for (auto& member : members)
        if (member->State() != ActionState::InProgress) ++done;
    if (done == members.size()) {
        state = ActionState::Success;
        finished.Trigger();
    }
}

void ActionGroup::Cancel(bool forceCancel) {
    if (!forceCancel && !canCancel) return;
    state = ActionState::Cancelled;
    for (auto& member : Actions(actions)) member->Cancel(forceCancel);
    cancelled.Trigger();
}

// Member 0 decides by default, so an empty list throws std::out_of_range.
PriotisedActionGroup::PriotisedActionGroup(bool canCancel_, Actions actions_)
    : PriotisedActionGroup(canCancel_, 0, std::move(actions_)) {}

PriotisedActionGroup::PriotisedActionGroup(bool canCancel_, int priorityIndex, Actions actions_)
    : ActionGroup(canCancel_, std::move(actions_)) {
    // Tests the inherited actions, because actions_ has already been moved from.
    if (priorityIndex < 0 || static_cast<std::size_t>(priorityIndex) >= actions.size())
        throw std::out_of_range("priorityIndex");
    IAction& priority = *actions[static_cast<std::size_t>(priorityIndex)];
    priority.Finished().AddListener(WhileAlive<>([this] { Finish(); }));
    priority.Failed().AddListener(WhileAlive<>([this] { Fail(); }));
    ListenForCancel(priority);
}

void PriotisedActionGroup::Finish() {
    state = ActionState::Success;
    finished.Trigger();
}

void PriotisedActionGroup::Fail() {
    state = ActionState::Failure;
    failed.Trigger();
}

}  // namespace Quillmoth::ActionManagement
