/*
 * Raises events to the handler list inside a try and to the stream outside it, and registers the
 * bus together with the asset type that holds an event id.
 */
#include "core/events/game_event_service.h"

#include "core/events/game_event_config.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"

namespace Tamblin::GameEvents::Service {

void GameEventService::Raise(const GameEvent& gameEvent) {
    if (!OnGameEvent.Empty()) {
        try {
            OnGameEvent.Invoke(gameEvent);
        } catch (const std::exception& e) {
            // Only exceptions derived from std::exception end here; anything else thrown leaves
            // Raise before the stream gets the event.
            Core::Util::GDebug::GDebug::LogError(e.what());
        }
    }
    _onGameEventRx->OnNext(gameEvent);
}

ENGINE_REGISTER(GameEventService, void, "Tamblin.GameEvents.Service.GameEventService",
                t.Interface<Interfaces::IGameEventService>())

}  // namespace Tamblin::GameEvents::Service

namespace Tamblin::GameEvents::Config {
// The id is registered under the key "Id", not under the member's name.
ENGINE_REGISTER(GameEventConfig, Core::Config::ConfigBase,
                "Tamblin.GameEvents.Config.GameEventConfig", t.Field("Id", &GameEventConfig::id_))
}  // namespace Tamblin::GameEvents::Config
