/*
 * Finds thrower and throwable by role, then lets the thrower's ICapturer decide. A missing role is
 * a logged refusal; a thrower without ICapturer throws.
 */
#include "interaction/preconditions/throw_at_target_precondition_evaluator.h"

#include "core/util/serialized_reference.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/preconditions/precondition_lookups.h"

namespace Game::Interaction::Preconditions {

bool ThrowAtTargetPreconditionEvaluator::EvaluateInternal(const ActionInfoPtr& actionInfo) {
    Actors::IActor* thrower = nullptr;
    Actors::IActor* throwable = nullptr;
    // The thrower is resolved first, and a miss there skips the second lookup and its log line.
    if (!Lookups::FindByRole(*actionInfo, _thrower.get(), thrower) ||
        !Lookups::FindByRole(*actionInfo, _throwable.get(), throwable))
        return false;
    // Only the present hold matters here: the target of the throw is not looked up, and the
    // throwable is matched by name.
    return Lookups::RequirePerformer<Performers::ICapturer>(*thrower, "ICapturer")
        .IsCapturing(throwable->Name());
}

ENGINE_REGISTER(ThrowAtTargetPreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
                "Game.Interaction.Preconditions.ThrowAtTargetPreconditionEvaluator",
                t.Field("_thrower", &ThrowAtTargetPreconditionEvaluator::_thrower);
                t.Field("_throwable", &ThrowAtTargetPreconditionEvaluator::_throwable);
                Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
