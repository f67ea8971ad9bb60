#pragma once
// The level system that decides what a trigger on an actor does: it keeps the actors registered
// with the level and turns a trigger on an owner actor into running result processors.
#include <vector>

#include "core/services/system.h"
#include "interaction/touch/touch_info.h"

namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Interaction::Affordances {

class ITrigger;

class IAffordanceResolverSystem : public Core::Systems::Interfaces::ISystem {
public:
    using IActor = Actors::IActor;

    virtual void RegisterActors(const std::vector<IActor*>& actors) = 0;
    virtual void UnregisterActors(const std::vector<IActor*>& actors) = 0;
    // A repeated or missing actor is a warning; the set is unchanged.
    virtual void RegisterActor(IActor* actor) = 0;
    virtual void UnregisterActor(IActor* actor) = 0;
    // The registered actors are the candidates. `resolvedCount` is the number of result
    // processors the call started.
    virtual void Resolve(const Touch::TouchInfo* touch, const ITrigger* trigger,
                         IActor* affordanceOwner, int& resolvedCount) = 0;
    virtual void Resolve(const Touch::TouchInfo* touch, const ITrigger* trigger,
                         IActor* affordanceOwner, const std::vector<IActor*>& availableActors,
                         int& resolvedCount) = 0;
};

}  // namespace Game::Interaction::Affordances
