#pragma once
// What every action of the kit keeps: its three announcement slots, whether it may be cancelled
// without force, and its state.
#include <functional>
#include <memory>
#include <type_traits>

#include "core/actions/action_interfaces.h"

namespace Quillmoth::ActionManagement {

class ActionBase : public IAction {
public:
    ActionState State() const override { return state; }
    bool CanCancel() const override { return canCancel; }
    Events::IEventRegister<>& Finished() override { return finished; }
    Events::IEventRegister<>& Failed() override { return failed; }
    Events::IEventRegister<bool>& Cancelled() override { return cancelled; }

protected:
    explicit ActionBase(bool canCancel_) : canCancel(canCancel_) {}

    // Listeners this action hangs on other actions. Those may outlive it (nothing unsubscribes),
    // so the listener does nothing once this action is gone.
    template <class... A>
    Events::Listener<A...> WhileAlive(std::type_identity_t<std::function<void(A...)>> call) const {
        return [alive = std::weak_ptr<const char>(alive_), call = std::move(call)](A... args) {
            if (alive.lock()) call(args...);
        };
    }

    Events::EventSlot<> finished;
    Events::EventSlot<> failed;
    Events::EventSlot<bool> cancelled;
    bool canCancel;
    ActionState state = ActionState::Idle;

private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

}  // namespace Quillmoth::ActionManagement
