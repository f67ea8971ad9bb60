/*
 * Sorts the candidates in place by their distance to the owner and never drops one. Without a
 * capturer role, or for a template that lacks it, the order stays as it came.
 */
#include "interaction/preconditions/capture_precondition_evaluator.h"

#include <algorithm>

#include "core/util/serialized_reference.h"
#include "engine/scene/transform.h"
#include "interaction/actors/i_actor.h"
#include "interaction/affordances/actor_template.h"

namespace Game::Interaction::Preconditions {

namespace {
float SqrDistance(Actors::IActor* a, Actors::IActor* b) {
    auto* ta = a ? a->Transform() : nullptr;
    auto* tb = b ? b->Transform() : nullptr;
    // A missing transform counts as distance zero, so such a candidate sorts to the front; if the
    // owner has none, all candidates compare equal.
    if (!ta || !tb) return 0.0f;
    // Squared distances sort the same way and save the root: 2 and 3 compare as 4 and 9.
    return (ta->position() - tb->position()).sqrMagnitude();
}
}  // namespace

void CapturePreconditionEvaluator::OrderActors(Actors::IActor* owner,
                                               const Affordances::ActorTemplate& actorTemplate,
                                               std::vector<Actors::IActor*>& candidates) {
    if (!_capturer) return;
    // Roles match by id, not by pointer, and empty entries are skipped.
    const bool holdsCapturer =
        std::any_of(actorTemplate.Roles.begin(), actorTemplate.Roles.end(),
                    [&](const auto& role) { return role && role->Id() == _capturer->Id(); });
    if (!holdsCapturer) return;
    std::sort(candidates.begin(), candidates.end(), [&](Actors::IActor* a, Actors::IActor* b) {
        return SqrDistance(owner, a) < SqrDistance(owner, b);
    });
}

ENGINE_REGISTER(CapturePreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
                "Game.Interaction.Preconditions.CapturePreconditionEvaluator",
                t.Field("_capturer", &CapturePreconditionEvaluator::_capturer);
                Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
