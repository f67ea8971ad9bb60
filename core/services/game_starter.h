#pragma once
// The game scene's start component: raises the scene's initialised event each time it is
// enabled, and ends the game scene by popping the navigation stack.
#include <memory>

#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "core/views/component_base.h"

namespace Game::GameInternal::Controller {

class GameStarter : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(GameStarter, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // An exception while raising is logged as an error.
    void OnEnable() override;
    // Pops the registered INavigationService's top step, which leaves the game scene.
    void EndGame();

private:
    std::shared_ptr<Tamblin::GameEvents::Service::Interfaces::IGameEventService> _gameEventService;
    engine::Ref<Tamblin::GameEvents::Config::GameEventConfig> _initilizedEvent;
};

}  // namespace Game::GameInternal::Controller
