#pragma once
// Members tried in order until one succeeds: a member's Finished finishes the selector, a
// member's Failed moves on to the next, and the last one's fails it. A selector without members
// fails at its first update.
#include "core/actions/action_composite.h"

namespace Quillmoth::ActionManagement {

class ActionSelector : public SteppedActions {
public:
    ActionSelector(bool canCancel, Actions actions);

    // The first member starts at the first update.
    void Start() override;

private:
    void Sucess();
    void Fail();
    void OnNoMembers() override { failed.Trigger(); }
};

}  // namespace Quillmoth::ActionManagement
