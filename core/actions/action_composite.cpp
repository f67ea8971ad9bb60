#include "core/actions/action_composite.h"

namespace Quillmoth::ActionManagement {

void SteppedActions::Update() {
    if (actions.empty()) {
        OnNoMembers();
        return;
    }
    // Held: a member's announcement may lead the owner to drop this action and its members.
    auto member = actions[static_cast<std::size_t>(index)];
    if (member->State() == ActionState::Idle)
        member->Start();
    else
        member->Update();
}

void SteppedActions::Cancel(bool forceCancel) {
    if (forceCancel || canCancel) cancelled.Trigger();
}

void SteppedActions::Subscribe(const std::function<void()>& onFinished,
                               const std::function<void()>& onFailed) {
    for (auto& member : actions) {
        member->Finished().AddListener(WhileAlive<>(onFinished));
        member->Failed().AddListener(WhileAlive<>(onFailed));
        ListenForCancel(*member);
    }
}

}  // namespace Quillmoth::ActionManagement
