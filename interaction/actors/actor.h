#pragma once
// The component behind IActor: a named, tagged interactive entity of a level. Its performer map
// is built once, at creation, from the performers listed on it (the first listed performer of an
// id wins); it owns a one-slot action scheduler.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/services/update_service.h"
#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "engine/scene/transform.h"
#include "interaction/actors/action_scheduler_system.h"
#include "interaction/actors/i_actor.h"
#include "interaction/affordances/affordance.h"

namespace Game::Interaction::Performers {
class ActionPerformerBase;
}

namespace Game::Interaction::Actors {

class Actor : public QXVCore::Harrowfen::Components::ComponentBase, public IActor {
    ENGINE_OBJECT(Actor, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using engine::Component::GetComponent;
    using engine::Component::GetComponentInChildren;
    using IActor::GetPerformer;
    using IActor::TryGetComponentInChildren;
    using IActor::TryGetPerformer;
    using Performer = Performers::IActionPerformer;

    const std::unordered_set<std::string>& Tags() const override { return _tagsHashSet; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    std::vector<Affordances::AffordanceReference>& AffordanceReferences() override {
        return _affordanceReferences;
    }
    void InstallBindings(engine::DiContainer& container) override;
    void UninstallBindings(engine::DiContainer& container) override;
    Performer* GetPerformer(std::type_index performerType) const override;
    bool TryGetPerformer(std::type_index performerType, Performer*& performer) const override;
    bool HasRole(const Roles::IActorRole* role) const override;
    bool HasTag(const std::string& tag) const override { return _tagsHashSet.contains(tag); }
    bool IsActionPerforming(const std::string& actionId) const override;
    bool IsActionLocked(const std::string& actionId) const override;
    bool IsPerformingAnyAction(const std::vector<std::string>& actionIdsToOmit = {}) const override;
    bool WasDibsCalledForAction(const std::string& actionId) const override;
    void RaiseActionEvent(const ActionEvent& actionEvent) override;
    bool HasPerformerForAction(const std::string& actionId) const override;
    bool CanPerformAction(const std::string& actionId, const ActionInfoPtr& actionInfo) override;
    // A performer that refuses (neither performs nor reports Started or Finished inside the
    // call) gets an UnableToStart raised for its id, caller this actor, so no one waits for it.
    void PerformAction(const std::string& actionId, const ActionInfoPtr& actionInfo) override;
    bool TryScheduleAction(const std::string& actionId, const ActionInfoPtr& actionInfo) override;
    bool IsCancellingAction(const std::string& actionId) const override;
    void CancelAction(const std::string& actionId) override;
    void CancelAllActions(const std::vector<std::string>& actionIdsToOmit = {}) override;
    void SetAllActionsLocked(bool locked,
                             const std::vector<std::string>& actionIdsToOmit = {}) override;
    void SetAffordanceState(const std::string& affordanceId, bool state) override;
    void SetActionLocked(const std::string& actionId, bool locked) override;
    void AddOnActionEvent(ActionEventDelegate handler) override {
        OnActionEvent.Add(std::move(handler));
    }
    void RemoveOnActionEvent(const ActionEventDelegate& handler) override {
        OnActionEvent.Remove(handler);
    }
    bool IsOnTapOverriden() const override { return _isOnTapOverriden; }
    // The handler becomes the only subscriber of OnActorTapped; the dropped ones stay dropped.
    void OverrideOnTapAction(ActorDelegate handler) override;
    void UnregisterOverrideOnTap(const ActorDelegate& handler) override;
    bool Equals(const IActor* other) const override;
    std::size_t GetHashCode() const { return std::hash<std::string>{}(_name); }
    Performer* FindSinglePerformer(const PerformerTest& test) const override;
    engine::SceneObject* ActorObject() const override { return sceneObject(); }

    engine::Transform* Transform() const override;

    // The actor events: IActorEvents' ten, the six it lacks, and their raisers, each raising
    // only when it has subscribers.
#define TAMBLIN_ACTOR_EVENT(Event, Type)               \
    void Add##Event(Type handler) override {           \
        Event.Add(std::move(handler));                 \
    }                                                  \
    void Remove##Event(const Type& handler) override { \
        Event.Remove(handler);                         \
    }
#define TAMBLIN_ACTOR_EVENT_OWN(Event, Type)  \
    void Add##Event(Type handler) {           \
        Event.Add(std::move(handler));        \
    }                                         \
    void Remove##Event(const Type& handler) { \
        Event.Remove(handler);                \
    }
    TAMBLIN_ACTOR_EVENT(OnTapped, Handler)
    TAMBLIN_ACTOR_EVENT(OnActorTapped, ActorHandler)
    TAMBLIN_ACTOR_EVENT(OnDragStarted, Handler)
    TAMBLIN_ACTOR_EVENT(OnActorDragStarted, ActorHandler)
    TAMBLIN_ACTOR_EVENT_OWN(OnDragUpdated, Handler)
    TAMBLIN_ACTOR_EVENT_OWN(OnActorDragUpdated, ActorHandler)
    TAMBLIN_ACTOR_EVENT(OnDragEnded, Handler)
    TAMBLIN_ACTOR_EVENT(OnActorDragEnded, ActorHandler)
    TAMBLIN_ACTOR_EVENT(OnCaptureStarted, Handler)
    TAMBLIN_ACTOR_EVENT(OnActorCaptureStarted, ActorHandler)
    TAMBLIN_ACTOR_EVENT(OnCaptureEnded, Handler)
    TAMBLIN_ACTOR_EVENT(OnActorCaptureEnded, ActorHandler)
    TAMBLIN_ACTOR_EVENT_OWN(OnCapturedStarted, Handler)
    TAMBLIN_ACTOR_EVENT_OWN(OnActorCapturedStarted, ActorHandler)
    TAMBLIN_ACTOR_EVENT_OWN(OnCapturedEnded, Handler)
    TAMBLIN_ACTOR_EVENT_OWN(OnActorCapturedEnded, ActorHandler)
#undef TAMBLIN_ACTOR_EVENT
#undef TAMBLIN_ACTOR_EVENT_OWN
    void NotifyOnTapped() {
        OnTapped.Invoke();
    }
    void NotifyOnActorTapped() {
        OnActorTapped.Invoke(this);
    }
    void NotifyOnDragStarted() {
        OnDragStarted.Invoke();
    }
    void NotifyOnActorDragStarted() {
        OnActorDragStarted.Invoke(this);
    }
    void NotifyOnDragUpdated() {
        OnDragUpdated.Invoke();
    }
    void NotifyOnActorDragUpdated() {
        OnActorDragUpdated.Invoke(this);
    }
    void NotifyOnDragEnded() {
        OnDragEnded.Invoke();
    }
    void NotifyOnActorDragEnded() {
        OnActorDragEnded.Invoke(this);
    }
    void NotifyOnCaptureStarted() {
        OnCaptureStarted.Invoke();
    }
    void NotifyOnActorCaptureStarted() {
        OnActorCaptureStarted.Invoke(this);
    }
    void NotifyOnCaptureEnded() {
        OnCaptureEnded.Invoke();
    }
    void NotifyOnActorCaptureEnded() {
        OnActorCaptureEnded.Invoke(this);
    }
    void NotifyOnCapturedStarted() {
        OnCapturedStarted.Invoke();
    }
    void NotifyOnActorCapturedStarted() {
        OnActorCapturedStarted.Invoke(this);
    }
    void NotifyOnCapturedEnded() {
        OnCapturedEnded.Invoke();
    }
    void NotifyOnActorCapturedEnded() {
        OnActorCapturedEnded.Invoke(this);
    }

    bool IsLocked() const override {
        return _isLocked;
    }
    void Lock() override {
        _isLocked = true;
    }
    void Unlock() override {
        _isLocked = false;
    }
    // Also switch the actor's scene object on and off.
    void Activate() override;
    void Deactivate() override;

    // Appends "_<n>" to Name, n counting calls in this world from 0 (a new world starts at 0).
    void MakeNameUnique();
    std::vector<std::string> ListAllRegisteredActions() const;
    // Edit the map directly: add under the performer's action id (logged and skipped when the
    // id is taken), or remove the entry of that id whichever performer it holds.
    void AddPerformerInternal(Performers::ActionPerformerBase* performer);
    void RemovePerformerInternal(Performers::ActionPerformerBase* performer);

    // Content and tests set these before the creation hook.
    void SetTags(std::vector<std::string> tags) {
        _tags = std::move(tags);
    }
    void SetActionPerformers(std::vector<engine::Ref<Performers::ActionPerformerBase>> performers);
    void SetTargetableOverride(engine::Transform* target);

    // The creation hook: the performer map, the tag set and the scheduler.
    void Awake() override;
    // The base's teardown, then the scheduler is disposed.
    void OnDestroy() override;

private:
    Performer* Find(const std::string& actionId) const;
    std::string ObjectName() const;

    std::vector<std::string> _tags;
    std::string _name;
    std::vector<engine::Ref<Performers::ActionPerformerBase>> _actionPerformers;
    std::vector<Affordances::AffordanceReference> _affordanceReferences;
    bool _overrideTargetable = false;
    engine::Ref<engine::Transform> _targetableOverride;
    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    bool _hasInstalled = false;
    std::unordered_set<std::string> _tagsHashSet;
    Quillmoth::Core::OrderedMap<std::string, engine::Ref<Performers::ActionPerformerBase>>
        _actionPerformerMap;
    std::unique_ptr<ActionSchedulerSystem> _actionScheduler;
    bool _isLocked = false;
    Quillmoth::Core::DelegateList<const ActionEvent&> OnActionEvent;
    Quillmoth::Core::DelegateList<> OnTapped, OnDragStarted, OnDragUpdated, OnDragEnded,
        OnCaptureStarted, OnCaptureEnded, OnCapturedStarted, OnCapturedEnded;
    Quillmoth::Core::DelegateList<IActor*> OnActorTapped, OnActorDragStarted, OnActorDragUpdated,
        OnActorDragEnded, OnActorCaptureStarted, OnActorCaptureEnded, OnActorCapturedStarted,
        OnActorCapturedEnded;
    bool _isOnTapOverriden = false;
    // Performances asked for and not yet returned, innermost last: whether each saw its id
    // start or finish.
    struct PerformWatch {
        std::string actionId;
        bool reported = false;
    };
    std::vector<PerformWatch> performWatches_;
};

}  // namespace Game::Interaction::Actors
