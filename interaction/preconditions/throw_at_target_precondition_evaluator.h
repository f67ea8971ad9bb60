/*
 * Configured by two roles rather than aliases, through the setters or the registered fields;
 * evaluation reads them and changes neither.
 */
#pragma once
// Throws: offered only while the thrower holds the throwable.
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class ThrowAtTargetPreconditionEvaluator final : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(ThrowAtTargetPreconditionEvaluator)
public:
    // Does nothing, so the candidate order is left as given.
    void OrderActors(Actors::IActor*, const Affordances::ActorTemplate&,
                     std::vector<Actors::IActor*>&) override {}
    void SetThrower(Actors::Roles::ActorRoleConfig* role) { _thrower = role; }
    void SetThrowable(Actors::Roles::ActorRoleConfig* role) { _throwable = role; }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    // A role left null makes FindByRole fail, so an evaluator that is not configured refuses each
    // throw and logs it.
    engine::Ref<Actors::Roles::ActorRoleConfig> _thrower;
    engine::Ref<Actors::Roles::ActorRoleConfig> _throwable;
};

}  // namespace Game::Interaction::Preconditions
