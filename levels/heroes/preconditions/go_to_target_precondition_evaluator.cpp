/*
 * Decides whether one actor may walk to another. Both aliases must resolve to actors in the action
 * info, the target must not be in the middle of a capture, and the goer's name must be the party
 * leader's. The checks run in that order and the first failure answers false, but only an
 * unresolved alias is logged.
 */
#include "levels/heroes/preconditions/go_to_target_precondition_evaluator.h"

#include <fmt/format.h>

#include "core/di/injected_fields.h"
#include "core/util/g_debug.h"
#include "core/util/serialized_reference.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"

namespace Game::Levels::Heroes::Preconditions {

using Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::IActor;

bool GoToTargetPreconditionEvaluator::EvaluateInternal(const ActionInfoPtr& actionInfo) {
    IActor* target = nullptr;
    IActor* goer = nullptr;
    // The pairs hold pointers to the locals, so one loop fills both, and after it target and goer
    // are non-null, as the code below needs. The target comes first: if both are missing, only its
    // alias is logged.
    for (auto [alias, actor] :
         {std::pair{&_targettedAlias, &target}, std::pair{&_goerAlias, &goer}}) {
        if (actionInfo->TryGetActorByAlias(*alias, *actor) && *actor) continue;
        GDebug::LogError(fmt::format("Unable to locate {0} in {1}: {2}", *alias, "actionInfo",
                                     actionInfo->ToString()));
        return false;
    }
    // A target with no ICapturable performer cannot be held, so it passes.
    auto* held = target->GetPerformer<::Game::Interaction::Performers::ICapturable>();
    if (held && held->IsBeingCaptured()) return false;
    // Without a party system nobody counts as leader and the answer is false.
    return _characterPartySystem && _characterPartySystem->IsPartyLeader(goer->Name());
}

ENGINE_REGISTER(
    GoToTargetPreconditionEvaluator, ::Game::Interaction::Affordances::PreconditionEvaluatorBase,
    "Game.Levels.Heroes.Preconditions.GoToTargetPreconditionEvaluator",
    t.Field("_targettedAlias", &GoToTargetPreconditionEvaluator::_targettedAlias);
    t.Field("_goerAlias", &GoToTargetPreconditionEvaluator::_goerAlias);
    Core::Di::InjectedFields::Inject(t, "_characterPartySystem",
                                     &GoToTargetPreconditionEvaluator::_characterPartySystem);
    Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Levels::Heroes::Preconditions
