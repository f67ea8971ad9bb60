/*
 * Resolves the capturable by alias and leaves the verdict to the shared IsHeldByTagged. An alias
 * that names no actor is a logged refusal, while an actor found without ICapturable makes
 * RequirePerformer throw.
 */
#include "interaction/preconditions/interact_while_being_captured_by_tag_precondition_evaluator.h"

#include "core/util/serialized_reference.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/preconditions/precondition_lookups.h"

namespace Game::Interaction::Preconditions {

bool InteractWhileBeingCapturedByTagPreconditionEvaluator::EvaluateInternal(
    const ActionInfoPtr& actionInfo) {
    Actors::IActor* capturable = nullptr;
    if (!Lookups::FindByAlias(*actionInfo, _capturableAlias, "_capturableAlias", capturable))
        return false;
    // RequirePerformer returns a reference or throws, so the pointer passed on is not null; false
    // then means free, no holder actor, or a holder lacking the tag.
    return Lookups::IsHeldByTagged(
        &Lookups::RequirePerformer<Performers::ICapturable>(*capturable, "ICapturable"),
        _capturerTag);
}

ENGINE_REGISTER(
    InteractWhileBeingCapturedByTagPreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
    "Game.Interaction.Preconditions.InteractWhileBeingCapturedByTagPreconditionEvaluator",
    t.Field("_capturableAlias",
            &InteractWhileBeingCapturedByTagPreconditionEvaluator::_capturableAlias);
    t.Field("_capturerTag", &InteractWhileBeingCapturedByTagPreconditionEvaluator::_capturerTag);
    Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
