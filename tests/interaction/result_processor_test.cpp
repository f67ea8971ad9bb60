/*
 * Runs short step lists through a ResultProcessor and judges each run by the event trace, the log,
 * and the processor's IsRunning and FinishedSuccessfully. Run executes steps synchronously until
 * one has to wait for its awaited status; from there a test moves things on with RaiseActionEvent,
 * Frames or Dispose. Success leaves the started actions performing, while a failure or an early
 * end cancels them. Record has to come before Run, since the trace holds only what happens after
 * it.
 */
#include "interaction/affordances/result_processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/interaction/resolver_fixture.h"

using namespace InteractionTests;

namespace {

class ResultProcessorTest : public ResolverFixture {
protected:
    // Makes the actor busy from outside any processor, so a later step finds its action already
    // performing. The ASSERT leaves only this helper when it fails, not the test that called it.
    static void Busy(Actor* actor, const std::string& id) {
        actor->PerformAction(id, std::make_shared<ActionInfo>());
        ASSERT_TRUE(actor->IsActionPerforming(id));
    }
};

TEST_F(ResultProcessorTest, StepsRunInOrderEachOnItsAwaitedStatus) {
    auto* a = MakeActor("a", {"wave"});
    auto* b = MakeActor("b", {"bow"});
    // Without an immediate Started, the first step stays waiting after its PreStart, which is why
    // b has no line in the trace yet.
    PerformerOf(a)->startsAtOnce = false;
    Record(a);
    Record(b);
    auto processor = Run({Step("a", "wave"), Step("b", "bow")}, {{"a", a}, {"b", b}});
    EXPECT_EQ(trace, std::vector<std::string>{"a wave PreStart"});

    // Stands in for the performer's own report. The second step runs inside this call, and b
    // starts at once, so the processor has already finished by the next line.
    a->RaiseActionEvent({PerformerOf(a), "wave", ActionStatus::Started});
    EXPECT_TRUE(processor->FinishedSuccessfully());
    EXPECT_EQ(trace, (std::vector<std::string>{"a wave PreStart", "a wave Started",
                                               "b bow PreStart", "b bow Started"}));
    EXPECT_TRUE(a->IsActionPerforming("wave"));  // nothing cancelled
    EXPECT_TRUE(b->IsActionPerforming("bow"));
}

TEST_F(ResultProcessorTest, FailuresCancelWhatWasAskedForLastFirstWithTheirTexts) {
    struct Case {
        const char* what;
        // True when two steps start before the third one fails, so there is something to cancel;
        // false when the run fails at index 0 with nothing asked for.
        bool reachesSecondStep;
        const char* error;
    };
    const Case cases[] = {
        {"no steps", false, "Unexpected idx:0 for ActorActions:0"},
        {"missing alias", true, "Unable to perform action:tap for Alias:ghost"},
        {"cannot perform", true,
         "Cannot perform nor reschedule: Actor:b, Action:Alias: b - IActionConfig: bow"},
    };
    for (const auto& c : cases) {
        trace.clear();
        log.Clear();
        auto* a = MakeActor("a", {"wave"});
        auto* b = MakeActor("b", {"bow", "hum"});
        // Runs before Record, so the start of "bow" stays out of the trace.
        Busy(b, "bow");  // busy, and "bow" is not reschedulable
        Record(a);
        Record(b);
        std::vector<ActorAction> steps;
        if (c.reachesSecondStep) {
            // "wave" and "hum" both start; the third step is the one that fails, either through an
            // alias absent from the cast or through the busy "bow".
            steps = {
                Step("a", "wave"), Step("b", "hum"),
                std::string(c.what) == "missing alias" ? Step("ghost", "tap") : Step("b", "bow")};
        }
        auto processor = Run(steps, {{"a", a}, {"b", b}});
        EXPECT_FALSE(processor->IsRunning()) << c.what;
        EXPECT_TRUE(log.Matches(c.error)) << c.what << log.Dump();
        EXPECT_TRUE(log.Has(engine::LogType::Warning,
                            std::string("Exeption while ExecuteActorAction: ") + c.error + "\n"))
            << c.what;
        if (c.reachesSecondStep) {
            // The last two entries show the reverse order: "hum" was asked for second and finishes
            // first, then "wave".
            std::vector<std::string> tail(trace.end() - 2, trace.end());
            EXPECT_EQ(tail, (std::vector<std::string>{"b hum Finished", "a wave Finished"}))
                << c.what;
        } else {
            EXPECT_TRUE(trace.empty()) << c.what;
        }
        // The next pass creates new actors under the same names, so this pair has to be gone by
        // then.
        engine::Object::DestroyImmediate(a->sceneObject());
        engine::Object::DestroyImmediate(b->sceneObject());
    }
}

TEST_F(ResultProcessorTest, ABusyReschedulableStepIsCancelledAndPerformedAgain) {
    Reschedulable("walk");
    auto* a = MakeActor("a", {"walk"});
    Busy(a, "walk");
    Record(a);
    auto processor = Run({Step("a", "walk")}, {{"a", a}});
    // The cancel gives Finished, then the new perform gives PreStart and Started, all inside Run.
    // Without the Reschedulable call this step would fail like the busy "bow" above.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a walk Finished", "a walk PreStart", "a walk Started"}));
    EXPECT_TRUE(processor->FinishedSuccessfully());
    EXPECT_TRUE(a->IsActionPerforming("walk"));

    // Awaiting PreStart: the one that clears the mark does not count, a later one does.
    auto again = Run({Step("a", "walk", ActionStatus::PreStart)}, {{"a", a}});
    // The walk from the first run is still performing, so this run reschedules too. Its own
    // PreStart has already gone by without completing the step.
    EXPECT_TRUE(again->IsRunning());
    a->RaiseActionEvent({a, "walk", ActionStatus::PreStart});
    EXPECT_TRUE(again->FinishedSuccessfully());
}

TEST_F(ResultProcessorTest, UnableToStartOfTheAwaitedActionEndsTheExecutionOthersAreIgnored) {
    auto* a = MakeActor("a", {"wave"});
    // Keeps the step waiting for Started, so both events raised below reach a running processor.
    PerformerOf(a)->startsAtOnce = false;
    auto processor = Run({Step("a", "wave")}, {{"a", a}});
    a->RaiseActionEvent({a, "other", ActionStatus::UnableToStart});
    EXPECT_TRUE(processor->IsRunning());

    // Matches the awaited action id, unlike "other" above, so the run ends unsuccessfully and the
    // half-started "wave" is cancelled.
    a->RaiseActionEvent({a, "wave", ActionStatus::UnableToStart});
    EXPECT_FALSE(processor->IsRunning());
    EXPECT_FALSE(processor->FinishedSuccessfully());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Received UnableToStart. ActionId:wave"));
    EXPECT_FALSE(a->IsActionPerforming("wave"));
}

TEST_F(ResultProcessorTest, ARefusedPerformEndsTheExecutionThroughTheActorsUnableToStart) {
    auto* a = MakeActor("a", {"wave"});
    // The performer is willing until the perform itself begins, so the step is not turned down
    // beforehand. No event is raised by hand here; the UnableToStart comes from the actor.
    PerformerOf(a)->onPerform = [a] { PerformerOf(a)->canPerform = false; };
    auto processor = Run({Step("a", "wave")}, {{"a", a}});
    EXPECT_FALSE(processor->IsRunning());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Received UnableToStart. ActionId:wave"));
}

TEST_F(ResultProcessorTest, DisposingTwiceCancelsOnceAndTellsEachTime) {
    auto* a = MakeActor("a", {"hold"});
    Record(a);
    // "hold" starts but does not finish by itself, so awaiting Finished keeps the processor
    // running until Dispose.
    auto processor = Run({Step("a", "hold", ActionStatus::Finished)}, {{"a", a}});
    int told = 0;
    processor->AddOnFinishedEvent([&](auto*) { ++told; });
    processor->Dispose();
    processor->Dispose();
    // The second Dispose has nothing left to cancel but still calls the listeners, so a listener
    // has to cope with being told more than once.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a hold Finished"), 1);
}

// A scene unloading destroys a waiting step's performer before the execution ends: the end
// cancels nothing and reports nothing.
TEST_F(ResultProcessorTest, DisposingAfterTheWaitingPerformerIsGoneCancelsNothing) {
    auto* a = MakeActor("a", {"hold"});
    auto processor = Run({Step("a", "hold", ActionStatus::Finished)}, {{"a", a}});
    // Only the performer goes; the actor stays alive but can no longer find anything that serves
    // "hold".
    engine::Object::DestroyImmediate(PerformerOf(a));
    ASSERT_FALSE(a->HasPerformerForAction("hold"));
    processor->Dispose();
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

TEST_F(ResultProcessorTest, ASecondRescheduleWhileTheSchedulerStillHoldsTheFirstFails) {
    Reschedulable("walk");
    Reschedulable("run");
    auto* a = MakeActor("a", {"walk"});
    auto* b = MakeActor("b", {"run"});
    Busy(a, "walk");
    Busy(b, "run");
    // Set after Busy, which needs the performer willing. The step still cancels the walk, but the
    // repeat perform is held back by the scheduler.
    PerformerOf(a)->canPerform = false;  // the rescheduled walk waits a frame
    Record(b);
    auto processor = Run({Step("a", "walk"), Step("b", "run")}, {{"a", a}, {"b", b}});
    ASSERT_TRUE(processor->IsRunning());
    EXPECT_FALSE(a->IsActionPerforming("walk"));

    PerformerOf(a)->canPerform = true;
    // In this frame the walk starts again and completes step one, so step two asks to reschedule
    // "run" while the scheduler is still occupied with the walk. That second request ends the
    // whole run.
    Frames(1);
    EXPECT_FALSE(processor->IsRunning());
    EXPECT_TRUE(log.Matches("ActionSchedulerSystem is already IsScheduling!")) << log.Dump();
    EXPECT_FALSE(a->IsActionPerforming("walk"));  // cancelled again, with b's run
    EXPECT_FALSE(b->IsActionPerforming("run"));
    Frames(2);  // the retired scheduler goes without trying again
    EXPECT_FALSE(a->IsActionPerforming("walk"));
}

}  // namespace
