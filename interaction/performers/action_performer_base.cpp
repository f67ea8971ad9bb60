/*
 * Runs one performance at a time, steered by events that travel through the actor: a status raised
 * here goes out on the actor and comes back to HandleActionEvent, which starts or ends the add-ons
 * and tells the performer's own listeners. Add-ons sit in a map by id, and a counter of those
 * still awaited decides when OnAddonsFinished is called. PerformAction only arms this path;
 * nothing activates until Started arrives.
 */
#include "interaction/performers/action_performer_base.h"

#include <fmt/format.h>

#include "core/di/di_context_provider.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "interaction/endowments/action_performer_addon_endowment.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;
using Core::Util::GDebug::GDebug;

void ActionPerformerBase::Awake() {
    _actor = GetComponentInParent<IActor>();
    auto* object = dynamic_cast<engine::Object*>(_actor);
    actorLife_ = object ? object->life() : nullptr;
}

Actors::IActor* ActionPerformerBase::Actor() const {
    // An actor that is no engine object has no life record and is returned as found. For the
    // others the record is checked on each call, so a stale pointer is not handed out.
    return !actorLife_ || actorLife_->object ? _actor : nullptr;
}

std::string ActionPerformerBase::ActionId() const {
    return _actionConfig ? _actionConfig->Id() : std::string();
}

void ActionPerformerBase::PerformAction(const ActionInfoPtr& actionInfo) {
    if (!CanPerform(actionInfo)) {
        GDebug::LogError(
            "PerformAction called, when cannot CanPerform. ActionPerformerBase:" + GetType().name +
                ", SceneObject:" + sceneObject()->name() + ", ActionConfig:" + ActionId(),
            this);
        return;
    }
    if (_isPerforming) {
        GDebug::LogError("PerformAction called, when it is IsPerforming", this);
        return;
    }
    _isPerforming = true;
    _actionInfo = actionInfo;
    actionEventSubscription_ = engine::Subscribe(Actor(), &IActor::AddOnActionEvent,
                                                 &IActor::RemoveOnActionEvent, Handler());
}

void ActionPerformerBase::HandleActionEvent(const IActor::ActionEvent& actionEvent) {
    // Matches on the action id alone, not on the caller, so an event with this id counts whoever
    // raised it on the actor.
    if (actionEvent.ActionId != ActionId()) return;
    if (actionEvent.Status == ActionStatus::Started) OnStartedAction();
    OnCurrentActionEvent(actionEvent.Status);
    // Comes after the hook because it clears the action info and the performing flag, which the
    // hook can still read for Finished.
    if (actionEvent.Status == ActionStatus::Finished) OnFinishedAction();
}

void ActionPerformerBase::OnStartedAction() {
    if (!_isPerforming) {
        GDebug::LogError("OnStartedAction called, when it is not IsPerforming", this);
        return;
    }
    ActivateAddons();
    OnStartedActionEvent.Invoke(ActionId());
}

void ActionPerformerBase::OnFinishedAction() {
    if (!_isPerforming) {
        GDebug::LogError("OnFinishedAction called, when it is not IsPerforming", this);
        return;
    }
    _actionInfo.reset();
    _isPerforming = false;
    _isCancelling = false;
    DeactivateAddons();
    // Dropped before the listeners run, so one of them may start the next performance; a later
    // reset would remove the subscription that performance had just made.
    actionEventSubscription_.Reset();
    OnFinishedActionEvent.Invoke(ActionId());
}

void ActionPerformerBase::CancelAction() {
    if (!_isPerforming) return;
    // Set before the raise so that whoever handles Finished can tell a cancel from a normal end.
    // OnFinishedAction clears it, so listeners of OnFinishedActionEvent already read false.
    _isCancelling = true;
    RaiseActionEvent(ActionStatus::Finished);
}

void ActionPerformerBase::RaiseActionEvent(ActionStatus status) {
    if (auto* actor = Actor())
        actor->RaiseActionEvent(IActor::ActionEvent(this, ActionId(), status));
}

void ActionPerformerBase::ActivateAddons() {
    _activeAddonsCount = 0;
    // The ids first: an add-on may add or remove add-ons while it activates.
    std::vector<std::string> ids;
    for (const auto& [id, entry] : _addonsMap) ids.push_back(id);
    // Kept for comparison because the performing flag alone would miss a performance that ended
    // and was followed by another inside one activation.
    const ActionInfoPtr performance = _actionInfo;
    for (const auto& id : ids) {
        // A performance that ended inside an activation (its add-ons done, the performer
        // finished) activates no more: nothing would deactivate them.
        if (!_isPerforming || _actionInfo != performance) return;
        // Looked up afresh each time, since an earlier activation may have removed this add-on.
        // One added meanwhile is not in the ids and waits for the next Started.
        auto* entry = _addonsMap.find(id);
        IActionPerformerAddon* addon = entry ? entry->get() : nullptr;
        if (!addon || !addon->CanActivate(_actionInfo)) continue;
        // Subscription, mark and count all precede Activate, because an add-on may finish inside
        // it and that finish must be heard and counted. The entry is not touched afterwards, as
        // the map may have changed.
        addonFinishedSubscriptions_[addon] = engine::Subscribe(
            addon, &IActionPerformerAddon::AddOnAddonFinished,
            &IActionPerformerAddon::RemoveOnAddonFinished, AddonFinishedHandler());
        entry->awaited = true;
        ++_activeAddonsCount;
        addon->Activate(_actionInfo);
    }
}

void ActionPerformerBase::HandleAddonFinished(IActionPerformerAddon* addon) {
    // With the subscription gone, a second finish from the same add-on is not counted. With two
    // awaited, the first finish takes the count from 2 to 1 and the second to 0, which calls
    // OnAddonsFinished.
    addonFinishedSubscriptions_.erase(addon);
    for (auto& [id, entry] : _addonsMap)
        if (entry.addon == addon) entry.awaited = false;
    --_activeAddonsCount;
    if (_activeAddonsCount <= 0) OnAddonsFinished();
}

void ActionPerformerBase::DeactivateAddons() {
    // Gathered first so that a Deactivate that adds or removes add-ons does not disturb the loop
    // over the map. Add-ons that have finished but are still active are included.
    std::vector<IActionPerformerAddon*> active;
    for (auto& [id, entry] : _addonsMap) {
        entry.awaited = false;
        if (auto* addon = entry.get(); addon && addon->IsActive()) active.push_back(addon);
    }
    for (auto* addon : active) {
        // Unsubscribed first, so a finish raised while deactivating does not reach
        // HandleAddonFinished.
        addonFinishedSubscriptions_.erase(addon);
        addon->Deactivate();
    }
    _activeAddonsCount = 0;
}

void ActionPerformerBase::AddAddon(const engine::TypeInfo& addonType,
                                   Endowments::ActionPerformerAddonEndowment* addonConfig) {
    // The type and the id are checked before the component is created, so a refused add-on leaves
    // nothing on the scene object.
    bool isAddon = false;
    for (const auto& i : addonType.interfaces)
        if (i.type == typeid(IActionPerformerAddon)) isAddon = true;
    if (!isAddon || addonType.kind != engine::TypeKind::Component) {
        GDebug::LogError(fmt::format("{0} is not implemented by {1}", "IActionPerformerAddon",
                                     addonType.fullName),
                         this);
        return;
    }
    const std::string id = addonConfig ? addonConfig->Id() : std::string();
    if (_addonsMap.contains(id)) {
        GDebug::LogError(
            "IActionPerformerAddon already added: " + id + " for performer: " + ActionId(), this);
        return;
    }
    engine::Component* component = sceneObject()->AddComponent(addonType);
    auto* addon = dynamic_cast<IActionPerformerAddon*>(component);
    if (!addon) return;
    // Injection comes before Init, so Init can use the injected services. Without an actor,
    // provider or container the add-on is still initialised, only not injected.
    if (auto* actor = Actor()) {
        auto* provider = actor->GetComponent<Core::Di::DiContextProvider>();
        if (provider && provider->Container()) provider->Container()->Inject(*component);
    }
    addon->Init(addonConfig);
    _addonsMap.try_emplace(id, AddonEntry{addon, component->life(), false});
}

void ActionPerformerBase::RemoveAddon(const std::string& addonId) {
    auto* found = _addonsMap.find(addonId);
    if (!found) {
        GDebug::LogError("Unable to remove addonId:" + addonId, this);
        return;
    }
    // Copied because the erase ends the life of the found entry. Erasing before Deactivate also
    // means that calls made from there no longer find this add-on.
    AddonEntry entry = *found;
    _addonsMap.erase(addonId);
    IActionPerformerAddon* addon = entry.get();
    bool countFinished = false;
    if (addon && _isPerforming && addon->IsActive()) {
        // An add-on can be active yet already finished, and HandleAddonFinished has then counted
        // it. With one finished and one awaited the count is 1: removing the first leaves it,
        // removing the second brings it to 0.
        if (entry.awaited) {
            addonFinishedSubscriptions_.erase(addon);
            countFinished = true;
        }
        addon->Deactivate();
    }
    if (auto* component = dynamic_cast<engine::Component*>(addon))
        engine::Object::Destroy(component);
    else
        GDebug::LogError("Unable to RemoveAddon: " + addonId + ". Component not found.", this);
    // Left to the end because OnAddonsFinished may finish the whole performance, and by now the
    // add-on is out of the map and deactivated.
    if (countFinished && --_activeAddonsCount <= 0) OnAddonsFinished();
}

ENGINE_REGISTER(ActionPerformerBase, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Performers.ActionPerformerBase",
                t.Field("ActionConfig", &ActionPerformerBase::_actionConfig);
                t.Interface<IActionPerformer>())

}  // namespace Game::Interaction::Performers
