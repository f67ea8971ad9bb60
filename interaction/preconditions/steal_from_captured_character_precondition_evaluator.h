#pragma once
// The rope: a hero may take a held thing from another hero only while that hero is itself held,
// the goer is not the holder, and the goer can walk there.
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class StealFromCapturedCharacterPreconditionEvaluator final
    : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(StealFromCapturedCharacterPreconditionEvaluator)
public:
    void OrderActors(Actors::IActor*, const Affordances::ActorTemplate&,
                     std::vector<Actors::IActor*>&) override {}
    void SetGotoAction(Actors::Actions::ActionConfig* action) { _gotoAction = action; }
    void SetGoerAlias(std::string alias) { _goerAlias = std::move(alias); }
    void SetTargetableAlias(std::string alias) { _targetableAlias = std::move(alias); }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    engine::Ref<Actors::Actions::ActionConfig> _gotoAction;
    std::string _goerAlias;
    std::string _targetableAlias;
};

}  // namespace Game::Interaction::Preconditions
