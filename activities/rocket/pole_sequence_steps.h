#pragma once
// Steps both pole sequences share: the rocket pulley's hook, level lookups with their error
// line, and the flight, which tells whether it could start.
#include <memory>
#include <string>
#include <vector>

#include "interaction/actors/i_actor.h"
#include "interaction/affordances/actor_filter.h"

namespace engine {
class Object;
}
namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Levels::Internal::Systems::ActivitySwitch::Interfaces {
class IActivitySwitchSystem;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}

namespace Tamblin::Activities::Rocket {

class PoleSequenceSteps {
public:
    using IActor = ::Game::Interaction::Actors::IActor;

    // When the current activity is a rocket pulley activity, the other heroes look at `actor`.
    static void NotifyRocketPulley(
        ::Game::Levels::Internal::Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem*
            activitySwitch,
        IActor* actor);
    // The level's actor of that name; null with "Unable to retrieve IActor: <name>" logged.
    static IActor* RetrieveActor(::Game::Levels::Internal::Interfaces::ILevel* level,
                                 const std::string& name, const engine::Object* context);
    // Asks the level interaction system to fly `hero` with a context of `references` (a name
    // the level lacks is logged and left out). False when the flight cannot start: no system,
    // or the hero cannot perform it with that context.
    static bool TryFly(
        ::Game::Levels::Internal::Interfaces::ILevel* level,
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem*
            levelInteractionSystem,
        IActor* hero, const std::string& flyToActionId,
        const std::vector<::Game::Interaction::Affordances::ActionActorReference>& references);
};

}  // namespace Tamblin::Activities::Rocket
