/*
 * While enabled, this component listens to the event bus and runs its configured call list for
 * each event whose id equals that of its configured asset. The service must have been injected
 * before OnEnable, which subscribes; OnDisable ends the subscription. The event's sender and
 * argument are not handed to the call list.
 */
#include "core/events/on_game_event_invoker.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"

namespace Tamblin::GameEvents::Service {

using Quillmoth::Core::Delegate;

void OnGameEventInvoker::OnEnable() {
    if (!_gameEventService)
        throw std::logic_error("OnGameEventInvoker: no game event service was injected.");
    using Interfaces::IGameEventService;
    // The handler is an object plus a member function rather than a lambda, so a delegate built
    // again from the same pair compares equal and can be removed.
    subscription_ =
        engine::Subscribe(_gameEventService, &IGameEventService::AddOnGameEvent,
                          &IGameEventService::RemoveOnGameEvent,
                          Delegate<const GameEvent&>(this, &OnGameEventInvoker::HandleGameEvent));
}

void OnGameEventInvoker::OnDisable() {
    subscription_.Reset();
}

void OnGameEventInvoker::HandleGameEvent(const GameEvent& gameEvent) {
    auto* config = _gameEvent.get();
    // Without an assigned asset nothing matches, not even an event with an empty id.
    if (config && gameEvent.Id() == config->Id()) _methodToCall.Invoke();
}

void OnGameEventInvoker::TestEvent() {
    engine::Debug::Log("TEST");
}

// For 1.5 the logged line is "TEST with float 1.5".
void OnGameEventInvoker::TestEvent2(float number) {
    engine::Debug::Log(fmt::format("TEST with float {0}", number));
}

ENGINE_REGISTER(OnGameEventInvoker, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.GameEvents.Service.OnGameEventInvoker",
                t.Field("_gameEvent", &OnGameEventInvoker::_gameEvent);
                t.Field("_methodToCall", &OnGameEventInvoker::_methodToCall);
                t.Inject("_gameEventService", &OnGameEventInvoker::_gameEventService);
                t.Method("TestEvent", &OnGameEventInvoker::TestEvent);
                t.Method("TestEvent2", &OnGameEventInvoker::TestEvent2))

}  // namespace Tamblin::GameEvents::Service
