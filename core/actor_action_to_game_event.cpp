#include "core/actor_action_to_game_event.h"

#include <stdexcept>
#include <string>

#include "core/identifiable.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"

namespace Tamblin::GameEvents::Components {

using Game::Interaction::Actors::IActor;
using Quillmoth::Core::Delegate;

IActor* ActorActionToGameEvent::WatchedActor() const {
    return dynamic_cast<IActor*>(_actor.get());
}

void ActorActionToGameEvent::OnEnable() {
    auto* actor = WatchedActor();
    if (!actor) throw std::logic_error("ActorActionToGameEvent: no actor is set.");
    actor->AddOnActionEvent(IActor::ActionEventDelegate(this, &ActorActionToGameEvent::HandleActionEvent));
    subscribed_ = _actor;
}

void ActorActionToGameEvent::OnDisable() {
    if (auto* actor = dynamic_cast<IActor*>(subscribed_.get()))
        actor->RemoveOnActionEvent(IActor::ActionEventDelegate(this, &ActorActionToGameEvent::HandleActionEvent));
    subscribed_.reset();
}

void ActorActionToGameEvent::HandleActionEvent(const IActor::ActionEvent& actionEvent) {
    auto* action = dynamic_cast<const Core::Interfaces::IIdentifiable<std::string>*>(_actionConfig.get());
    if (!action || actionEvent.ActionId != action->Id() || actionEvent.Status != _status) return;
    if (!_gameEventService || !_gameEventConfig)
        throw std::logic_error("ActorActionToGameEvent: no game event service or event to raise.");
    _gameEventService->Raise(GameEvent(WatchedActor(), _gameEventConfig->Id()));
}

ENGINE_REGISTER(ActorActionToGameEvent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.GameEvents.Components.ActorActionToGameEvent",
                t.Field("_actor", &ActorActionToGameEvent::_actor);
                t.Field("_actionConfig", &ActorActionToGameEvent::_actionConfig);
                t.Field("_status", &ActorActionToGameEvent::_status);
                t.Field("_gameEventConfig", &ActorActionToGameEvent::_gameEventConfig);
                t.Inject("_gameEventService", &ActorActionToGameEvent::_gameEventService))

}  // namespace Tamblin::GameEvents::Components
