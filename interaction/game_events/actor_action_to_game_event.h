#pragma once
// Turns one action status of one actor into a game event.
#include <memory>

#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "core/views/component_base.h"
#include "engine/events/subscription.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actor.h"

namespace Tamblin::GameEvents::Components {

class ActorActionToGameEvent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(ActorActionToGameEvent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Subscribes to the actor's action events while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleActionEvent(const Game::Interaction::Actors::IActor::ActionEvent& actionEvent);

    engine::Ref<Game::Interaction::Actors::Actor> _actor;
    engine::Ref<Game::Interaction::Actors::Actions::ActionConfig> _actionConfig;
    Game::Interaction::Actors::Actions::ActionStatus _status =
        Game::Interaction::Actors::Actions::ActionStatus::PreStart;
    engine::Ref<Config::GameEventConfig> _gameEventConfig;
    std::shared_ptr<Service::Interfaces::IGameEventService> _gameEventService;

    engine::Subscription subscription_;  // to the actor OnEnable subscribed to
};

}  // namespace Tamblin::GameEvents::Components
