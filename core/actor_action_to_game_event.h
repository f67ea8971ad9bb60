#pragma once
// Turns one action status of one actor into a game event. The actor and the action asset are
// held by their base types and used through IActor and IIdentifiable: the core library knows
// the interaction layer's interfaces only, never its classes.
#include <memory>

#include "core/component_base.h"
#include "core/config_base.h"
#include "core/game_event_config.h"
#include "core/game_event_service.h"
#include "interaction/actors/i_actor.h"

namespace Tamblin::GameEvents::Components {

class ActorActionToGameEvent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(ActorActionToGameEvent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Subscribes to the actor's action events while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleActionEvent(const Game::Interaction::Actors::IActor::ActionEvent& actionEvent);
    Game::Interaction::Actors::IActor* WatchedActor() const;

    engine::Ref<engine::Component> _actor;            // an Actor
    engine::Ref<Core::Config::ConfigBase> _actionConfig;  // an ActionConfig
    Game::Interaction::Actors::Actions::ActionStatus _status = Game::Interaction::Actors::Actions::ActionStatus::PreStart;
    engine::Ref<Config::GameEventConfig> _gameEventConfig;
    std::shared_ptr<Service::Interfaces::IGameEventService> _gameEventService;

    engine::Ref<engine::Component> subscribed_;  // the actor OnEnable subscribed to
};

}  // namespace Tamblin::GameEvents::Components
