/*
 * Resolves both actors by alias, then asks the capturer whether it holds the capturable. A missing
 * alias is a logged refusal, but a capturer found without ICapturer throws.
 */
#include "interaction/preconditions/interact_while_capturing_precondition_evaluator.h"

#include "core/util/serialized_reference.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/preconditions/precondition_lookups.h"

namespace Game::Interaction::Preconditions {

bool InteractWhileCapturingPreconditionEvaluator::EvaluateInternal(
    const ActionInfoPtr& actionInfo) {
    Actors::IActor* capturer = nullptr;
    Actors::IActor* capturable = nullptr;
    // The test stops at the first miss, so one evaluation logs at most one alias, the capturer's
    // before the capturable's.
    if (!Lookups::FindByAlias(*actionInfo, _capturerAlias, "_capturerAlias", capturer) ||
        !Lookups::FindByAlias(*actionInfo, _capturableAlias, "_capturableAlias", capturable))
        return false;
    // The hold is matched by the capturable's name, and the question goes to the capturer alone,
    // so the capturable needs no ICapturable for this check.
    return Lookups::RequirePerformer<Performers::ICapturer>(*capturer, "ICapturer")
        .IsCapturing(capturable->Name());
}

ENGINE_REGISTER(InteractWhileCapturingPreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
                "Game.Interaction.Preconditions.InteractWhileCapturingPreconditionEvaluator",
                t.Field("_capturerAlias",
                        &InteractWhileCapturingPreconditionEvaluator::_capturerAlias);
                t.Field("_capturableAlias",
                        &InteractWhileCapturingPreconditionEvaluator::_capturableAlias);
                Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
