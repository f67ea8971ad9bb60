#pragma once
// The shared part of the composite actions: their members, and the listener each composite
// hangs on a member's Cancelled. That listener takes the force flag, but members announce
// cancellation without an argument, so it is never called: cancelling a member leaves its
// composite running, and the composite's owner decides.
#include <memory>
#include <vector>

#include "core/actions/action_base.h"

namespace Quillmoth::ActionManagement {

using Actions = std::vector<std::shared_ptr<IAction>>;

class ActionComposite : public ActionBase {
protected:
    ActionComposite(bool canCancel_, Actions actions_)
        : ActionBase(canCancel_), actions(std::move(actions_)) {}

    void ListenForCancel(IAction& member) {
        member.Cancelled().AddListener(WhileAlive<bool>([this](bool force) { Cancel(force); }));
    }

    Actions actions;
};

// Members one at a time, by index: the member at the index is started when idle and ticked
// otherwise. Announcing Finished or Failed does not change the state; the owner reacts to it.
class SteppedActions : public ActionComposite {
public:
    void Update() override;
    // Announces the cancellation only: members are not cancelled and the state stays.
    void Cancel(bool forceCancel) override;

protected:
    SteppedActions(bool canCancel_, Actions actions_)
        : ActionComposite(canCancel_, std::move(actions_)) {}

    // Hangs the step listeners on every member.
    void Subscribe(const std::function<void()>& onFinished, const std::function<void()>& onFailed);
    // What an update does with no members at all.
    virtual void OnNoMembers() = 0;
    bool AtLastMember() const { return index + 1 >= static_cast<int>(actions.size()); }

    int index = 0;
};

}  // namespace Quillmoth::ActionManagement
