/*
 * Carries out a hero's pull attempt as a one-step action. Init unpacks the endowment into a rocket
 * name and an event config, CanActivate uses the name to decide whether the action applies, and
 * Activate raises the event and reports the end within the same call. Nothing is left running
 * afterwards, so there is no Deactivate or clean-up of its own. The registrations at the end tie
 * the fields to their names and the endowment to this add-on.
 */
#include "activities/rocket/character_interact_with_rocket_addon.h"

#include <any>

#include "core/events/game_event.h"
#include "core/events/game_event_service.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/performers/performer_roles.h"

namespace Tamblin::Activities::Rocket {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Performers::ActionPerformerAddonBase;

void CharacterInteractWithRocketAddon::Init(
    ::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) {
    ActionPerformerAddonBase::Init(config);
    auto* own = dynamic_cast<CharacterInteractWithRocketAddonEndowment*>(config);
    // The cast also yields null for a null config, so both cases end here, and the message tells
    // them apart. The name and the event config then keep their earlier values.
    if (!own) {
        GDebug::LogError("Expected: CharacterInteractWithRocketAddonEndowment. Got: " +
                             (config ? config->GetType().name : std::string("null")),
                         this);
        return;
    }
    Init(own->ActorRocketName, own->PullAttemptGameEvent.get());
}

void CharacterInteractWithRocketAddon::Init(
    std::string actorRocketName,
    ::Tamblin::GameEvents::Config::GameEventConfig* pullAttemptGameEvent) {
    _actorRocketName = std::move(actorRocketName);
    _pullAttemptGameEvent = pullAttemptGameEvent;
}

bool CharacterInteractWithRocketAddon::CanActivate(const ActionInfoPtr& actionInfo) {
    ::Game::Interaction::Actors::IActor* rocket = nullptr;
    // Only the presence of the actor counts, so the pointer found is dropped. A null actionInfo
    // gives false.
    return actionInfo && actionInfo->TryGetActorByName(_actorRocketName, rocket);
}

void CharacterInteractWithRocketAddon::Activate(const ActionInfoPtr& actionInfo) {
    // A repeated call while active must not raise the event a second time.
    if (_isActive) return;
    ActionPerformerAddonBase::Activate(actionInfo);
    // The service is injected as optional and the event config may be unset. Without either one
    // the pull is simply not announced.
    if (_gameEventService && _pullAttemptGameEvent)
        _gameEventService->Raise(::Tamblin::GameEvents::GameEvent(
            static_cast<engine::Object*>(this), _pullAttemptGameEvent->Id()));
    // Stands outside the condition above, so an activation that announced nothing still ends. It
    // comes after Raise, so the event goes out before the finish is reported.
    RaiseAddonFinished();
}

ENGINE_REGISTER(CharacterInteractWithRocketAddonEndowment,
                ::Game::Interaction::Endowments::ActionPerformerAddonEndowment,
                "Tamblin.Activities.Rocket.CharacterInteractWithRocketAddonEndowment",
                t.Field("ActorRocketName",
                        &CharacterInteractWithRocketAddonEndowment::ActorRocketName);
                t.Field("PullAttemptGameEvent",
                        &CharacterInteractWithRocketAddonEndowment::PullAttemptGameEvent))

ENGINE_REGISTER(
    CharacterInteractWithRocketAddon, ::Game::Interaction::Performers::ActionPerformerAddonBase,
    "Tamblin.Activities.Rocket.CharacterInteractWithRocketAddon",
    t.Field("_actorRocketName", &CharacterInteractWithRocketAddon::_actorRocketName);
    t.Field("_pullAttemptGameEvent", &CharacterInteractWithRocketAddon::_pullAttemptGameEvent);
    t.InjectOptional("_gameEventService", &CharacterInteractWithRocketAddon::_gameEventService))

ENDOWMENT_PERFORMER_ADDON_ROW(CharacterInteractWithRocketAddonEndowment,
                              ::Game::Interaction::Performers::IInteractor,
                              CharacterInteractWithRocketAddon)
}  // namespace Tamblin::Activities::Rocket
