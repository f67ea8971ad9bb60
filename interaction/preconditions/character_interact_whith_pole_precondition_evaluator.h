#pragma once
// The pole: the hero must stand in a slot (held by a capturer with the slot tag) and hold the
// wheel, both at once; the pole only has to take part.
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class CharacterInteractWhithPolePreconditionEvaluator final
    : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(CharacterInteractWhithPolePreconditionEvaluator)
public:
    void OrderActors(Actors::IActor*, const Affordances::ActorTemplate&,
                     std::vector<Actors::IActor*>&) override {}
    void SetSlotTag(std::string tag) { _slotTag = std::move(tag); }
    void SetCharacterAlias(std::string alias) { _characterAlias = std::move(alias); }
    void SetWheelAlias(std::string alias) { _wheelAlias = std::move(alias); }
    void SetPoleAlias(std::string alias) { _poleAlias = std::move(alias); }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    std::string _slotTag;
    std::string _characterAlias;
    std::string _wheelAlias;
    std::string _poleAlias;
};

}  // namespace Game::Interaction::Preconditions
