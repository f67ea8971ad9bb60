#pragma once
// Quillmoth::ActionManagement::Action, the leaf action: an optional start action and an update
// function whose answer becomes the state on every tick. Each tick asks again, so a function that
// keeps answering Success announces Finished on every tick.
#include <functional>

#include "core/actions/action_base.h"

namespace Quillmoth::ActionManagement {

class Action : public ActionBase {
public:
    using StartAction = std::function<void()>;
    using UpdateFunction = std::function<ActionState()>;

    // Throws std::invalid_argument without an update function.
    Action(StartAction start, UpdateFunction update, bool canCancel);

    void Start() override;
    void Update() override;
    // Announces the cancellation; the state stays as it is.
    void Cancel(bool forceCancel) override;

private:
    StartAction start;
    UpdateFunction update;
};

}  // namespace Quillmoth::ActionManagement
