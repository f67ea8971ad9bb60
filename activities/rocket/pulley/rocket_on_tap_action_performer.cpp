/*
 * Runs a tap as one synchronous action, refused while another is in progress, and reports it
 * finished whether or not a game event could be raised.
 */
#include "activities/rocket/pulley/rocket_on_tap_action_performer.h"

#include "core/events/game_event.h"
#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/action_status.h"

namespace Tamblin::Activities::Rocket {

using Game::Interaction::Actors::Actions::ActionStatus;

bool RocketOnTapActionPerformer::CanPerform(const ActionInfoPtr&) {
    return !IsPerforming();
}

void RocketOnTapActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    RaiseActionEvent(ActionStatus::Started);
    // Either the service or the config may be null; the tap then raises no game event, yet Started
    // and Finished still go out as a pair.
    if (_gameEventService && _rocketPullGameEvent)
        _gameEventService->Raise(GameEvents::GameEvent(Actor(), _rocketPullGameEvent->Id()));
    RaiseActionEvent(ActionStatus::Finished);
}

void RocketOnTapActionPerformer::SetGameEvent(GameEvents::Config::GameEventConfig* gameEvent) {
    _rocketPullGameEvent = gameEvent;
}

using R = RocketOnTapActionPerformer;
// The optional injection matches the null test in PerformAction, so the performer also works
// without an event service.
ENGINE_REGISTER(RocketOnTapActionPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "Tamblin.Activities.Rocket.RocketOnTapActionPerformer",
                t.Field("_rocketPullGameEvent", &R::_rocketPullGameEvent);
                t.InjectOptional("_gameEventService", &R::_gameEventService))

}  // namespace Tamblin::Activities::Rocket
