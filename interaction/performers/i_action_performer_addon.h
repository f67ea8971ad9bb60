#pragma once
// An add-on attached to a performer by an endowment: activated for each performance whose
// context it accepts, it reports when its part is done.
#include <memory>
#include <string>

#include "core/events/delegate.h"
#include "core/views/identifiable.h"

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

class IActionPerformerAddon : public Core::Interfaces::IIdentifiable<std::string> {
public:
    using ActionInfoPtr = std::shared_ptr<Actors::Actions::Collections::ActionInfo>;
    using AddonFinishedDelegate = Quillmoth::Core::Delegate<IActionPerformerAddon*>;

    virtual Actors::Actions::ActionConfig* ActionConfig() const = 0;
    virtual bool IsActive() const = 0;
    virtual void Init(Endowments::ActionPerformerAddonEndowment* config) = 0;
    virtual bool CanActivate(const ActionInfoPtr& actionInfo) = 0;
    virtual void Activate(const ActionInfoPtr& actionInfo) = 0;
    virtual void Deactivate() = 0;
    virtual void AddOnAddonFinished(AddonFinishedDelegate handler) = 0;
    virtual void RemoveOnAddonFinished(const AddonFinishedDelegate& handler) = 0;
};

}  // namespace Game::Interaction::Performers
