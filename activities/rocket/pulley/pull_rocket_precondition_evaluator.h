#pragma once
// Holds only while a hero stands in a pull slot holding the rope: the slot captures the hero and
// the hero captures the rope. The pole and the rocket only have to be in the context.
#include <string>
#include <vector>

#include "interaction/affordances/precondition_evaluator_base.h"

namespace Tamblin::Activities::Rocket {

class PullRocketPreconditionEvaluator final
    : public ::Game::Interaction::Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(PullRocketPreconditionEvaluator)
public:
    void OrderActors(::Game::Interaction::Actors::IActor*,
                     const ::Game::Interaction::Affordances::ActorTemplate&,
                     std::vector<::Game::Interaction::Actors::IActor*>&) override {}

    struct Aliases {
        std::string pole, pullSlots, character, rope, rocket;
    };
    void SetAliases(const Aliases& aliases);

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    std::string _aliasPole;
    std::string _aliasPullSlots;
    std::string _aliasCharacter;
    std::string _aliasRope;
    std::string _aliasRocket;
};

}  // namespace Tamblin::Activities::Rocket
