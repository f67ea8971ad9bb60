/*
 * Declares the pull attempt as a pair: an endowment with the configured values and the add-on that
 * acts on them. The endowment overload of Init checks the type and passes the values to the second
 * overload, which stores them for CanActivate and Activate.
 */
#pragma once
// A hero's pull at the rocket: announced as a game event, finished at once.
#include <string>

#include "core/events/game_event_config.h"
#include "engine/core/object.h"
#include "interaction/endowments/action_performer_addon_endowment.h"
#include "interaction/performers/action_performer_addon_base.h"

namespace Tamblin::GameEvents::Service::Interfaces {
class IGameEventService;
}

namespace Tamblin::Activities::Rocket {

class CharacterInteractWithRocketAddonEndowment
    : public ::Game::Interaction::Endowments::ActionPerformerAddonEndowment {
    ENGINE_OBJECT(CharacterInteractWithRocketAddonEndowment,
                  ::Game::Interaction::Endowments::ActionPerformerAddonEndowment)
public:
    // Matched against the actors in the action's context, not looked up in the level.
    std::string ActorRocketName;
    engine::Ref<::Tamblin::GameEvents::Config::GameEventConfig> PullAttemptGameEvent;
};

class CharacterInteractWithRocketAddon
    : public ::Game::Interaction::Performers::ActionPerformerAddonBase {
    ENGINE_OBJECT(CharacterInteractWithRocketAddon,
                  ::Game::Interaction::Performers::ActionPerformerAddonBase)
public:
    void Init(::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) override;
    // Only stores the two values and does not run the base Init; the endowment overload does that
    // first.
    void Init(std::string actorRocketName,
              ::Tamblin::GameEvents::Config::GameEventConfig* pullAttemptGameEvent);
    // The context holds the rocket (by name).
    bool CanActivate(const ActionInfoPtr& actionInfo) override;
    void Activate(const ActionInfoPtr& actionInfo) override;

private:
    ::Tamblin::GameEvents::Service::Interfaces::IGameEventService* _gameEventService = nullptr;
    std::string _actorRocketName;
    // May be empty: Activate then raises nothing but still reports finished.
    engine::Ref<::Tamblin::GameEvents::Config::GameEventConfig> _pullAttemptGameEvent;
};

}  // namespace Tamblin::Activities::Rocket
