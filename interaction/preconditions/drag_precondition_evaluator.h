#pragma once
// Drags: a held object is taken from its holder only by a dragger of strictly higher priority,
// so an admitted drag never meets a drag performer that refuses it.
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class DragPreconditionEvaluator final : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(DragPreconditionEvaluator)
public:
    void OrderActors(Actors::IActor*, const Affordances::ActorTemplate&,
                     std::vector<Actors::IActor*>&) override {}
    void SetDragger(Actors::Roles::ActorRoleConfig* role) { _dragger = role; }
    void SetDraggable(Actors::Roles::ActorRoleConfig* role) { _draggable = role; }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    engine::Ref<Actors::Roles::ActorRoleConfig> _dragger;
    engine::Ref<Actors::Roles::ActorRoleConfig> _draggable;
};

}  // namespace Game::Interaction::Preconditions
