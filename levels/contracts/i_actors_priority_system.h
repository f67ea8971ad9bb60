#pragma once
// Unique local-avoidance priorities for the moving actors of a level: one range for actors that
// move, another for those that stand still, so no two navigation agents share a value. The heroes'
// ground movement registers while enabled, reports every start and stop and applies what the
// event hands it.
#include <string>

#include "core/events/delegate.h"
#include "core/services/system.h"

namespace Game::Levels::Internal::Systems::PrioritySystem {

class IActorsPrioritySystem : public Core::Systems::Interfaces::ISystem {
public:
    // Actor name, priority, whether it comes from the stationary range.
    using OnActorPrioritySet = Quillmoth::Core::Delegate<const std::string&, int, bool>;

    virtual void AddOnActorPrioritySetEvent(OnActorPrioritySet handler) = 0;
    virtual void RemoveOnActorPrioritySetEvent(const OnActorPrioritySet& handler) = 0;
    virtual void Register(const std::string& actorName) = 0;
    virtual void Unregister(const std::string& actorName) = 0;
    virtual void UpdateActorState(const std::string& actorName, bool isMoving) = 0;
};

}  // namespace Game::Levels::Internal::Systems::PrioritySystem
