/*
 * Follows a chain of holds: from the target to its capturer, to that capturer's actor, and on to
 * the holder's own ICapturable. Any broken link refuses the action before the final conditions are
 * weighed. Those conditions combine the goer's ability to perform the goto action with the state
 * of both holds.
 */
#include "interaction/preconditions/steal_from_captured_character_precondition_evaluator.h"

#include "core/util/g_debug.h"
#include "core/util/serialized_reference.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/preconditions/precondition_lookups.h"

namespace Game::Interaction::Preconditions {

using Core::Util::GDebug::GDebug;

bool StealFromCapturedCharacterPreconditionEvaluator::EvaluateInternal(
    const ActionInfoPtr& actionInfo) {
    Actors::IActor* goer = nullptr;
    Actors::IActor* target = nullptr;
    if (!Lookups::FindByAlias(*actionInfo, _goerAlias, "_goerAlias", goer) ||
        !Lookups::FindByAlias(*actionInfo, _targetableAlias, "_targetableAlias", target))
        return false;
    auto* targetCapturable = target->GetPerformer<Performers::ICapturable>();
    if (!targetCapturable) {
        GDebug::LogError("Unable to locate: ICapturable from targetableActor");
        return false;
    }
    // A free target is an ordinary refusal and is not logged, unlike a missing performer.
    if (!targetCapturable->IsBeingCaptured()) return false;
    Performers::ICapturer* targetCapturer = targetCapturable->Capturer();
    Actors::IActor* holder = targetCapturer ? targetCapturer->Actor() : nullptr;
    auto* holderCapturable = holder ? holder->GetPerformer<Performers::ICapturable>() : nullptr;
    // A missing capturer, a missing holder actor and a holder without ICapturable all end here, so
    // the code below can dereference targetCapturer and holder.
    if (!holderCapturable) {
        GDebug::LogError("Unable to locate: ICapturable from characterToStealFrom");
        return false;
    }
    // Every condition is evaluated: the goer's check may log on its own.
    const bool canGo = goer->CanPerformAction(_gotoAction ? _gotoAction->Id() : "", actionInfo);
    // Compared by name, so a hero cannot steal from itself.
    const bool notHolder = holder->Name() != goer->Name();
    const bool targetHeld = targetCapturable->IsBeingCaptured();
    const bool holderHeld = holderCapturable->IsBeingCaptured();
    const bool holding = targetCapturer->IsCapturing(target->Name());
    // With a tied hero holding a key, another hero who can walk there passes; if the first hero is
    // not held, holderHeld alone turns the result false.
    return canGo && notHolder && targetHeld && holderHeld && holding;
}

ENGINE_REGISTER(
    StealFromCapturedCharacterPreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
    "Game.Interaction.Preconditions.StealFromCapturedCharacterPreconditionEvaluator",
    t.Field("_gotoAction", &StealFromCapturedCharacterPreconditionEvaluator::_gotoAction);
    t.Field("_goerAlias", &StealFromCapturedCharacterPreconditionEvaluator::_goerAlias);
    t.Field("_targetableAlias", &StealFromCapturedCharacterPreconditionEvaluator::_targetableAlias);
    Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
