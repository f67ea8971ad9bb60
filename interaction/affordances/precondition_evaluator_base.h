#pragma once
// Base of every precondition evaluator. An evaluator lives inside an affordance asset, so one
// object serves every actor that references the asset: the first injection fills its fields,
// later ones only count, and the last uninjection clears them again. Derived evaluators declare
// the fields to clear with Core::Di::InjectedFields::Inject (docs/di.md) and register as
// creatable plain structs, so content names them (docs/content.md).
#include <memory>
#include <vector>

#include "engine/core/type_info.h"
#include "interaction/affordances/i_precondition_evaluator.h"

namespace Game::Interaction::Affordances {

class PreconditionEvaluatorBase : public IPreconditionEvaluator {
    ENGINE_STRUCT(PreconditionEvaluatorBase)
public:
    using ActionInfoPtr = std::shared_ptr<Actors::Actions::Collections::ActionInfo>;

    // A container other than the current one fills the marked fields; every call counts one.
    void Inject(engine::DiContainer& container) override;
    // At a count of 0 or below the marked fields are cleared and the container forgotten (the
    // argument is not consulted); a failure there is logged.
    void Uninject(engine::DiContainer& container) override;
    // False for a context holding equal actors unless duplicates are allowed; else
    // EvaluateInternal.
    bool Evaluate(const ActionInfoPtr& actionInfo) override;

    int InjectionCount() const { return _injectionCount; }
    bool AllowDuplicatedActors() const { return _allowDuplicatedActors; }
    void SetAllowDuplicatedActors(bool allow) { _allowDuplicatedActors = allow; }

protected:
    virtual bool EvaluateInternal(const ActionInfoPtr& actionInfo) = 0;

private:
    int _injectionCount = 0;
    bool _allowDuplicatedActors = false;
    engine::DiContainer* _currentContainer = nullptr;
};

}  // namespace Game::Interaction::Affordances
