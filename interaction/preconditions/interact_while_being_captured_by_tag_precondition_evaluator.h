/*
 * Configured by two strings, through the setters or the registered fields; evaluation only reads
 * them, so nothing carries over from one call to the next.
 */
#pragma once
// An interaction that needs the capturable held by a capturer carrying a tag.
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/precondition_evaluator_base.h"

namespace Game::Interaction::Preconditions {

class InteractWhileBeingCapturedByTagPreconditionEvaluator final
    : public Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(InteractWhileBeingCapturedByTagPreconditionEvaluator)
public:
    // Left empty on purpose of the contract: the candidate list keeps the order it came in.
    void OrderActors(Actors::IActor*, const Affordances::ActorTemplate&,
                     std::vector<Actors::IActor*>&) override {}
    void SetCapturableAlias(std::string alias) { _capturableAlias = std::move(alias); }
    void SetCapturerTag(std::string tag) { _capturerTag = std::move(tag); }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;

private:
    // Looked up among the aliases of the action's context; if it names no actor there, evaluation
    // refuses.
    std::string _capturableAlias;
    std::string _capturerTag;
};

}  // namespace Game::Interaction::Preconditions
