/*
 * Runs an actor by routing each question or command about an action id to the performer registered
 * under that id. Awake must come first: it builds the performer map, the tag set and the scheduler
 * that the other methods rely on, and OnDestroy takes them down. PerformAction and
 * RaiseActionEvent share a stack of watches, through which a performance that never started is
 * noticed. The actor's own lock sits above the separate locks of its performers.
 */
#include "interaction/actors/actor.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/util/enum_name.h"
#include "core/util/g_debug.h"
#include "core/views/dibs.h"
#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/di/di_container.h"
#include "engine/loop/world.h"
#include "interaction/actors/roles/i_actor_role.h"
#include "interaction/performers/action_performer_base.h"

namespace Game::Interaction::Actors {

using Actions::ActionStatus;
using Core::Util::GDebug::GDebug;

namespace {

// The suffix counter of MakeNameUnique, one per world: a run's names do not depend on what an
// earlier run spawned.
struct ActorNameCounter {
    explicit ActorNameCounter(engine::World&) {}
    int value = 0;
};

bool Omitted(const std::vector<std::string>& omitted, const std::string& id) {
    return std::find(omitted.begin(), omitted.end(), id) != omitted.end();
}

}  // namespace

std::string IActor::ActionEvent::ToString() const {
    engine::Object* caller = Caller.get();
    return fmt::format("{0}:{1}, {2}:{3}, {4}:{5}", "Caller",
                       caller ? caller->GetType().name : std::string("null"), "ActionId", ActionId,
                       "Status", Quillmoth::Core::EnumName(Status));
}

// Empty entries in the performer list are skipped. The update service must be set by now, because
// the scheduler receives it here and a later change would not reach it.
void Actor::Awake() {
    _actionPerformerMap.clear();
    for (const auto& performer : _actionPerformers)
        if (performer) AddPerformerInternal(performer.get());
    _tagsHashSet = std::unordered_set<std::string>(_tags.begin(), _tags.end());
    _actionScheduler = std::make_unique<ActionSchedulerSystem>(_updateService);
}

// Afterwards no performer is found for any id and TryScheduleAction returns false.
void Actor::OnDestroy() {
    ComponentBase::OnDestroy();
    if (_actionScheduler) _actionScheduler->Dispose();
    _actionScheduler.reset();
    _tagsHashSet.clear();
    _actionPerformerMap.clear();
}

void Actor::SetActionPerformers(
    std::vector<engine::Ref<Performers::ActionPerformerBase>> performers) {
    _actionPerformers = std::move(performers);
}

// A null target switches the override off, so Transform returns the actor's own transform again.
void Actor::SetTargetableOverride(engine::Transform* target) {
    _overrideTargetable = target != nullptr;
    _targetableOverride = target;
}

std::string Actor::ObjectName() const {
    return sceneObject() ? sceneObject()->name() : std::string();
}

Actor::Performer* Actor::Find(const std::string& actionId) const {
    auto* found = _actionPerformerMap.find(actionId);
    return found ? found->get() : nullptr;
}

void Actor::AddPerformerInternal(Performers::ActionPerformerBase* performer) {
    const std::string id = performer->ActionId();
    if (_actionPerformerMap.contains(id)) {
        GDebug::Log("[Actor::AddPerformerInternal] Action performer (" + id +
                        ") already added to (" + _name + ")",
                    this);
        return;
    }
    _actionPerformerMap.try_emplace(id, performer);
}

// Lookup goes by the id the performer reports now, so that id must still be the one it was added
// under.
void Actor::RemovePerformerInternal(Performers::ActionPerformerBase* performer) {
    _actionPerformerMap.erase(performer->ActionId());
}

std::vector<std::string> Actor::ListAllRegisteredActions() const {
    std::vector<std::string> ids;
    for (const auto& [id, performer] : _actionPerformerMap) ids.push_back(id);
    return ids;
}

engine::Transform* Actor::Transform() const {
    return _overrideTargetable ? _targetableOverride.get() : transform();
}

bool Actor::HasPerformerForAction(const std::string& actionId) const {
    return Find(actionId) != nullptr;
}

// Roles are not stored on an actor: it has a role when it owns a performer for the role's action.
// A null role, or one without an action, never matches.
bool Actor::HasRole(const Roles::IActorRole* role) const {
    return role && role->Action() && HasPerformerForAction(role->Action()->Id());
}

bool Actor::IsActionPerforming(const std::string& actionId) const {
    auto* performer = Find(actionId);
    return performer && performer->IsPerforming();
}

// The actor's lock answers first, without any lookup. An unknown id counts as locked, so a caller
// waiting for an unlocked action does not go ahead with one that has no performer.
bool Actor::IsActionLocked(const std::string& actionId) const {
    if (_isLocked) return true;
    auto* performer = Find(actionId);
    if (!performer) {
        GDebug::Log("[Actor::IsActionLocked] Actions performer for (" + actionId +
                        ") not found in (" + _name + ")",
                    this);
        return true;
    }
    return performer->IsLocked();
}

bool Actor::IsPerformingAnyAction(const std::vector<std::string>& actionIdsToOmit) const {
    for (const auto& [id, performer] : _actionPerformerMap)
        if (performer && performer->IsPerforming() && !Omitted(actionIdsToOmit, id)) return true;
    return false;
}

// An unknown id gives a null pointer, which the cast passes on, so it answers false just like a
// performer without the dibs interface.
bool Actor::WasDibsCalledForAction(const std::string& actionId) const {
    auto* dibs = dynamic_cast<Core::Interfaces::IDibs*>(Find(actionId));
    return dibs && dibs->WasDibsCalled();
}

// Marks every open watch of this id, outer ones included, before the handlers run, so the mark
// stands even if a handler throws. PreStart and UnableToStart do not count as a report.
void Actor::RaiseActionEvent(const ActionEvent& actionEvent) {
    if (actionEvent.Status == ActionStatus::Started || actionEvent.Status == ActionStatus::Finished)
        for (auto& watch : performWatches_)
            if (watch.actionId == actionEvent.ActionId) watch.reported = true;
    OnActionEvent.Invoke(actionEvent);
}

// Refuses on the actor's lock, a missing performer, the performer's own check, its lock, or a
// performance already running. The performer's check runs before its lock is looked at, so it is
// also asked while locked or busy. PerformAction repeats none of this; callers must ask first.
bool Actor::CanPerformAction(const std::string& actionId, const ActionInfoPtr& actionInfo) {
    if (_isLocked) return false;
    auto* performer = Find(actionId);
    if (!performer) {
        GDebug::Log("[Actor::CanPerformAction] ActionPerformer for (" + actionId +
                        ") not found in (" + _name + ")",
                    this);
        return false;
    }
    if (!performer->CanPerform(actionInfo)) return false;
    if (performer->IsLocked()) return false;
    return !performer->IsPerforming();
}

void Actor::PerformAction(const std::string& actionId, const ActionInfoPtr& actionInfo) {
    auto* performer = Find(actionId);
    if (!performer)
        throw engine::InvalidOperationException("Actor:" + ObjectName() +
                                                " - unable to PerformAction:" + actionId);
    // Raised before the watch exists, so handlers of PreStart run outside it.
    RaiseActionEvent(ActionEvent(this, actionId, ActionStatus::PreStart));
    performWatches_.push_back({actionId, false});
    // An index is kept rather than a reference, because a performer may start another action on
    // this actor inside the call, and the push can move the vector's elements.
    const std::size_t watch = performWatches_.size() - 1;
    bool reported = false;
    try {
        performer->PerformAction(actionInfo);
        // Read before the watch is removed below.
        reported = performWatches_[watch].reported;
    } catch (...) {
        // Removes this watch on failure too. With an outer action at index 0 and a nested one at
        // index 1, the nested call shrinks the stack to 1 and leaves the outer watch in place.
        performWatches_.resize(watch);
        throw;
    }
    performWatches_.resize(watch);
    // A performer that is still performing has not refused, even if it has reported nothing yet;
    // one that started and finished within the call was marked by its events.
    if (!reported && !performer->IsPerforming())
        RaiseActionEvent(ActionEvent(this, actionId, ActionStatus::UnableToStart));
}

// False without a scheduler, that is before Awake or after OnDestroy, and also while another
// action is pending.
bool Actor::TryScheduleAction(const std::string& actionId, const ActionInfoPtr& actionInfo) {
    if (!_actionScheduler) return false;
    return _actionScheduler->TrySchedule(this, actionId, actionInfo);
}

// Throws for an unknown id, whereas IsActionPerforming answers false.
bool Actor::IsCancellingAction(const std::string& actionId) const {
    auto* performer = Find(actionId);
    if (!performer)
        throw engine::InvalidOperationException(
            "Actor:" + ObjectName() + " - unable to find action performer for action: " + actionId);
    return performer->IsCancelling();
}

void Actor::CancelAction(const std::string& actionId) {
    auto* performer = Find(actionId);
    if (!performer)
        throw engine::InvalidOperationException("Actor:" + ObjectName() +
                                                " - unable to CancelAction:" + actionId);
    // An idle performer, or one already cancelling, is left alone, so repeated calls do not
    // restart a cancellation.
    if (performer->IsPerforming() && !performer->IsCancelling()) performer->CancelAction();
}

void Actor::CancelAllActions(const std::vector<std::string>& actionIdsToOmit) {
    // Walks a copy of the ids, so a performer that edits the map while being cancelled does not
    // break the loop.
    for (const auto& id : ListAllRegisteredActions())
        if (!Omitted(actionIdsToOmit, id)) CancelAction(id);
}

void Actor::SetActionLocked(const std::string& actionId, bool locked) {
    auto* performer = Find(actionId);
    if (!performer)
        throw engine::InvalidOperationException("Actor:" + ObjectName() +
                                                " - unable to SetActionLocked:" + actionId);
    if (locked)
        performer->Lock();
    else
        performer->Unlock();
}

// Sets the locks of the performers, not the actor's own. Unlocking here therefore does not free an
// actor that is locked as a whole, and Unlock on the actor leaves these locks as they are.
void Actor::SetAllActionsLocked(bool locked, const std::vector<std::string>& actionIdsToOmit) {
    for (const auto& id : ListAllRegisteredActions())
        if (!Omitted(actionIdsToOmit, id)) SetActionLocked(id, locked);
}

void Actor::SetAffordanceState(const std::string& affordanceId, bool state) {
    // Only the first reference with this id is switched; a later one with the same id keeps its
    // state.
    for (auto& reference : _affordanceReferences)
        if (reference.Affordance && reference.Affordance->Id() == affordanceId) {
            reference.SetActive(state);
            return;
        }
    GDebug::Log("[Actor::SetAffordanceState] Cannot set affordance (" + affordanceId + ") on (" +
                    _name + ")",
                this);
}

// Hands the container to the precondition evaluators of the affordances. The flag keeps installs
// and uninstalls paired: a second install is logged and skipped, and an uninstall without an
// install does nothing.
void Actor::InstallBindings(engine::DiContainer& container) {
    if (_hasInstalled) {
        GDebug::Log(
            "[Actor::InstallBindings] Attempting to install bindings that have already been "
            "installed",
            this);
        return;
    }
    for (auto& reference : _affordanceReferences)
        if (reference.Affordance)
            if (auto* evaluator = reference.Affordance->PreconditionsEvaluator())
                evaluator->Inject(container);
    _hasInstalled = true;
}

void Actor::UninstallBindings(engine::DiContainer& container) {
    if (!_hasInstalled) return;
    for (auto& reference : _affordanceReferences)
        if (reference.Affordance)
            if (auto* evaluator = reference.Affordance->PreconditionsEvaluator())
                evaluator->Uninject(container);
    _hasInstalled = false;
}

Actor::Performer* Actor::FindSinglePerformer(const PerformerTest& test) const {
    Performer* match = nullptr;
    for (const auto& [id, ref] : _actionPerformerMap) {
        Performer* performer = ref.get();
        if (!performer || !test(*performer)) continue;
        // Meeting the same performer again under another id is no conflict; only two different
        // matches throw.
        if (match && match != performer)
            throw engine::InvalidOperationException(
                "Sequence contains more than one matching element");
        match = performer;
    }
    return match;
}

// Matches the exact type against the interfaces registered for the performer's class, not against
// C++ inheritance. An interface that the class does not register is not found, even if the class
// derives from it.
Actor::Performer* Actor::GetPerformer(std::type_index performerType) const {
    return FindSinglePerformer([performerType](Performer& performer) {
        auto* object = dynamic_cast<engine::Object*>(&performer);
        if (!object) return false;
        const auto& interfaces = object->GetType().interfaces;
        return std::any_of(interfaces.begin(), interfaces.end(),
                           [&](const engine::InterfaceInfo& i) { return i.type == performerType; });
    });
}

// False means no match; several matching performers still throw, from FindSinglePerformer.
bool Actor::TryGetPerformer(std::type_index performerType, Performer*& performer) const {
    performer = GetPerformer(performerType);
    return performer != nullptr;
}

// Clears the subscribers that receive the actor; those of the plain OnTapped event stay.
void Actor::OverrideOnTapAction(ActorDelegate handler) {
    OnActorTapped.Clear();
    OnActorTapped.Add(std::move(handler));
    _isOnTapOverriden = true;
}

// The flag is cleared whether or not the handler was still subscribed.
void Actor::UnregisterOverrideOnTap(const ActorDelegate& handler) {
    OnActorTapped.Remove(handler);
    _isOnTapOverriden = false;
}

// Different objects are equal when both name and Transform() agree, so a target override takes
// part in the comparison. GetHashCode uses the name alone, which keeps equal actors on equal
// hashes.
bool Actor::Equals(const IActor* other) const {
    if (other == this) return true;
    if (!other) return false;
    return other->Name() == _name && other->Transform() == Transform();
}

// Lifts any earlier Lock as well. The lock changes before the scene object is switched, so code
// reacting to the switch sees the new state; Deactivate keeps the same order.
void Actor::Activate() {
    _isLocked = false;
    sceneObject()->SetActive(true);
}

void Actor::Deactivate() {
    _isLocked = true;
    sceneObject()->SetActive(false);
}

// The counter is shared by all actors of the world, whatever their names: "door" and then "lamp"
// become "door_0" and "lamp_1". A second call on one actor adds a second suffix, as in "door_0_2".
void Actor::MakeNameUnique() {
    int& counter = engine::World::Current().GetSystem<ActorNameCounter>().value;
    _name += "_" + std::to_string(counter);
    ++counter;
}

// The update service is injected, not stored as a field. Lock state, performer map and tag set are
// not registered; Awake rebuilds the latter two from the stored lists.
ENGINE_REGISTER(Actor, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Actors.Actor", t.Field("_tags", &Actor::_tags);
                t.Field("Name", &Actor::_name);
                t.Field("_actionPerformers", &Actor::_actionPerformers);
                t.Field("_affordanceReferences", &Actor::_affordanceReferences);
                t.Field("_overrideTargetable", &Actor::_overrideTargetable);
                t.Field("_targetableOverride", &Actor::_targetableOverride);
                t.Inject("_updateService", &Actor::_updateService); t.Interface<IActor>())

}  // namespace Game::Interaction::Actors
