#pragma once
// Calls a designer-configured callback list whenever the bus raises one event id.
#include <memory>

#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "core/views/component_base.h"
#include "engine/events/persistent_call_list.h"
#include "engine/events/subscription.h"

namespace Tamblin::GameEvents::Service {

class OnGameEventInvoker : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(OnGameEventInvoker, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Targets designers can pick in callback lists.
    void TestEvent();
    void TestEvent2(float number);

private:
    void HandleGameEvent(const GameEvent& gameEvent);

    std::shared_ptr<Interfaces::IGameEventService> _gameEventService;
    engine::Ref<Config::GameEventConfig> _gameEvent;
    engine::PersistentCallList _methodToCall;

    engine::Subscription subscription_;  // to the bus, while enabled
};

}  // namespace Tamblin::GameEvents::Service
