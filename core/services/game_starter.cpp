#include "core/services/game_starter.h"

#include <stdexcept>

#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"

namespace Game::GameInternal::Controller {

void GameStarter::OnEnable() {
    try {
        if (!_gameEventService)
            throw std::logic_error("GameStarter: no game event service was injected.");
        if (!_initilizedEvent) throw std::logic_error("GameStarter: no initialised event is set.");
        _gameEventService->Raise(Tamblin::GameEvents::GameEvent(this, _initilizedEvent->Id()));
    } catch (const std::exception& e) {
        Core::Util::GDebug::GDebug::LogError(engine::DescribeException(e));
    }
}

void GameStarter::EndGame() {
    // A missing service is already reported by the container's warning.
    if (auto* navigation =
            Quillmoth::Core::ServiceContainer::GetService<Tamblin::UI::INavigationService>())
        navigation->PopNavigationCommand();
}

ENGINE_REGISTER(GameStarter, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.GameInternal.Controller.GameStarter",
                t.Field("_initilizedEvent", &GameStarter::_initilizedEvent);
                t.Inject("_gameEventService", &GameStarter::_gameEventService);
                t.Method("EndGame", &GameStarter::EndGame))

}  // namespace Game::GameInternal::Controller
