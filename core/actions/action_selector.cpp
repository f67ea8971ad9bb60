#include "core/actions/action_selector.h"

namespace Quillmoth::ActionManagement {

ActionSelector::ActionSelector(bool canCancel_, Actions actions_)
    : SteppedActions(canCancel_, std::move(actions_)) {
    Subscribe([this] { Sucess(); }, [this] { Fail(); });
}

void ActionSelector::Start() {
    index = 0;
    state = ActionState::InProgress;
}

void ActionSelector::Sucess() {
    finished.Trigger();
}

void ActionSelector::Fail() {
    if (AtLastMember())
        failed.Trigger();
    else
        ++index;
}

}  // namespace Quillmoth::ActionManagement
