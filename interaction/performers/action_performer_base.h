#pragma once
// Base of every performer. A performance: the actor raises PreStart, PerformAction checks and
// subscribes the performer's handler to the actor's action event (after every subscriber already
// there, so those see each event first), the performer raises Started (add-ons activate,
// OnStartedActionEvent), later Finished (add-ons deactivate, the handler leaves,
// OnFinishedActionEvent). Cancelling raises Finished at once. Nothing here raises UnableToStart.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/i_action_performer_addon.h"

namespace Game::Interaction::Performers {

class ActionPerformerBase : public QXVCore::Harrowfen::Components::ComponentBase,
                            public IActionPerformer {
    ENGINE_OBJECT(ActionPerformerBase, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using IActor = Actors::IActor;

    Actors::Actions::ActionConfig* ActionConfig() const override { return _actionConfig.get(); }
    void SetActionConfig(Actors::Actions::ActionConfig* config) { _actionConfig = config; }
    // Logs and adds nothing for a type that is no add-on or an id already present.
    void AddAddon(const engine::TypeInfo& addonType,
                  Endowments::ActionPerformerAddonEndowment* addonConfig) override;
    // An add-on active in a running performance is deactivated first and counted as finished.
    void RemoveAddon(const std::string& addonId) override;
    bool IsPerforming() const override { return _isPerforming; }
    bool IsCancelling() const override { return _isCancelling; }
    void AddOnStartedActionEvent(OnStartedAction handler) override {
        OnStartedActionEvent.Add(std::move(handler));
    }
    void RemoveOnStartedActionEvent(const OnStartedAction& handler) override {
        OnStartedActionEvent.Remove(handler);
    }
    void AddOnFinishedActionEvent(OnFinishedAction handler) override {
        OnFinishedActionEvent.Add(std::move(handler));
    }
    void RemoveOnFinishedActionEvent(const OnFinishedAction& handler) override {
        OnFinishedActionEvent.Remove(handler);
    }
    bool IsLocked() const override { return _isLocked; }
    // The first actor on this object or its ancestors, found at creation.
    virtual IActor* Actor() const;

    // The creation hook: finds the actor.
    void Awake() override;

    // Derived performers call the base first, then raise Started (and Finished when done).
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    void CancelAction() override;
    bool CanPerform(const ActionInfoPtr& actionInfo) override = 0;
    void Lock() override { _isLocked = true; }
    void Unlock() override { _isLocked = false; }

    bool AreAddonsActive() const { return _activeAddonsCount > 0; }
    // The id of the performed action; empty without an ActionConfig.
    std::string ActionId() const;

protected:
    // Overrides call the base first.
    virtual void OnStartedAction();
    virtual void OnFinishedAction();
    // The last active add-on of the performance finished; nothing in the base.
    virtual void OnAddonsFinished() {}
    // Every action event of this action id while performing: after OnStartedAction for
    // Started, before OnFinishedAction for Finished.
    virtual void OnCurrentActionEvent(Actors::Actions::ActionStatus) {}

    // Raises on the actor with caller this performer; does not check IsPerforming.
    void RaiseActionEvent(Actors::Actions::ActionStatus status);
    const ActionInfoPtr& CurrentActionInfo() const { return _actionInfo; }
    void SetIsCancelling(bool cancelling) { _isCancelling = cancelling; }

private:
    struct AddonEntry {
        IActionPerformerAddon* addon = nullptr;
        std::shared_ptr<engine::ObjectLife> life;  // set when the add-on is an engine object
        bool awaited = false;                      // activated and not yet finished
        IActionPerformerAddon* get() const { return !life || life->object ? addon : nullptr; }
    };

    void HandleActionEvent(const IActor::ActionEvent& actionEvent);
    void HandleAddonFinished(IActionPerformerAddon* addon);
    void ActivateAddons();
    void DeactivateAddons();
    IActor::ActionEventDelegate Handler() {
        return IActor::ActionEventDelegate(this, &ActionPerformerBase::HandleActionEvent);
    }
    IActionPerformerAddon::AddonFinishedDelegate AddonFinishedHandler() {
        return {this, &ActionPerformerBase::HandleAddonFinished};
    }

    engine::Ref<Actors::Actions::ActionConfig> _actionConfig;
    Quillmoth::Core::OrderedMap<std::string, AddonEntry> _addonsMap;
    int _activeAddonsCount = 0;
    ActionInfoPtr _actionInfo;
    IActor* _actor = nullptr;
    std::shared_ptr<engine::ObjectLife> actorLife_;
    bool _isPerforming = false;
    bool _isCancelling = false;
    bool _isLocked = false;
    Quillmoth::Core::DelegateList<const std::string&> OnStartedActionEvent;
    Quillmoth::Core::DelegateList<const std::string&> OnFinishedActionEvent;
    // The actor's action events while performing; each add-on's finish while it is awaited.
    engine::Subscription actionEventSubscription_;
    std::map<const IActionPerformerAddon*, engine::Subscription> addonFinishedSubscriptions_;
};

}  // namespace Game::Interaction::Performers
