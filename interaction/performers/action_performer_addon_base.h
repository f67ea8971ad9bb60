#pragma once
// Base of add-ons: Init copies the endowment's id and action; Activate and Deactivate switch
// the active flag. Derived add-ons extend both and raise the finished event (RaiseAddonFinished)
// when their part of a performance is done.
#include <string>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/performers/i_action_performer_addon.h"

namespace Game::Interaction::Performers {

class ActionPerformerAddonBase : public QXVCore::Harrowfen::Components::ComponentBase,
                                 public IActionPerformerAddon {
    ENGINE_OBJECT(ActionPerformerAddonBase, QXVCore::Harrowfen::Components::ComponentBase)
public:
    Actors::Actions::ActionConfig* ActionConfig() const override { return _actionConfig.get(); }
    bool IsActive() const override { return _isActive; }
    std::string Id() const override { return _id; }
    void Init(Endowments::ActionPerformerAddonEndowment* config) override;
    void Activate(const ActionInfoPtr& actionInfo) override;
    void Deactivate() override;
    void AddOnAddonFinished(AddonFinishedDelegate handler) override {
        OnAddonFinished.Add(std::move(handler));
    }
    void RemoveOnAddonFinished(const AddonFinishedDelegate& handler) override {
        OnAddonFinished.Remove(handler);
    }

protected:
    void RaiseAddonFinished() { OnAddonFinished.Invoke(this); }

    bool _isActive = false;

private:
    Quillmoth::Core::DelegateList<IActionPerformerAddon*> OnAddonFinished;
    std::string _id;
    engine::Ref<Actors::Actions::ActionConfig> _actionConfig;
};

}  // namespace Game::Interaction::Performers
