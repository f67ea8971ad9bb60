#pragma once
// The evaluator of affordances without preconditions: every combination may run.
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class NullPreconditionEvaluator final : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(NullPreconditionEvaluator)
public:
    void OrderActors(Actors::IActor*, const Affordances::ActorTemplate&,
                     std::vector<Actors::IActor*>&) override {}

protected:
    bool EvaluateInternal(const ActionInfoPtr&) override { return true; }
};

}  // namespace Game::Interaction::Preconditions
