#pragma once
// The contract of a performer: the component that carries out one action id for one actor and
// reports its progress as Started and Finished through the actor's action event.
#include <memory>
#include <string>

#include "core/events/delegate.h"
#include "core/views/lockable.h"
#include "engine/core/type_info.h"

namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}
namespace Game::Interaction::Actors::Actions::Collections {
class ActionInfo;
}
namespace Game::Interaction::Endowments {
class ActionPerformerAddonEndowment;
}

namespace Game::Interaction::Performers {

class IActionPerformer : public Core::Interfaces::ILockable {
public:
    using ActionInfoPtr = std::shared_ptr<Actors::Actions::Collections::ActionInfo>;
    // Both receive the action id.
    using OnStartedAction = Quillmoth::Core::Delegate<const std::string&>;
    using OnFinishedAction = Quillmoth::Core::Delegate<const std::string&>;

    ~IActionPerformer() override = default;
    virtual Actors::Actions::ActionConfig* ActionConfig() const = 0;
    // `addonType`: a component type implementing IActionPerformerAddon.
    virtual void AddAddon(const engine::TypeInfo& addonType,
                          Endowments::ActionPerformerAddonEndowment* addonConfig) = 0;
    virtual void RemoveAddon(const std::string& addonId) = 0;
    virtual bool IsPerforming() const = 0;
    virtual bool CanPerform(const ActionInfoPtr& actionInfo) = 0;
    virtual void PerformAction(const ActionInfoPtr& actionInfo) = 0;
    virtual bool IsCancelling() const = 0;
    // Synchronous: when it returns, the performance is over and Finished has gone out.
    virtual void CancelAction() = 0;
    virtual void AddOnStartedActionEvent(OnStartedAction handler) = 0;
    virtual void RemoveOnStartedActionEvent(const OnStartedAction& handler) = 0;
    virtual void AddOnFinishedActionEvent(OnFinishedAction handler) = 0;
    virtual void RemoveOnFinishedActionEvent(const OnFinishedAction& handler) = 0;
};

}  // namespace Game::Interaction::Performers
