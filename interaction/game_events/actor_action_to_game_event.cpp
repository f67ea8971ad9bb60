/*
 * Forwards a chosen action and status of one actor to the game event service as a configured game
 * event. Enabling subscribes HandleActionEvent to the actor's action events. The handler compares
 * each event with the configured action id and status, and hands a match to the injected service
 * together with the actor. Disabling resets the subscription, which ends the forwarding.
 */
#include "interaction/game_events/actor_action_to_game_event.h"

#include <stdexcept>
#include <string>

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"

namespace Tamblin::GameEvents::Components {

using Game::Interaction::Actors::IActor;

void ActorActionToGameEvent::OnEnable() {
    if (!_actor) throw std::logic_error("ActorActionToGameEvent: no actor is set.");
    using Game::Interaction::Actors::Actor;
    subscription_ = engine::Subscribe(
        _actor.get(), &Actor::AddOnActionEvent, &Actor::RemoveOnActionEvent,
        IActor::ActionEventDelegate(this, &ActorActionToGameEvent::HandleActionEvent));
}

void ActorActionToGameEvent::OnDisable() {
    subscription_.Reset();
}

void ActorActionToGameEvent::HandleActionEvent(const IActor::ActionEvent& actionEvent) {
    // A component without an action config matches nothing and stays silent. Otherwise the id and
    // the status must both be equal.
    if (!_actionConfig || actionEvent.ActionId != _actionConfig->Id() ||
        actionEvent.Status != _status)
        return;
    // Tested only after a match, so a missing service or event config shows at the first matching
    // action, not when the component is enabled.
    if (!_gameEventService || !_gameEventConfig)
        throw std::logic_error("ActorActionToGameEvent: no game event service or event to raise.");
    _gameEventService->Raise(GameEvent(static_cast<IActor*>(_actor.get()), _gameEventConfig->Id()));
}

ENGINE_REGISTER(ActorActionToGameEvent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.GameEvents.Components.ActorActionToGameEvent",
                t.Field("_actor", &ActorActionToGameEvent::_actor);
                t.Field("_actionConfig", &ActorActionToGameEvent::_actionConfig);
                t.Field("_status", &ActorActionToGameEvent::_status);
                t.Field("_gameEventConfig", &ActorActionToGameEvent::_gameEventConfig);
                t.Inject("_gameEventService", &ActorActionToGameEvent::_gameEventService))

}  // namespace Tamblin::GameEvents::Components
