/*
 * Builds the resolver and the small content objects that resolver tests need, and offers two ways
 * to run them. Resolve sends a trigger through the resolver system and reports a count, while Run
 * skips matching and gives a result straight to a processor. Both paths share the update service
 * and the reschedulable actions config. The test evaluator records whom it was asked about, so
 * tests can check which casts were tried and in what order.
 */
#include "tests/interaction/resolver_fixture.h"

#include "interaction/actors/actions/collections/actor_reference_pooling.h"
#include "interaction/affordances/affordance_resolver_config.h"

namespace InteractionTests {

using namespace Game::Interaction::Affordances;
using Game::Interaction::Actors::Actions::Collections::ActorRefencePooling;

// Notes the names of the actors under a, b and c, in that order, skipping absent ones: with only a
// and c cast as "hero" and "ball" the entry is "hero,ball". Other aliases are not recorded.
bool TestEvaluator::EvaluateInternal(const ActionInfoPtr& actionInfo) {
    std::string names;
    for (const auto& alias : {"a", "b", "c"}) {
        IActor* actor = nullptr;
        if (actionInfo->TryGetActorByAlias(alias, actor))
            names += (names.empty() ? "" : ",") + actor->Name();
    }
    // Recorded before the verdict is asked, so refused casts appear in seen too.
    seen.push_back(names);
    return verdict ? verdict(actionInfo) : true;
}

ENGINE_REGISTER(TestEvaluator, PreconditionEvaluatorBase, "InteractionTests.TestEvaluator",
                Core::Di::InjectedFields::Inject(t, "injected", &TestEvaluator::injected))

ResolverFixture::ResolverFixture() {
    ActorRefencePooling::InitActorReferencePool();
    reschedulable = engine::ConfigAsset::CreateInstance<ReschedulableActionsConfig>();
    auto* config = engine::ConfigAsset::CreateInstance<AffordanceResolverConfig>();
    // The fixture keeps its own pointer to this config, through which Reschedulable adds entries
    // after the resolver has been set up.
    config->SetReschedulableActionsConfig(reschedulable);
    resolver = Spawn<AffordanceResolverSystem>("Resolver");
    resolver->SetConfig(config);
    resolver->SetUpdateService(updateService);
}

ResolverFixture::TriggerConfig* ResolverFixture::Trigger(const std::string& id) {
    // A reference into the map, so the assignment below stores the new trigger. Asking for the
    // same id again returns the same object, which lets an affordance and a Resolve call share one
    // trigger.
    auto& slot = triggers_[id];
    if (!slot) {
        slot = engine::ConfigAsset::CreateInstance<TriggerConfig>();
        slot->SetId(id);
    }
    return slot;
}

ActorTemplate ResolverFixture::Owner(std::string alias) {
    ActorTemplate t;
    t.Alias = std::move(alias);
    t.IsAffordanceOwner = true;
    return t;
}

ActorTemplate ResolverFixture::Tagged(std::string alias, std::string tag) {
    ActorTemplate t;
    t.Alias = std::move(alias);
    t.RequireTags = true;
    t.Tags = {std::move(tag)};
    return t;
}

ActorAction ResolverFixture::Step(std::string alias, const std::string& actionId,
                                  ActionStatus awaited) {
    ActorAction step;
    step.Alias = std::move(alias);
    step.ActionConfig = Action(actionId);
    step.StatusToContinue = awaited;
    return step;
}

Affordance* ResolverFixture::MakeAffordance(const std::string& id,
                                            std::vector<ActorTemplate> templates,
                                            std::vector<ActorAction> steps,
                                            std::shared_ptr<TestEvaluator> evaluator) {
    auto* affordance = engine::ConfigAsset::CreateInstance<Affordance>();
    affordance->SetId(id);
    affordance->SetActors(std::move(templates));
    affordance->SetTrigger(Trigger("tap"));
    // Without an evaluator of its own, the affordance gets a new one that has no verdict set and
    // so accepts.
    affordance->SetPreconditionsEvaluator(evaluator ? evaluator
                                                    : std::make_shared<TestEvaluator>());
    Result result;
    result.ActorActions = std::move(steps);
    affordance->SetResult(std::move(result));
    return affordance;
}

void ResolverFixture::Reschedulable(const std::string& actionId) {
    // An id that is already present keeps its first entry.
    reschedulable->ActionsMap().try_emplace(actionId, Action(actionId));
}

int ResolverFixture::Resolve(Actor* owner, const std::vector<IActor*>& available,
                             const std::string& trigger) {
    // Starts at -1 so that a resolver that leaves the count unwritten can be told from one that
    // reports 0.
    int count = -1;
    resolver->Resolve(nullptr, Trigger(trigger), owner, available, count);
    return count;
}

std::shared_ptr<ResultProcessor> ResolverFixture::Run(
    std::vector<ActorAction> steps, const std::vector<std::pair<std::string, Actor*>>& cast) {
    // The affordance has no templates because nothing is matched here; the cast goes into the
    // context directly, under the aliases that the steps name.
    auto* affordance = MakeAffordance("run", {}, std::move(steps));
    auto context = Info();
    for (auto& [alias, actor] : cast) context->Add(alias, actor, {});
    auto processor = std::make_shared<ResultProcessor>(updateService);
    processor->ExecuteResult(reschedulable, affordance, context);
    return processor;
}

}  // namespace InteractionTests
