/*
 * Registers the evaluator under its type name, with no fields because it has nothing to configure.
 */
#include "interaction/preconditions/null_precondition_evaluator.h"

#include "core/util/serialized_reference.h"

namespace Game::Interaction::Preconditions {

ENGINE_REGISTER(NullPreconditionEvaluator, Affordances::PreconditionEvaluatorBase,
                "Game.Interaction.Preconditions.NullPreconditionEvaluator",
                Core::Util::SerializedReference::Creatable(t))

}  // namespace Game::Interaction::Preconditions
