/*
 * Declares a precondition set up with two aliases, one for the actor walked to and one for the
 * actor that walks. They are stored as names and looked up afresh in the action info at each
 * evaluation.
 */
#pragma once
// Go-to: only the party leader answers, and nobody walks to a thing that is being held.
#include <memory>
#include <string>

#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Game::Levels::Heroes::Preconditions {

class GoToTargetPreconditionEvaluator final
    : public ::Game::Interaction::Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(GoToTargetPreconditionEvaluator)
public:
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    // Does nothing on purpose of ordering: the actor list keeps the order it arrived in.
    void OrderActors(::Game::Interaction::Actors::IActor*,
                     const ::Game::Interaction::Affordances::ActorTemplate&,
                     std::vector<::Game::Interaction::Actors::IActor*>&) override {}

    void SetTargettedAlias(std::string alias) { _targettedAlias = std::move(alias); }
    void SetGoerAlias(std::string alias) { _goerAlias = std::move(alias); }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    // Each alias has to match an actor in the action info, otherwise the evaluation is false.
    std::string _targettedAlias;
    std::string _goerAlias;
    std::shared_ptr<ICharacterPartySystem> _characterPartySystem;
};

}  // namespace Game::Levels::Heroes::Preconditions
