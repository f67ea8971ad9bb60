/*
 * Drives a scheduler that holds one pending action and retries it each frame until the actor can
 * perform it. The scheduler shares the fixture's update service, so stepping Frames is what makes
 * a retry happen. Most cases lock the actor to keep a request waiting, unlock it, step frames,
 * then read the recorded action events and a count of scheduled events. The error cases separate a
 * failure before the perform, which is retried, from one after it began, which is not.
 */
#include "interaction/actors/action_scheduler_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"
#include "tests/interaction/actor_fixture.h"

using Game::Interaction::Actors::ActionSchedulerSystem;
using ::testing::ElementsAre;

namespace InteractionTests {
namespace {

class ActionSchedulerSystemTest : public ActorFixture {
protected:
    // Declaration order matters here: the base constructor has already made updateService, and tap
    // is looked up through actor, so actor must come first.
    ActionSchedulerSystem scheduler{updateService};
    Actor* actor = MakeActor("Pibbo", {"tap", "jump"});
    TestPerformer* tap = PerformerOf(actor, 0);
    int scheduled = 0;

    void SetUp() override {
        scheduler.AddOnActionScheduledEvent([this] { ++scheduled; });
        Record(actor);
    }
};

TEST_F(ActionSchedulerSystemTest, AnActionTheActorCanPerformRunsInsideTheCall) {
    EXPECT_TRUE(scheduler.TrySchedule(actor, "tap", Info()));
    EXPECT_THAT(trace, ElementsAre("Pibbo tap PreStart", "Pibbo tap Started"));
    EXPECT_EQ(scheduled, 1);
    EXPECT_FALSE(scheduler.IsScheduling());
}

TEST_F(ActionSchedulerSystemTest, APendingActionRunsOnTheFirstFrameTheActorCanPerformIt) {
    actor->Lock();
    scheduler.Schedule(actor, "tap", Info());
    EXPECT_TRUE(scheduler.IsScheduling());
    Frames(3);
    EXPECT_TRUE(trace.empty());
    actor->Unlock();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("Pibbo tap PreStart", "Pibbo tap Started"));
    EXPECT_EQ(scheduled, 1);
    EXPECT_FALSE(scheduler.IsScheduling());
    // If the request stayed queued after running, these extra frames would perform or announce it
    // again and the count would pass 1.
    Frames(2);
    EXPECT_EQ(scheduled, 1);
}

TEST_F(ActionSchedulerSystemTest, OnePendingActionAtATime) {
    actor->Lock();
    scheduler.Schedule(actor, "tap", Info());
    // A busy scheduler refuses in two ways, false from TrySchedule and an exception from Schedule.
    // Both leave the waiting tap in place.
    EXPECT_FALSE(scheduler.TrySchedule(actor, "jump", Info()));
    EXPECT_THROW(scheduler.Schedule(actor, "jump", Info()), engine::InvalidOperationException);
    actor->Unlock();
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("Pibbo tap PreStart", "Pibbo tap Started"));
}

TEST_F(ActionSchedulerSystemTest, ResetDropsThePendingActionAndDoesNothingWhenIdle) {
    scheduler.Reset();
    actor->Lock();
    scheduler.Schedule(actor, "tap", Info());
    scheduler.Reset();
    EXPECT_FALSE(scheduler.IsScheduling());
    actor->Unlock();
    Frames(2);
    EXPECT_TRUE(trace.empty());
    scheduler.Dispose();
    EXPECT_TRUE(scheduler.TrySchedule(actor, "tap", Info()));  // reusable after a reset
}

TEST_F(ActionSchedulerSystemTest, AnErrorBeforeThePerformIsRetriedEveryFrame) {
    // The attempt inside Schedule uses up the first failure and the first frame uses the second,
    // so the second frame performs. That gives two logged exceptions.
    tap->checkFailures = 2;
    scheduler.Schedule(actor, "tap", Info());
    EXPECT_TRUE(scheduler.IsScheduling());
    Frames(1);
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("Pibbo tap PreStart", "Pibbo tap Started"));
    EXPECT_FALSE(scheduler.IsScheduling());
    EXPECT_EQ(log.Count(engine::LogType::Exception), 2);
}

TEST_F(ActionSchedulerSystemTest, AnErrorOnceThePerformBeganDropsThePendingAction) {
    struct Case {
        const char* name;
        bool throwInPerform;
    };
    for (const Case& c : {Case{"perform", true}, Case{"scheduled event", false}}) {
        SCOPED_TRACE(c.name);
        // A new scheduler for each case keeps the throwing handler out of the fixture's scheduler.
        ActionSchedulerSystem local(updateService);
        if (c.throwInPerform)
            tap->onPerform = [] { throw std::runtime_error("perform failed"); };
        else
            local.AddOnActionScheduledEvent([] { throw std::runtime_error("handler failed"); });
        trace.clear();
        actor->Lock();
        local.Schedule(actor, "tap", Info());
        actor->Unlock();
        // The first frame performs and fails. A retry on either of the other two would add a
        // second PreStart.
        Frames(3);
        EXPECT_FALSE(local.IsScheduling());
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "Pibbo tap PreStart"), 1);
        EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
        // Both cases share the actor and its performer, so the hook, a tap still running and the
        // log are all cleared before the next case.
        tap->onPerform = nullptr;
        actor->CancelAllActions();
        log.Clear();
    }
}

}  // namespace
}  // namespace InteractionTests
