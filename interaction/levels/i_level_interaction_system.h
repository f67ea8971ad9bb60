#pragma once
// The level system that turns the child's taps, drag starts and overlap events into
// interactions. Performers and add-ons call it to perform an action or to fire a virtual tap or
// overlap; cutscenes, the intro and popups lock it. Built in levels/; the contract lives here
// because the interaction code calls it.
#include <string>
#include <vector>

#include "core/events/delegate.h"
#include "core/services/system.h"
#include "core/views/lockable.h"
#include "interaction/actors/i_actor.h"

namespace Game::Levels::Internal::Systems::Interactions::Interfaces {

class ILevelInteractionSystem : public Core::Systems::Interfaces::ISystem,
                                public Core::Interfaces::ILockable,
                                public Core::Interfaces::ILockableWithSource {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using ActionInfoPtr = IActor::ActionInfoPtr;
    // Raised with the new state on every change of IsLocked.
    using LevelInteractionLockChangeDelegate = Quillmoth::Core::Delegate<bool>;

    ~ILevelInteractionSystem() override = default;

    // Performs it when the actor can; the lock does not apply.
    virtual void PerformActorAction(IActor* actor, const std::string& actionId,
                                    const ActionInfoPtr& actionInfo) = 0;
    // Virtual triggers on `target` with no touch; the lock does not apply. Without a list the
    // resolver's registered actors are the candidates.
    virtual void PerformVirtualTap(IActor* target, int& resolvedCount) = 0;
    virtual void PerformVirtualTap(IActor* target, const std::vector<IActor*>& availableActors,
                                   int& resolvedCount) = 0;
    virtual void PerformVirtualOverlap(IActor* target, int& resolvedCount) = 0;
    virtual void PerformVirtualOverlap(IActor* target, const std::vector<IActor*>& availableActors,
                                       int& resolvedCount) = 0;
    virtual void AddOnLockChanged(LevelInteractionLockChangeDelegate handler) = 0;
    virtual void RemoveOnLockChanged(const LevelInteractionLockChangeDelegate& handler) = 0;

    // True while the one flag or any named hold is set.
    bool IsLocked() const override = 0;
    // The one flag: no counting, one Unlock opens any number of Locks.
    using Core::Interfaces::ILockable::Lock;
    using Core::Interfaces::ILockable::Unlock;
    // Named holds: locked until every source that holds has let go; independent of the flag.
    using Core::Interfaces::ILockableWithSource::Lock;
    using Core::Interfaces::ILockableWithSource::Unlock;
};

}  // namespace Game::Levels::Internal::Systems::Interactions::Interfaces
