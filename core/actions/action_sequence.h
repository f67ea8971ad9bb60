#pragma once
// Members one after another: each member's Finished moves on to the next, the last one's
// finishes the sequence, and any member's Failed fails it at once. A sequence without members
// finishes at its first update.
#include "core/actions/action_composite.h"

namespace Quillmoth::ActionManagement {

class ActionSequence : public SteppedActions {
public:
    ActionSequence(bool canCancel, Actions actions);

    // Starts the first member.
    void Start() override;

private:
    void Next();
    void Fail();
    void OnNoMembers() override { finished.Trigger(); }
};

}  // namespace Quillmoth::ActionManagement
