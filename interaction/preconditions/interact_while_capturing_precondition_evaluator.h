/*
 * Two aliases are the whole configuration; evaluation reads them to find both sides of the hold
 * and keeps no state between calls.
 */
#pragma once
// An interaction that needs the capturer to hold the capturable.
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class InteractWhileCapturingPreconditionEvaluator final
    : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(InteractWhileCapturingPreconditionEvaluator)
public:
    // Does nothing, so candidates stay in the order they were given.
    void OrderActors(Actors::IActor*, const Affordances::ActorTemplate&,
                     std::vector<Actors::IActor*>&) override {}
    void SetCapturerAlias(std::string alias) { _capturerAlias = std::move(alias); }
    void SetCapturableAlias(std::string alias) { _capturableAlias = std::move(alias); }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    // The actor found under this alias must carry ICapturer, or evaluation throws instead of
    // returning false.
    std::string _capturerAlias;
    std::string _capturableAlias;
};

}  // namespace Game::Interaction::Preconditions
