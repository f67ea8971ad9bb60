/*
 * Drives the affordance resolver with small hand-built scenes and checks which actions it starts.
 * In most tests an owner actor is given affordances with Own, then Resolve is called with the
 * actors on offer; the resolver gathers candidates for each template, the evaluator orders and
 * judges the combinations, and the first step of an accepted one starts. Results are read from the
 * returned count, the trace, the evaluator's records, the log and the reference pool. Affordances
 * stay on the owner and registrations on the resolver between calls, so repeated calls in one test
 * share them. The last two tests cover how an evaluator is injected and loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "interaction/actors/actions/collections/actor_reference_pooling.h"
#include "interaction/affordances/affordance_resolver_system.h"
#include "interaction/preconditions/null_precondition_evaluator.h"
#include "interaction/touch/touch_info.h"
#include "tests/interaction/resolver_fixture.h"

using namespace InteractionTests;
using Game::Interaction::Actors::Actions::Collections::ActorRefencePooling;
using Game::Interaction::Actors::Roles::ActorRoleConfig;

namespace {

class AffordanceResolverTest : public ResolverFixture {
protected:
    // Counts the references taken from the static pool and not yet returned. Zero after a call
    // means that the path it took, whether success, error or lack of candidates, gave them all
    // back.
    static std::size_t PooledInUse() {
        return ActorRefencePooling::ActorReferencePool()->CountActive();
    }
};

TEST_F(AffordanceResolverTest, EveryActiveMatchingAffordanceStartsItsFirstStepInsideTheCall) {
    auto* owner = MakeActor("owner", {"tap", "jump", "spin"});
    // Must come before Resolve: the steps start inside that call, and their status changes reach
    // the trace through this recording.
    Record(owner);
    Own(owner, MakeAffordance("taps", {Owner("a")}, {Step("a", "tap")}));
    Own(owner, MakeAffordance("jumps", {Owner("a")}, {Step("a", "jump")}));
    // The false makes this affordance inactive. The owner is able to spin, so the absence of spin
    // from the trace is due to that flag and not to a missing performer.
    Own(owner, MakeAffordance("spins", {Owner("a")}, {Step("a", "spin")}), false);

    EXPECT_EQ(Resolve(owner, {owner}), 2);
    // Affordances run in the order they were attached, and tap has reached Started before jump
    // begins.
    EXPECT_EQ(trace, (std::vector<std::string>{"owner tap PreStart", "owner tap Started",
                                               "owner jump PreStart", "owner jump Started"}));
    EXPECT_EQ(resolver->ActiveProcessors().size(), 0u);  // both results had one step, now done
    EXPECT_EQ(PooledInUse(), 0u);

    trace.clear();
    EXPECT_EQ(Resolve(owner, {owner}, "drag"), 0);  // no affordance for it: nothing, silently
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.entries().size(), 0u) << log.Dump();
}

TEST_F(AffordanceResolverTest, CombinationsRunDepthFirstTheFirstTemplateVaryingSlowest) {
    auto* owner = MakeActor("owner", {});
    std::vector<IActor*> available{owner};
    for (auto name : {"x1", "x2", "x3"}) available.push_back(MakeActor(name, {}, {"x"}));
    for (auto name : {"y1", "y2"}) available.push_back(MakeActor(name, {"nod"}, {"y"}));
    // Indexes 4 and 5 are y1 and y2, after the owner and the three x actors. Each nods in three
    // combinations, so a nod must end at once; one still running would block the later pairs, as
    // the next test shows for hold.
    for (auto* y : {available[4], available[5]})
        PerformerOf(static_cast<Actor*>(y))->finishesAtOnce = true;
    auto* affordance =
        MakeAffordance("pairs", {Tagged("a", "x"), Tagged("b", "y")}, {Step("b", "nod")});
    Own(owner, affordance);

    // Three x candidates times two y candidates give 6 combinations, and each one starts a nod.
    EXPECT_EQ(Resolve(owner, available), 6);
    EXPECT_EQ(EvaluatorOf(affordance).seen,
              (std::vector<std::string>{"x1,y1", "x1,y2", "x2,y1", "x2,y2", "x3,y1", "x3,y2"}));

    // The evaluator's order is the order tried.
    EvaluatorOf(affordance).seen.clear();
    // The hook receives the candidates of one template at a time. Reversing both lists gives x3,
    // x2, x1 and y2, y1, so the first pair becomes x3,y2 and the last x1,y1.
    EvaluatorOf(affordance).order = [](auto& candidates) {
        std::reverse(candidates.begin(), candidates.end());
    };
    EXPECT_EQ(Resolve(owner, available), 6);
    EXPECT_EQ(EvaluatorOf(affordance).seen.front(), "x3,y2");
    EXPECT_EQ(EvaluatorOf(affordance).seen.back(), "x1,y1");
}

TEST_F(AffordanceResolverTest, ALaterCombinationSeesTheActionAnEarlierOneStarted) {
    auto* owner = MakeActor("owner", {});
    auto* holder = MakeActor("holder", {"hold"}, {"h"});
    auto* q1 = MakeActor("q1", {}, {"q"});
    auto* q2 = MakeActor("q2", {}, {"q"});
    auto* affordance =
        MakeAffordance("hold", {Tagged("a", "h"), Tagged("b", "q")}, {Step("a", "hold")});
    Own(owner, affordance);

    // The pairs are holder,q1 and holder,q2. The first starts hold, which keeps running, so the
    // second finds the holder busy and the count stays at 1.
    EXPECT_EQ(Resolve(owner, {owner, holder, q1, q2}), 1);
    // The second pair is missing from seen as well: it is dropped before the evaluator is asked.
    EXPECT_EQ(EvaluatorOf(affordance).seen, std::vector<std::string>{"holder,q1"});
    EXPECT_TRUE(holder->IsActionPerforming("hold"));
}

TEST_F(AffordanceResolverTest, TemplatesFilterByOwnerThenNameThenTagsAndRoles) {
    auto* owner = MakeActor("owner", {"tap"}, {"t"});
    auto* tagged = MakeActor("tagged", {}, {"t"});
    auto* roled = MakeActor("roled", {"carry"}, {"t"});
    auto* plain = MakeActor("plain", {});
    auto* role = engine::ConfigAsset::CreateInstance<ActorRoleConfig>();
    role->SetId("carrier");
    // Ties the role to the action carry, which roled alone among the four actors can perform.
    role->SetAction(Action("carry"));

    struct Case {
        const char* what;
        ActorTemplate slot;
        std::vector<std::string> expected;
    };
    // Selects plain, which lacks the tag t, so a tag check applied on top of the name would leave
    // no candidate.
    ActorTemplate byName;
    byName.Alias = "a";
    byName.RequireName = true;
    byName.Name = "plain";
    byName.RequireTags = true;  // ignored: the name alone decides
    byName.Tags = {"t"};
    // The owner does not have the tag "absent" and must still be taken.
    ActorTemplate ownerWithTags = Owner("a");
    ownerWithTags.RequireTags = true;
    ownerWithTags.Tags = {"absent"};
    ActorTemplate tagsAndRole = Tagged("a", "t");
    tagsAndRole.Roles = {role};
    // With no requirement set, all four actors qualify, in the order they are offered to Resolve.
    ActorTemplate anyone;
    anyone.Alias = "a";
    std::vector<Case> cases{
        {"owner, whatever its tags", ownerWithTags, {"owner"}},
        {"name alone", byName, {"plain"}},
        {"tags", Tagged("a", "t"), {"owner", "tagged", "roled"}},
        {"tags and role", tagsAndRole, {"roled"}},
        {"no tags required, no roles", anyone, {"owner", "tagged", "roled", "plain"}},
    };
    for (auto& c : cases) {
        auto evaluator = std::make_shared<TestEvaluator>();
        std::vector<std::string> offered;
        // Used as a probe: it notes the candidates and leaves their order alone. They are listed
        // before the step is checked against them, which is why tagged and plain appear although
        // they cannot tap.
        evaluator->order = [&](auto& candidates) {
            for (auto* actor : candidates) offered.push_back(actor->Name());
        };
        // The owner is shared by all cases. An affordance left from an earlier pass would resolve
        // again, and its hook would write to an offered vector that no longer exists.
        owner->AffordanceReferences().clear();
        Own(owner, MakeAffordance(c.what, {c.slot}, {Step("a", "tap")}, evaluator));
        Resolve(owner, {owner, tagged, roled, plain});
        EXPECT_EQ(offered, c.expected) << c.what;
    }
}

TEST_F(AffordanceResolverTest,
       ATemplateSearchingTheWholeLevelTakesTheRegisteredActorsNotTheOffered) {
    auto* owner = MakeActor("owner", {"tap"}, {"t"});
    auto* near = MakeActor("near", {}, {"t"});
    auto* far = MakeActor("far", {}, {"t"});
    auto* unregistered = MakeActor("unregistered", {}, {"t"});
    // The order far, owner, near differs from the order of creation, so the expected list shows
    // that a search of the level follows registration.
    resolver->RegisterActors({far, owner, near});
    for (bool wholeLevel : {false, true}) {
        ActorTemplate slot = Tagged("a", "t");
        slot.ForceSearchInLevel = wholeLevel;
        auto evaluator = std::make_shared<TestEvaluator>();
        std::vector<std::string> offered;
        evaluator->order = [&](auto& candidates) {
            for (auto* actor : candidates) offered.push_back(actor->Name());
        };
        owner->AffordanceReferences().clear();
        Own(owner, MakeAffordance("search", {slot}, {Step("a", "tap")}, evaluator));
        // The actors offered and those registered overlap in owner alone. Without the flag the
        // result is owner and unregistered; with it, unregistered drops out and far and near come
        // in.
        Resolve(owner, {owner, unregistered});
        const std::vector<std::string> expected =
            wholeLevel ? std::vector<std::string>{"far", "owner", "near"}
                       : std::vector<std::string>{"owner", "unregistered"};
        EXPECT_EQ(offered, expected) << wholeLevel;
    }
}

TEST_F(AffordanceResolverTest, AStepAliasNoTemplateDeclaresEndsTheCallLeavingLaterAffordances) {
    auto* owner = MakeActor("owner", {"tap", "jump"});
    // The template a finds the owner, so the candidates are fine; the failure comes when the step
    // looks up the alias ghost.
    Own(owner, MakeAffordance("broken", {Owner("a")}, {Step("ghost", "tap")}));
    Own(owner, MakeAffordance("later", {Owner("a")}, {Step("a", "jump")}));

    // Unlike a badly shaped affordance, which is skipped, this error stops the whole call, so the
    // affordance "later" is not tried and the count is 0.
    EXPECT_EQ(Resolve(owner, {owner}), 0);
    EXPECT_TRUE(log.Matches("Unable to find IActor:ghost")) << log.Dump();
    EXPECT_FALSE(owner->IsActionPerforming("jump"));
    EXPECT_EQ(PooledInUse(), 0u);
}

TEST_F(AffordanceResolverTest, AnAffordanceOfABadShapeIsNamedAndSkippedTheOthersStillResolve) {
    auto* owner = MakeActor("owner", {"tap"});
    Own(owner, MakeAffordance("empty", {}, {Step("a", "tap")}));
    Own(owner, MakeAffordance("twins", {Owner("a"), Owner("a")}, {Step("a", "tap")}));
    Own(owner, MakeAffordance("good", {Owner("a")}, {Step("a", "tap")}));

    // Both faulty affordances stand before the good one, so a count of 1 shows that the resolver
    // went on past them.
    EXPECT_EQ(Resolve(owner, {owner}), 1);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[AffordanceResolverSystem] Affordance empty has no actor template: "
                        "skipped"));
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[AffordanceResolverSystem] Affordance twins has two actor templates "
                        "with the alias a: skipped"));
}

TEST_F(AffordanceResolverTest, ATemplateWithoutCandidatesWarnsAndGivesItsReferencesBack) {
    auto* owner = MakeActor("owner", {"tap"});
    // The first template does find the owner, so a reference may already be in use when the second
    // comes up empty; it has to be returned on this path too.
    Own(owner, MakeAffordance("lonely", {Owner("a"), Tagged("b", "absent")}, {Step("a", "tap")}));

    EXPECT_EQ(Resolve(owner, {owner}), 0);
    // The idx in the message counts from zero: idx:1 is the second template, b.
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "Unable to TryResolveAffordanceActors for (idx:1) - Alias:b for "
                        "affordance: lonely, owner:owner (Engine.Transform)"))
        << log.Dump();
    EXPECT_EQ(PooledInUse(), 0u);
}

TEST_F(AffordanceResolverTest, RegistrationsWarnOnRepeatsAndMissesAndFeedTheFourArgumentForm) {
    auto* owner = MakeActor("owner", {"tap"});
    // The tap is started by two Resolve calls below; it must end at once so that the owner is free
    // for the second.
    PerformerOf(owner)->finishesAtOnce = true;
    Own(owner, MakeAffordance("taps", {Owner("a")}, {Step("a", "tap")}));
    // The repeated entry draws a warning and is not added, which leaves one registered actor.
    resolver->RegisterActors({owner, owner});
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Adding an already added actor:owner"));
    EXPECT_EQ(resolver->RegisteredActors().size(), 1u);

    // Starts at -1, a value no count can have, so the check shows that Resolve wrote to it.
    int count = -1;
    // This form takes no list of actors: the candidates are the registered ones. A null touch is
    // accepted.
    resolver->Resolve(nullptr, Trigger("tap"), owner, count);
    EXPECT_EQ(count, 1);

    // The touch service's record reaches the context as its id and current position.
    Game::Interaction::Touch::TouchInfo touch;
    touch.SetTouchId(3);
    touch.SetCurrentPos({40, 50});
    int touchId = 0;
    EvaluatorOf(static_cast<Affordance*>(owner->AffordanceReferences()[0].Affordance.get()))
        .verdict = [&](const auto& context) {
        // The id is copied out to be checked afterwards, while the position decides the verdict:
        // the count of 1 below is possible only if the context held (40, 50).
        touchId = context->TouchId();
        return context->TouchPos() == engine::Vector2(40, 50);
    };
    resolver->Resolve(&touch, Trigger("tap"), owner, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(touchId, 3);

    // The first entry removes the owner, so the second finds nothing to remove and warns.
    resolver->UnregisterActors({owner, owner});
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Unable to remove actor:owner"));
    EXPECT_TRUE(resolver->RegisteredActors().empty());
}

TEST_F(AffordanceResolverTest, DisposeEndsRunningExecutionsCancellingTheirActions) {
    auto* owner = MakeActor("owner", {"hold"});
    // The step waits for Finished, so its execution stays active while hold runs. One that
    // continues on Started would be over before Resolve returned and leave Dispose nothing to
    // cancel.
    Own(owner, MakeAffordance("holds", {Owner("a")}, {Step("a", "hold", ActionStatus::Finished)}));
    EXPECT_EQ(Resolve(owner, {owner}), 1);
    ASSERT_EQ(resolver->ActiveProcessors().size(), 1u);
    ASSERT_TRUE(owner->IsActionPerforming("hold"));

    resolver->Dispose();
    EXPECT_FALSE(owner->IsActionPerforming("hold"));
    EXPECT_EQ(resolver->ActiveProcessors().size(), 1u);  // the list is not emptied
}

TEST_F(AffordanceResolverTest, TheFirstInjectionFillsLaterOnesCountAndTheLastClears) {
    TestEvaluator evaluator;
    evaluator.Inject(container);
    auto given = evaluator.injected;
    ASSERT_TRUE(given);
    // The second injection raises the count to 2. It takes two Uninject calls to clear the
    // dependency: after the first it is still set, after the second it is gone.
    evaluator.Inject(container);
    EXPECT_EQ(evaluator.InjectionCount(), 2);
    evaluator.Uninject(container);
    EXPECT_TRUE(evaluator.injected);
    evaluator.Uninject(container);
    EXPECT_EQ(evaluator.InjectionCount(), 0);
    EXPECT_FALSE(evaluator.injected);
    evaluator.Inject(container);  // the same container as before fills it again
    EXPECT_EQ(evaluator.injected, given);
}

TEST_F(AffordanceResolverTest, AnAffordanceAssetNamesItsEvaluatorClass) {
    auto* affordance = engine::ConfigAsset::CreateInstance<Affordance>();
    engine::ReadContext ctx("Resources/Affordances/Tap.asset.json");
    // The evaluator is given in JSON by its type name and its own fields. The reader creates the
    // object of that class and fills it, which the cast and AllowDuplicatedActors confirm.
    engine::ReadFields(
        nlohmann::json::parse(R"({"Id": "tap", "PreconditionsEvaluator": {
            "type": "Game.Interaction.Preconditions.NullPreconditionEvaluator",
            "fields": {"_allowDuplicatedActors": true}}})"),
        Affordance::StaticType(),
        [affordance](const engine::TypeInfo&) -> void* { return affordance; }, ctx);
    auto* evaluator = dynamic_cast<Game::Interaction::Preconditions::NullPreconditionEvaluator*>(
        affordance->PreconditionsEvaluator());
    ASSERT_NE(evaluator, nullptr);
    EXPECT_TRUE(evaluator->AllowDuplicatedActors());
    // This evaluator approves the context without any precondition having been set up.
    EXPECT_TRUE(evaluator->Evaluate(Info()));
}

}  // namespace
