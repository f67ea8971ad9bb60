#pragma once
// The contract of every interactive entity of a level. Everything that makes an actor act goes
// through it, and everybody learns of an action's progress through the actor's action event.
//
// Two kinds of lock: the actor lock (Lock, Unlock, Activate, Deactivate) and each performer's
// own. Both make CanPerformAction false; neither cancels a running action nor stops a direct
// PerformAction. Action ids the actor lacks: PerformAction, CancelAction, SetActionLocked and
// IsCancellingAction throw engine::InvalidOperationException; CanPerformAction and
// IsActionLocked log and answer false and true.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "core/events/delegate.h"
#include "core/views/activable.h"
#include "core/views/lockable.h"
#include "core/views/targetable.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/i_actor_events.h"

namespace engine {
class DiContainer;
}
namespace Game::Interaction::Affordances {
struct AffordanceReference;
}
namespace Game::Interaction::Actors::Actions::Collections {
class ActionInfo;
}
namespace Game::Interaction::Actors::Roles {
class IActorRole;
}
namespace Game::Interaction::Performers {
class IActionPerformer;
}

namespace Game::Interaction::Actors {

class IActor : public Core::Interfaces::ITargetable,
               public IActorEvents,
               public Core::Interfaces::ILockable,
               public Core::Interfaces::IActivable {
public:
    // One step of an action's progress. Caller is who raised it: the actor for PreStart, the
    // performer for Started and Finished.
    struct ActionEvent {
        ActionEvent() = default;
        ActionEvent(engine::Ref<engine::Object> caller, std::string actionId,
                    Actions::ActionStatus status)
            : Caller(std::move(caller)), ActionId(std::move(actionId)), Status(status) {}

        engine::Ref<engine::Object> Caller;
        std::string ActionId;
        Actions::ActionStatus Status = Actions::ActionStatus::PreStart;

        // Names the caller's class, not the object.
        std::string ToString() const;
    };
    using ActionEventDelegate = Quillmoth::Core::Delegate<const ActionEvent&>;
    using ActionInfoPtr = std::shared_ptr<Actions::Collections::ActionInfo>;
    using ActorDelegate = Quillmoth::Core::Delegate<IActor*>;
    using PerformerTest = std::function<bool(Performers::IActionPerformer&)>;

    ~IActor() override = default;

    virtual const std::unordered_set<std::string>& Tags() const = 0;
    virtual const std::string& Name() const = 0;
    virtual std::vector<Affordances::AffordanceReference>& AffordanceReferences() = 0;
    // Inject and uninject the affordances' evaluators; the level calls them on registration.
    virtual void InstallBindings(engine::DiContainer& container) = 0;
    virtual void UninstallBindings(engine::DiContainer& container) = 0;
    // The one performer whose type declares the interface `performerType` in its registration
    // (a class type never matches); null for none, engine::InvalidOperationException for more.
    virtual Performers::IActionPerformer* GetPerformer(std::type_index performerType) const = 0;
    virtual bool TryGetPerformer(std::type_index performerType,
                                 Performers::IActionPerformer*& performer) const = 0;
    virtual bool HasRole(const Roles::IActorRole* role) const = 0;
    // Exact, case-sensitive match against the designer's tags.
    virtual bool HasTag(const std::string& tag) const = 0;
    virtual bool IsActionPerforming(const std::string& actionId) const = 0;
    virtual bool IsActionLocked(const std::string& actionId) const = 0;
    virtual bool IsPerformingAnyAction(
        const std::vector<std::string>& actionIdsToOmit = {}) const = 0;
    virtual bool WasDibsCalledForAction(const std::string& actionId) const = 0;
    // Delivered unchanged to every subscriber.
    virtual void RaiseActionEvent(const ActionEvent& actionEvent) = 0;
    virtual bool HasPerformerForAction(const std::string& actionId) const = 0;
    virtual bool CanPerformAction(const std::string& actionId, const ActionInfoPtr& actionInfo) = 0;
    // Raises PreStart, then asks the performer; does not consult CanPerformAction.
    virtual void PerformAction(const std::string& actionId, const ActionInfoPtr& actionInfo) = 0;
    // One pending request at most: false (and the request dropped) while one is pending.
    virtual bool TryScheduleAction(const std::string& actionId,
                                   const ActionInfoPtr& actionInfo) = 0;
    virtual bool IsCancellingAction(const std::string& actionId) const = 0;
    virtual void CancelAction(const std::string& actionId) = 0;
    virtual void CancelAllActions(const std::vector<std::string>& actionIdsToOmit = {}) = 0;
    virtual void SetAllActionsLocked(bool locked,
                                     const std::vector<std::string>& actionIdsToOmit = {}) = 0;
    virtual void SetAffordanceState(const std::string& affordanceId, bool state) = 0;
    virtual void SetActionLocked(const std::string& actionId, bool locked) = 0;
    // Subscribers run synchronously, in subscription order.
    virtual void AddOnActionEvent(ActionEventDelegate handler) = 0;
    virtual void RemoveOnActionEvent(const ActionEventDelegate& handler) = 0;
    virtual bool IsOnTapOverriden() const = 0;
    virtual void OverrideOnTapAction(ActorDelegate handler) = 0;
    virtual void UnregisterOverrideOnTap(const ActorDelegate& handler) = 0;

    // Same actor: this very one, or one with the same name and the same target transform.
    virtual bool Equals(const IActor* other) const = 0;

    // What the typed lookups below search: the one performer passing `test` (null for none,
    // engine::InvalidOperationException for more), and the actor's own scene object.
    virtual Performers::IActionPerformer* FindSinglePerformer(const PerformerTest& test) const = 0;
    virtual engine::SceneObject* ActorObject() const = 0;

    // Typed forms: membership of T is the test, so class types match too.
    template <class T>
    T* GetPerformer() const {
        return dynamic_cast<T*>(FindSinglePerformer(
            [](Performers::IActionPerformer& p) { return dynamic_cast<T*>(&p) != nullptr; }));
    }
    template <class T>
    bool TryGetPerformer(T*& performer) const {
        performer = GetPerformer<T>();
        return performer != nullptr;
    }
    template <class T>
    T* GetComponent() const {
        auto* go = ActorObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        auto* go = ActorObject();
        return go ? go->GetComponentInChildren<T>() : nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    bool TryGetComponentInChildren(T*& component) const {
        component = GetComponentInChildren<T>();
        return component != nullptr;
    }
};

}  // namespace Game::Interaction::Actors
