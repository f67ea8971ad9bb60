#include "core/actions/action_sequence.h"

namespace Quillmoth::ActionManagement {

ActionSequence::ActionSequence(bool canCancel_, Actions actions_)
    : SteppedActions(canCancel_, std::move(actions_)) {
    Subscribe([this] { Next(); }, [this] { Fail(); });
}

void ActionSequence::Start() {
    index = 0;
    if (!actions.empty()) {
        auto first = actions.front();
        first->Start();
    }
    state = ActionState::InProgress;
}

void ActionSequence::Next() {
    if (AtLastMember())
        finished.Trigger();
    else
        ++index;
}

void ActionSequence::Fail() {
    failed.Trigger();
}

}  // namespace Quillmoth::ActionManagement
