#pragma once
// Quillmoth::ActionManagement::CustomAction: a leaf action written as a subclass. CustomStart and
// CustomUpdate become the start action and update function of an inner Action, which answers
// every operation.
#include <memory>

#include "core/actions/action.h"

namespace Quillmoth::ActionManagement {

class CustomAction : public IAction {
public:
    ActionState State() const override { return action->State(); }
    bool CanCancel() const override { return action->CanCancel(); }
    Events::IEventRegister<>& Finished() override { return action->Finished(); }
    Events::IEventRegister<>& Failed() override { return action->Failed(); }
    Events::IEventRegister<bool>& Cancelled() override { return action->Cancelled(); }
    void Start() override { action->Start(); }
    void Cancel(bool forceCancel) override { action->Cancel(forceCancel); }
    void Update() override { action->Update(); }

    virtual void CustomStart() = 0;
    virtual ActionState CustomUpdate() = 0;

protected:
    explicit CustomAction(bool canCancel)
        : action(std::make_unique<Action>([this] { CustomStart(); },
                                          [this] { return CustomUpdate(); }, canCancel)) {}

private:
    std::unique_ptr<Action> action;
};

}  // namespace Quillmoth::ActionManagement
