#pragma once
// Captures: every combination may run, and the capturer candidates are tried nearest to the
// affordance owner first.
#include "engine/core/object.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class CapturePreconditionEvaluator final : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(CapturePreconditionEvaluator)
public:
    // Sorts only a template holding the capturer role; equal distances come in no fixed order.
    void OrderActors(Actors::IActor* owner, const Affordances::ActorTemplate& actorTemplate,
                     std::vector<Actors::IActor*>& candidates) override;

    void SetCapturer(Actors::Roles::ActorRoleConfig* capturer) { _capturer = capturer; }

protected:
    bool EvaluateInternal(const ActionInfoPtr&) override { return true; }

private:
    engine::Ref<Actors::Roles::ActorRoleConfig> _capturer;
};

}  // namespace Game::Interaction::Preconditions
