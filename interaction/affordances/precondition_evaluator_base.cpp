/*
 * Keeps an evaluator's injected fields in step with a count of injections: a new container fills
 * them, and the count falling to zero clears them. Evaluate puts the duplicate-actor rule in front
 * of the derived class's own check.
 */
#include "interaction/affordances/precondition_evaluator_base.h"

#include <exception>

#include "core/di/injected_fields.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"

namespace Game::Interaction::Affordances {

void PreconditionEvaluatorBase::Inject(engine::DiContainer& container) {
    // Compared by address: three calls with one container fill the fields once and leave the count
    // at 3. If filling throws, neither the pointer nor the count has changed.
    if (&container != _currentContainer) {
        container.Inject(*this);
        _currentContainer = &container;
    }
    ++_injectionCount;
}

void PreconditionEvaluatorBase::Uninject(engine::DiContainer&) {
    --_injectionCount;
    if (_injectionCount > 0) return;
    try {
        Core::Di::InjectedFields::Clear(*this);
    } catch (const std::exception& e) {
        Core::Util::GDebug::GDebug::LogException(e);
    }
    // Done even when clearing failed, so the next Inject fills the fields again, from the same
    // container too.
    _currentContainer = nullptr;
}

bool PreconditionEvaluatorBase::Evaluate(const ActionInfoPtr& actionInfo) {
    if (actionInfo->ContainsDuplicateActors() && !_allowDuplicatedActors) return false;
    return EvaluateInternal(actionInfo);
}

ENGINE_REGISTER(PreconditionEvaluatorBase, void,
                "Game.Interaction.Affordances.PreconditionEvaluatorBase",
                t.Field("_allowDuplicatedActors",
                        &PreconditionEvaluatorBase::_allowDuplicatedActors);
                t.Interface<IPreconditionEvaluator>())

}  // namespace Game::Interaction::Affordances
