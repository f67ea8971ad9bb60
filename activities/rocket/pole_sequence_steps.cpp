/*
 * Holds stateless helpers for the pole add-ons; whatever they work on comes in as an argument, and
 * null systems are tolerated.
 */
#include "activities/rocket/pole_sequence_steps.h"

#include "activities/rocket/i_rocket_pulley_activity.h"
#include "core/util/g_debug.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/affordances/actor_utils.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_switch_system.h"

namespace Tamblin::Activities::Rocket {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::Collections::ActionInfo;

void PoleSequenceSteps::NotifyRocketPulley(
    ::Game::Levels::Internal::Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem*
        activitySwitch,
    IActor* actor) {
    if (!activitySwitch) return;
    // The cast doubles as the test for the activity's kind: with no current activity, or one of
    // another kind, it gives null and nobody is told.
    if (auto* pulley = dynamic_cast<IRocketPulleyActivity*>(activitySwitch->CurrentActivity()))
        pulley->OnCharacterPerformPoleAction(actor);
}

PoleSequenceSteps::IActor* PoleSequenceSteps::RetrieveActor(
    ::Game::Levels::Internal::Interfaces::ILevel* level, const std::string& name,
    const engine::Object* context) {
    IActor* actor = nullptr;
    // The pointer is tested as well as the result, so a lookup that succeeds with a null actor is
    // also logged as a failure.
    if (level && level->TryGetActor(name, actor) && actor) return actor;
    GDebug::LogError("Unable to retrieve IActor: " + name, context);
    return nullptr;
}

bool PoleSequenceSteps::TryFly(
    ::Game::Levels::Internal::Interfaces::ILevel* level,
    ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem*
        levelInteractionSystem,
    IActor* hero, const std::string& flyToActionId,
    const std::vector<::Game::Interaction::Affordances::ActionActorReference>& references) {
    std::shared_ptr<ActionInfo> context;
    if (level)
        ::Game::Interaction::Affordances::ActorUtils::TryCreateActionInfo(*level, references,
                                                                          context);
    // Without a level, or when none could be created, an empty context stands in, so the check
    // below gets a valid object and the hero's own conditions decide.
    if (!context) context = std::make_shared<ActionInfo>();
    if (!levelInteractionSystem || !hero || !hero->CanPerformAction(flyToActionId, context))
        return false;
    // Uses the same context that was just checked. True means that the request was made, not that
    // the hero has arrived.
    levelInteractionSystem->PerformActorAction(hero, flyToActionId, context);
    return true;
}

}  // namespace Tamblin::Activities::Rocket
