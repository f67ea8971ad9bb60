/*
 * Covers an actor's public behaviour: action events, locks, performing and cancelling, scheduling,
 * affordances and bindings, tap overrides, naming, equality and performer lookup. Most cases build
 * an actor with test performers, subscribe a recorder and compare the exact order of events or log
 * lines. A performance starts in the actor, which raises PreStart and hands over to the performer,
 * and the performer's statuses come back as events of the actor. Order of subscription therefore
 * matters in many of these tests.
 */
#include "interaction/actors/actor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "interaction/affordances/affordance.h"
#include "interaction/affordances/i_precondition_evaluator.h"
#include "tests/interaction/actor_fixture.h"

using namespace Game::Interaction::Actors;
using Game::Interaction::Actors::Actions::ActionStatus;
using ::testing::ElementsAre;

namespace InteractionTests {
namespace {

class ActorTest : public ActorFixture {};

TEST_F(ActorTest, ActionEventsReachSubscribersInOrderUntilTheyLeave) {
    auto* actor = Spawn<Actor>("Pibbo");
    std::vector<std::string> calls;
    // Kept in a variable because removal takes the handler that was added.
    IActor::ActionEventDelegate first = [&](const IActor::ActionEvent& e) {
        calls.push_back("first " + e.ActionId);
    };
    IActor::ActionEventDelegate second = [&](const IActor::ActionEvent& e) {
        calls.push_back("second " + std::to_string(static_cast<int>(e.Status)));
    };
    IActor& asInterface = *actor;
    asInterface.AddOnActionEvent(first);
    asInterface.AddOnActionEvent(second);

    // Both handlers hear Started, printed by the second as 1. Once the first is removed only the
    // second hears Finished, printed as 2, which makes three entries in all.
    asInterface.RaiseActionEvent({actor, "tap", ActionStatus::Started});
    asInterface.RemoveOnActionEvent(first);
    asInterface.RaiseActionEvent({actor, "tap", ActionStatus::Finished});
    EXPECT_EQ(calls, (std::vector<std::string>{"first tap", "second 1", "second 2"}));
}

TEST_F(ActorTest, ActionEventTextNamesCallerClassIdAndStatus) {
    auto* actor = Spawn<Actor>("Pibbo");
    // The caller appears by class name, not by the actor's own name Pibbo, and a missing caller is
    // printed as null.
    EXPECT_EQ(IActor::ActionEvent(actor, "go_to", ActionStatus::PreStart).ToString(),
              "Caller:Actor, ActionId:go_to, Status:PreStart");
    EXPECT_EQ(IActor::ActionEvent(nullptr, "go_to", ActionStatus::UnableToStart).ToString(),
              "Caller:null, ActionId:go_to, Status:UnableToStart");
}

TEST_F(ActorTest, TheFirstListedPerformerOfAnIdWinsAndTheRepeatIsLoggedOnce) {
    auto* actor = MakeActor("Pibbo", {"tap", "tap", "drag"});
    auto performers = Performers(actor);
    // Both tap performers exist as components, but the id is listed once and keeps its place ahead
    // of drag.
    EXPECT_THAT(actor->ListAllRegisteredActions(), ElementsAre("tap", "drag"));
    actor->PerformAction("tap", Info());
    EXPECT_TRUE(performers[0]->IsPerforming());
    EXPECT_FALSE(performers[1]->IsPerforming());
    // The count is taken after the performance, so it also shows that looking up tap to perform it
    // does not log the repeat again.
    EXPECT_EQ(log.Count(engine::LogType::Log), 1) << log.Dump();
    EXPECT_TRUE(
        log.Has("[Actor::AddPerformerInternal] Action performer (tap) already added to (Pibbo)"));
}

TEST_F(ActorTest, BothLockKindsGateCanPerformAndNeitherTouchesTheOther) {
    struct Case {
        bool actorLocked, actionLocked, performing;
        bool canPerform, isLocked;
    };
    // The first three values are the setup and the last two the expected answers for tap. In the
    // last row a running action cannot be performed again, yet it does not count as locked.
    const Case cases[] = {
        {false, false, false, true, false}, {true, false, false, false, true},
        {false, true, false, false, true},  {true, true, false, false, true},
        {false, false, true, false, false},
    };
    for (const auto& c : cases) {
        // A new actor for each row, so locks and running actions do not carry over.
        auto* actor = MakeActor("Pibbo", {"tap", "jump"});
        if (c.performing) actor->PerformAction("tap", Info());
        if (c.actionLocked) actor->SetActionLocked("tap", true);
        if (c.actorLocked) actor->Lock();
        SCOPED_TRACE(testing::Message() << c.actorLocked << c.actionLocked << c.performing);
        EXPECT_EQ(actor->CanPerformAction("tap", Info()), c.canPerform);
        EXPECT_EQ(actor->IsActionLocked("tap"), c.isLocked);
        // Jump is never locked by itself, so it follows the actor's lock alone. The next check is
        // the reverse: locking the actor must not set the performer's own flag.
        EXPECT_EQ(actor->IsActionLocked("jump"), c.actorLocked);
        EXPECT_EQ(PerformerOf(actor, 0)->IsLocked(), c.actionLocked);
        // Runs in every row, even where Lock was not called. Whatever lock is left afterwards must
        // be the action's own.
        actor->Unlock();
        EXPECT_EQ(actor->IsActionLocked("tap"), c.actionLocked);
        EXPECT_EQ(actor->IsPerformingAnyAction(), c.performing);
    }
    // An unknown id: locked without a line while the actor is locked, logged otherwise.
    auto* actor = MakeActor("Zinni", {"tap"});
    log.Clear();
    actor->Lock();
    // The actor's lock settles the answer before the missing performer matters, so nothing is
    // logged. After Unlock the id is still reported as locked, this time with a line in the log.
    EXPECT_TRUE(actor->IsActionLocked("fly"));
    EXPECT_TRUE(log.Messages().empty());
    actor->Unlock();
    EXPECT_TRUE(actor->IsActionLocked("fly"));
    EXPECT_FALSE(actor->CanPerformAction("fly", Info()));
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("[Actor::IsActionLocked] Actions performer for (fly) not found in (Zinni)",
                    "[Actor::CanPerformAction] ActionPerformer for (fly) not found in (Zinni)"));
}

TEST_F(ActorTest, AnIdTheActorLacksFailsTheOperationsThatAct) {
    auto* actor = MakeActor("Pibbo", {"tap"});
    // The object gets a name different from the actor's, to show that the error texts use the
    // object's name.
    actor->sceneObject()->SetName("PibboObject");
    // Turns the expected exception into its text, or a fixed phrase if nothing was thrown. Another
    // type of exception is not caught and fails the test.
    auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const engine::InvalidOperationException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { actor->PerformAction("fly", Info()); }),
              "Actor:PibboObject - unable to PerformAction:fly");
    EXPECT_EQ(message([&] { actor->CancelAction("fly"); }),
              "Actor:PibboObject - unable to CancelAction:fly");
    EXPECT_EQ(message([&] { actor->SetActionLocked("fly", true); }),
              "Actor:PibboObject - unable to SetActionLocked:fly");
    // Asking whether an unknown action is being cancelled throws, unlike the three queries below,
    // which answer false and leave the log empty.
    EXPECT_EQ(message([&] { actor->IsCancellingAction("fly"); }),
              "Actor:PibboObject - unable to find action performer for action: fly");
    EXPECT_FALSE(actor->IsActionPerforming("fly"));
    EXPECT_FALSE(actor->HasPerformerForAction("fly"));
    EXPECT_FALSE(actor->WasDibsCalledForAction("fly"));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ActorTest, APerformanceGoesPreStartStartedFinishedWithSubscribersBeforeThePerformer) {
    auto* actor = MakeActor("Pibbo", {"tap"});
    auto* performer = PerformerOf(actor);
    // The performer writes into the same list as the recorder, so the two sets of lines interleave
    // in their true order.
    performer->trace = &trace;
    // With this flag the whole performance runs inside PerformAction, and no frames are needed.
    performer->finishesAtOnce = true;
    Record(actor);
    performer->AddOnStartedActionEvent(
        [&](const std::string& id) { trace.push_back("started event " + id); });
    performer->AddOnFinishedActionEvent(
        [&](const std::string& id) { trace.push_back("finished event " + id); });

    actor->PerformAction("tap", Info());
    // For each of Started and Finished the order is the actor's subscriber, then the performer's
    // event, then the performer's own hook. PreStart comes from the actor and reaches only its
    // subscriber.
    EXPECT_THAT(trace, ElementsAre("Pibbo tap PreStart", "Pibbo tap Started", "started event tap",
                                   "own tap started", "Pibbo tap Finished", "finished event tap",
                                   "own tap finished"));
    EXPECT_FALSE(performer->IsPerforming());
    EXPECT_FALSE(actor->IsActionPerforming("tap"));
    // The handler left with the performance: a stray Finished reaches no performer.
    trace.clear();
    actor->RaiseActionEvent({actor, "tap", ActionStatus::Finished});
    EXPECT_THAT(trace, ElementsAre("Pibbo tap Finished"));
}

TEST_F(ActorTest, APerformerThatRefusesMakesTheActorRaiseUnableToStart) {
    auto* actor = MakeActor("Pibbo", {"tap"});
    auto* performer = PerformerOf(actor);
    performer->canPerform = false;
    IActor::ActionEvent last;
    actor->AddOnActionEvent([&](const IActor::ActionEvent& e) { last = e; });
    Record(actor);
    actor->PerformAction("tap", Info());
    // PreStart is raised before the performer is asked, so a refusal still shows as PreStart
    // followed by UnableToStart.
    EXPECT_THAT(trace, ElementsAre("Pibbo tap PreStart", "Pibbo tap UnableToStart"));
    // The handler overwrites its copy on each event, so this is the caller of the final one,
    // UnableToStart.
    EXPECT_EQ(last.Caller.get(), actor);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "PerformAction called, when cannot CanPerform. ActionPerformerBase:"
                        "TestPerformer, SceneObject:Pibbo, ActionConfig:tap"));
}

TEST_F(ActorTest, APerformerThatReportedOrIsPerformingDidNotRefuse) {
    // Started and finished inside the call, or already busy with the same id: no UnableToStart,
    // and the running action goes on undisturbed.
    auto* instant = MakeActor("Pibbo", {"tap"});
    // This performer is already idle when the call returns. Being idle alone must therefore not be
    // read as a refusal, since Started and Finished were reported on the way.
    PerformerOf(instant)->finishesAtOnce = true;
    auto* busy = MakeActor("Zinni", {"tap"});
    // Performed before recording begins, so the first PreStart and Started are absent. The single
    // Zinni line comes from the second request.
    busy->PerformAction("tap", Info());
    Record(instant);
    Record(busy);
    instant->PerformAction("tap", Info());
    busy->PerformAction("tap", Info());
    EXPECT_THAT(trace, ElementsAre("Pibbo tap PreStart", "Pibbo tap Started", "Pibbo tap Finished",
                                   "Zinni tap PreStart"));
    EXPECT_TRUE(busy->IsActionPerforming("tap"));
}

TEST_F(ActorTest, CancellingIsSynchronousAndOnlyTouchesRunningActions) {
    auto* actor = MakeActor("Pibbo", {"tap", "jump", "wave"});
    // Subscribed before the performances, so it sees Finished before the performer does.
    std::vector<bool> cancellingSeen;
    actor->AddOnActionEvent([&](const IActor::ActionEvent& e) {
        if (e.Status == ActionStatus::Finished)
            cancellingSeen.push_back(actor->IsCancellingAction(e.ActionId));
    });
    actor->PerformAction("tap", Info());
    actor->PerformAction("jump", Info());
    Record(actor);

    // The list names actions to leave out. With jump excluded, tap still makes this true. Once tap
    // is cancelled the answer is false, although jump is still running.
    EXPECT_TRUE(actor->IsPerformingAnyAction({"jump"}));
    actor->CancelAction("tap");
    EXPECT_THAT(trace, ElementsAre("Pibbo tap Finished"));
    // The subscriber ran while the cancel was in progress and saw the flag set. The flag is down
    // again by the time CancelAction returns.
    EXPECT_THAT(cancellingSeen, ElementsAre(true));
    EXPECT_FALSE(actor->IsCancellingAction("tap"));
    EXPECT_FALSE(actor->IsPerformingAnyAction({"jump"}));

    trace.clear();
    actor->CancelAction("wave");  // idle: nothing
    // Starts tap again after jump, so the start order is now jump, tap.
    actor->PerformAction("tap", Info());
    trace.clear();
    actor->CancelAllActions();
    // The events come in the order the performers are listed, tap before jump, and not in the
    // order the actions were started. The idle wave adds nothing.
    EXPECT_THAT(trace, ElementsAre("Pibbo tap Finished", "Pibbo jump Finished"));
    EXPECT_FALSE(actor->IsPerformingAnyAction());
}

TEST_F(ActorTest, ALockedActorCancelsAndPerformsDirectlyAllTheSame) {
    auto* actor = MakeActor("Pibbo", {"tap", "jump"});
    actor->PerformAction("tap", Info());
    // Excluding jump leaves only tap with a lock of its own. The actor's lock on the next line
    // then covers both.
    actor->SetAllActionsLocked(true, {"jump"});
    actor->Lock();
    EXPECT_TRUE(actor->IsActionPerforming("tap"));
    EXPECT_TRUE(PerformerOf(actor, 0)->IsLocked());
    EXPECT_FALSE(PerformerOf(actor, 1)->IsLocked());
    // A direct perform goes ahead under the actor's lock, even though CanPerformAction would
    // answer false. A caller that wants locks respected has to ask first or go through scheduling.
    actor->PerformAction("jump", Info());
    EXPECT_TRUE(actor->IsActionPerforming("jump"));
    // Excluded actions keep running, so tap survives and only jump is cancelled, with the actor
    // still locked.
    actor->CancelAllActions({"tap"});
    EXPECT_TRUE(actor->IsActionPerforming("tap"));
    EXPECT_FALSE(actor->IsActionPerforming("jump"));
}

TEST_F(ActorTest, TryScheduleKeepsOnePendingRequestUntilTheActorCanPerformIt) {
    auto* actor = MakeActor("Pibbo", {"tap", "jump"});
    actor->Lock();
    EXPECT_TRUE(actor->TryScheduleAction("tap", Info()));
    // The one waiting place is taken by tap, so jump is turned down and not remembered. The check
    // after three more frames confirms that it does not run later.
    EXPECT_FALSE(actor->TryScheduleAction("jump", Info()));
    Frames(2);
    EXPECT_FALSE(actor->IsPerformingAnyAction());
    actor->Unlock();
    Frames(1);
    EXPECT_TRUE(actor->IsActionPerforming("tap"));
    Frames(3);
    EXPECT_FALSE(actor->IsActionPerforming("jump"));
    // Tap has left the waiting place by now, so a new request is accepted. It runs at once
    // although tap is still performing, since the two ids have separate performers.
    EXPECT_TRUE(actor->TryScheduleAction("jump", Info()));  // performed at once
    EXPECT_TRUE(actor->IsActionPerforming("jump"));
}

TEST_F(ActorTest, ADestroyedActorDropsItsPendingRequest) {
    auto* actor = MakeActor("Pibbo", {"tap"});
    auto* performer = PerformerOf(actor);
    actor->Lock();
    actor->TryScheduleAction("tap", Info());
    // Destroys the actor component and not its scene object, so the performer fetched earlier can
    // still be asked after the frames have run.
    engine::Object::Destroy(actor);
    Frames(2);
    EXPECT_FALSE(performer->IsPerforming());
}

// Keeps a running balance: each Inject adds one and each Uninject takes one away, so an unmatched
// uninstall would show as a negative number. The remaining overrides are the least the interface
// needs.
class CountingEvaluator : public Game::Interaction::Affordances::IPreconditionEvaluator {
public:
    void Inject(engine::DiContainer&) override { ++injected; }
    void Uninject(engine::DiContainer&) override { --injected; }
    void OrderActors(IActor*, const Game::Interaction::Affordances::ActorTemplate&,
                     std::vector<IActor*>&) override {}
    bool Evaluate(const std::shared_ptr<ActorFixture::ActionInfo>&) override { return true; }
    int injected = 0;
};

struct AffordanceSet {
    // One evaluator is given to every affordance made by this set, so its count is the total over
    // all of them.
    std::shared_ptr<CountingEvaluator> evaluator = std::make_shared<CountingEvaluator>();
    Game::Interaction::Affordances::Affordance* Make(const std::string& id) {
        auto* a = engine::ConfigAsset::CreateInstance<Game::Interaction::Affordances::Affordance>();
        a->SetId(id);
        a->SetPreconditionsEvaluator(evaluator);
        return a;
    }
};

TEST_F(ActorTest, AffordanceStateChangesTheFirstReferenceOnly) {
    auto* actor = MakeActor("Pibbo", {});
    AffordanceSet set;
    auto* shared = set.Make("play");
    // The same affordance is listed twice, both inactive, to show that setting the state stops at
    // the first match. Rest starts active, so the change to false can be seen too.
    actor->AffordanceReferences() = {{false, shared}, {false, shared}, {true, set.Make("rest")}};
    actor->SetAffordanceState("play", true);
    actor->SetAffordanceState("rest", false);
    // No reference has this id, so the call changes nothing and leaves the single log line
    // expected below.
    actor->SetAffordanceState("fly", true);
    auto& refs = actor->AffordanceReferences();
    EXPECT_TRUE(refs[0].IsActive);
    EXPECT_FALSE(refs[1].IsActive);
    EXPECT_FALSE(refs[2].IsActive);
    EXPECT_THAT(log.Messages(), ElementsAre("[Actor::SetAffordanceState] Cannot set affordance "
                                            "(fly) on (Pibbo)"));
}

TEST_F(ActorTest, BindingsInstallOnceAndUninstallOnlyAfterAnInstall) {
    auto* actor = MakeActor("Pibbo", {});
    AffordanceSet set;
    actor->AffordanceReferences() = {{true, set.Make("play")}, {false, set.Make("rest")}};
    // Nothing has been installed yet, so this must not reach the evaluator. If it did, the two
    // references would bring the count to -2.
    actor->UninstallBindings(container);
    EXPECT_EQ(set.evaluator->injected, 0);
    actor->InstallBindings(container);
    // The repeated install only logs. Running it in full would raise the count from 2 to 4.
    actor->InstallBindings(container);
    EXPECT_EQ(set.evaluator->injected, 2);  // once per reference, active or not
    EXPECT_THAT(log.Messages(), ElementsAre("[Actor::InstallBindings] Attempting to install "
                                            "bindings that have already been installed"));
    actor->UninstallBindings(container);
    // The first uninstall brings the count from 2 to 0, and this one must leave it there instead
    // of going to -2.
    actor->UninstallBindings(container);
    EXPECT_EQ(set.evaluator->injected, 0);
}

TEST_F(ActorTest, ATapOverrideDropsEarlierSubscribersForGood) {
    auto* actor = MakeActor("Pibbo", {});
    IActor::ActorDelegate earlier = [&](IActor*) { trace.push_back("earlier"); };
    IActor::ActorDelegate takeOver = [&](IActor* a) { trace.push_back("override " + a->Name()); };
    IActor::ActorDelegate later = [&](IActor*) { trace.push_back("later"); };
    actor->AddOnActorTapped(earlier);
    // Taking over the tap removes the handler added above but does not close the event: the one
    // added on the next line is still called.
    actor->OverrideOnTapAction(takeOver);
    actor->AddOnActorTapped(later);
    EXPECT_TRUE(actor->IsOnTapOverriden());
    actor->NotifyOnActorTapped();
    actor->UnregisterOverrideOnTap(takeOver);
    EXPECT_FALSE(actor->IsOnTapOverriden());
    actor->NotifyOnActorTapped();
    // The first tap reaches the override and later. After the override is unregistered the second
    // tap reaches only later, so the earlier handler does not come back.
    EXPECT_THAT(trace, ElementsAre("override Pibbo", "later", "later"));
}

TEST_F(ActorTest, MakeNameUniqueCountsPerWorldFromZero) {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        auto* copy = MakeActor("toy", {});
        // Each copy starts with the same name, so the suffix comes from a shared count and not
        // from anything the copy holds: 0, 1, 2 in order of the calls.
        copy->MakeNameUnique();
        names.push_back(copy->Name());
    }
    EXPECT_THAT(names, ElementsAre("toy_0", "toy_1", "toy_2"));
}

TEST_F(ActorTest, ActorsAreEqualByNameAndTargetTransform) {
    auto* a = MakeActor("Pibbo", {});
    auto* b = MakeActor("Pibbo", {});
    auto* c = MakeActor("Zinni", {});
    EXPECT_TRUE(a->Equals(a));
    EXPECT_FALSE(a->Equals(b));  // two transforms
    EXPECT_FALSE(a->Equals(nullptr));
    // The names already match, so giving b the transform of a as its target removes the last
    // difference.
    b->SetTargetableOverride(a->transform());
    EXPECT_TRUE(a->Equals(b));
    // Equal actors must share a hash code, or containers keyed by hash would treat them as
    // different entries.
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    // Now the target transform matches and only the name differs, which is enough to make them
    // unequal.
    c->SetTargetableOverride(a->transform());
    EXPECT_FALSE(a->Equals(c));
}

TEST_F(ActorTest, RolesAndPerformerLookupsGoByTheActionsAndTypes) {
    auto* actor = MakeActor("Pibbo", {"tap", "drag"});
    auto* role = engine::ConfigAsset::CreateInstance<Roles::ActorRoleConfig>();
    // Action returns one asset per id, so this is the same config that the drag performer serves,
    // and changing it to fly removes the match.
    role->SetAction(Action("drag"));
    EXPECT_TRUE(actor->HasRole(role));
    role->SetAction(Action("fly"));
    EXPECT_FALSE(actor->HasRole(role));

    // Declared interfaces match the untyped form; a class type never does.
    EXPECT_THROW(actor->GetPerformer(typeid(Game::Interaction::Performers::IActionPerformer)),
                 engine::InvalidOperationException);
    // Null here means no match, whereas the interface lookup above throws because this actor has
    // two performers that fit.
    EXPECT_EQ(actor->GetPerformer(typeid(TestPerformer)), nullptr);
    // The template form does accept a class type, so both performers fit and the request is
    // ambiguous. Zinni, with one performer, is used below for the lookups that succeed.
    EXPECT_THROW(actor->GetPerformer<TestPerformer>(), engine::InvalidOperationException);
    TestPerformer* found = nullptr;
    auto* single = MakeActor("Zinni", {"tap"});
    EXPECT_TRUE(single->TryGetPerformer<TestPerformer>(found));
    EXPECT_EQ(found, PerformerOf(single));
    Game::Interaction::Performers::IActionPerformer* untyped = nullptr;
    EXPECT_TRUE(
        single->TryGetPerformer(typeid(Game::Interaction::Performers::IActionPerformer), untyped));
    // The typed and untyped lookups must lead to the same performer, whichever form the caller
    // uses.
    EXPECT_EQ(untyped, found);
    TestPerformer* component = nullptr;
    EXPECT_TRUE(single->TryGetComponentInChildren(component));
}

TEST_F(ActorTest, ActivateAndDeactivateSwitchTheLockAndTheObject) {
    auto* actor = MakeActor("Pibbo", {"tap"});
    // One call changes two separate things, the actor's lock and the active state of its object,
    // and Activate has to reverse both.
    actor->Deactivate();
    EXPECT_TRUE(actor->IsLocked());
    EXPECT_FALSE(actor->sceneObject()->activeSelf());
    actor->Activate();
    EXPECT_FALSE(actor->IsLocked());
    EXPECT_TRUE(actor->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace InteractionTests
