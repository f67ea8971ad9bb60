#pragma once
// The Home button's controller: a click ends the game scene. After the first click later ones
// are ignored, so the navigation stack is popped once however often the child taps.
#include <memory>

#include "core/events/game_event_service.h"
#include "core/views/view_controller.h"
#include "engine/events/subscription.h"
#include "levels/level/ui/level_view.h"

namespace Game::GameInternal::Controller {
class GameStarter;
}

namespace Game::Levels::Internal::UI::Controller {

class LevelViewController : public Core::UI::ViewControllerOf<Views::LevelView> {
    ENGINE_OBJECT(LevelViewController, Core::UI::ViewControllerOf<Views::LevelView>)
public:
    // As a click.
    void GoToHome();

protected:
    void Initialize() override;
    void PrepareDeactivate() override;

private:
    void OnGameEvent(const Tamblin::GameEvents::GameEvent& gameEvent);

    std::shared_ptr<Tamblin::GameEvents::Service::Interfaces::IGameEventService> _gameEventService;
    engine::Ref<GameInternal::Controller::GameStarter> _gameStarter;
    bool homeRequested_ = false;
    engine::Subscription gameEventSubscription_;
};

}  // namespace Game::Levels::Internal::UI::Controller
