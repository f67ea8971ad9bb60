#pragma once
// Affordances built in code on top of the actor fixture: a resolver with a reschedulable-action
// list, tap and drag triggers, and an evaluator whose ordering and verdicts a test sets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/di/injected_fields.h"
#include "interaction/affordances/affordance.h"
#include "interaction/affordances/affordance_resolver_system.h"
#include "interaction/affordances/precondition_evaluator_base.h"
#include "interaction/affordances/reschedulable_actions_config.h"
#include "interaction/affordances/result_processor.h"
#include "tests/interaction/actor_fixture.h"

namespace InteractionTests {

// Records what the resolver asks; by default keeps the order and accepts every combination.
class TestEvaluator final : public Game::Interaction::Affordances::PreconditionEvaluatorBase {
    ENGINE_STRUCT(TestEvaluator)
public:
    using IActor = Game::Interaction::Actors::IActor;
    std::function<void(std::vector<IActor*>&)> order;
    std::function<bool(const ActionInfoPtr&)> verdict;
    std::vector<std::string> seen;  // each evaluated combination, names joined by ","
    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> injected;

    void OrderActors(IActor*, const Game::Interaction::Affordances::ActorTemplate&,
                     std::vector<IActor*>& candidates) override {
        if (order) order(candidates);
    }

protected:
    bool EvaluateInternal(const ActionInfoPtr& actionInfo) override;
};

class ResolverFixture : public ActorFixture {
public:
    using Affordance = Game::Interaction::Affordances::Affordance;
    using ActorTemplate = Game::Interaction::Affordances::ActorTemplate;
    using ActorAction = Game::Interaction::Affordances::ActorAction;
    using TriggerConfig = Game::Interaction::Affordances::TriggerConfig;

protected:
    ResolverFixture();

    TriggerConfig* Trigger(const std::string& id);
    // Template shorthands.
    static ActorTemplate Owner(std::string alias);
    static ActorTemplate Tagged(std::string alias, std::string tag);
    ActorAction Step(std::string alias, const std::string& actionId,
                     ActionStatus awaited = ActionStatus::Started);
    // A tap affordance with these templates and steps; the evaluator is a new TestEvaluator
    // unless one is given.
    Affordance* MakeAffordance(const std::string& id, std::vector<ActorTemplate> templates,
                               std::vector<ActorAction> steps,
                               std::shared_ptr<TestEvaluator> evaluator = nullptr);
    static TestEvaluator& EvaluatorOf(Affordance* affordance) {
        return static_cast<TestEvaluator&>(*affordance->PreconditionsEvaluator());
    }
    static void Own(Actor* owner, Affordance* affordance, bool active = true) {
        owner->AffordanceReferences().push_back({active, affordance});
    }
    void Reschedulable(const std::string& actionId);
    int Resolve(Actor* owner, const std::vector<IActor*>& available,
                const std::string& trigger = "tap");
    // A processor run directly on a context of (alias, actor) pairs.
    std::shared_ptr<Game::Interaction::Affordances::ResultProcessor> Run(
        std::vector<ActorAction> steps, const std::vector<std::pair<std::string, Actor*>>& cast);

    Game::Interaction::Affordances::AffordanceResolverSystem* resolver = nullptr;
    Game::Interaction::Affordances::ReschedulableActionsConfig* reschedulable = nullptr;

private:
    std::map<std::string, TriggerConfig*> triggers_;
};

}  // namespace InteractionTests
