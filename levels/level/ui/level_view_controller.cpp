/*
 * Connects the view's click stream to the end of the game, and listens to game events while
 * active. Initialize sets up both subscriptions; PrepareDeactivate drops the game event one.
 */
#include "levels/level/ui/level_view_controller.h"

#include "core/services/game_starter.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"

namespace Game::Levels::Internal::UI::Controller {

using Tamblin::GameEvents::Service::Interfaces::IGameEventService;

void LevelViewController::Initialize() {
    // Init comes before the stream is asked for, since the view has none until then.
    Views::LevelView* view = View();
    view->Init();
    if (auto clicks = view->OnHomeButtonClicked()) {
        // The lambda captures this, so the subscription is tied to the controller's lifetime.
        Core::UI::ViewControllerExtensions::AddTo(
            clicks->Subscribe([this](engine::rx::Unit) { GoToHome(); }), *this);
    }
    if (_gameEventService)
        gameEventSubscription_ = engine::Subscribe(
            _gameEventService, &IGameEventService::AddOnGameEvent,
            &IGameEventService::RemoveOnGameEvent,
            IGameEventService::OnGameEventDelegate(this, &LevelViewController::OnGameEvent));
}

void LevelViewController::PrepareDeactivate() {
    ViewControllerOf::PrepareDeactivate();
    // The delegate points at this controller, so it must not stay registered once the controller
    // is put away.
    gameEventSubscription_.Reset();
}

void LevelViewController::GoToHome() {
    if (homeRequested_) return;
    // Set before EndGame, so a click arriving while the game is ending is already refused.
    homeRequested_ = true;
    if (_gameStarter) _gameStarter->EndGame();
}

void LevelViewController::OnGameEvent(const Tamblin::GameEvents::GameEvent&) {}

ENGINE_REGISTER(LevelViewController, Core::UI::ViewControllerOf<Views::LevelView>,
                "Game.Levels.Internal.UI.Controller.LevelViewController",
                t.Inject("_gameEventService", &LevelViewController::_gameEventService);
                t.Inject("_gameStarter", &LevelViewController::_gameStarter))

}  // namespace Game::Levels::Internal::UI::Controller
