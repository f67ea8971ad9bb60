/*
 * Checks the tweens by stepping a simulated clock and reading the task each one exposes. A test
 * builds a step, calls Start, runs frames of a chosen length and then looks at the task, at values
 * recorded in hooks or at the captured log. The spline and animator fixtures extend the plain one,
 * adding a straight road with a truck and a two-state controller with timed events. Results depend
 * on the exact sum of the frame times, so changing a frame length or count usually means reworking
 * the expected values too.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "core/geometry/place_on_spline.h"
#include "core/tweens/animator_events_receiver.h"
#include "core/tweens/animator_tween.h"
#include "core/tweens/async_utils.h"
#include "core/tweens/delay_tween.h"
#include "core/tweens/place_on_spline_tween.h"
#include "core/tweens/transform_from_to_tween.h"
#include "engine/scene/transform.h"
#include "tests/core/core_test.h"

using namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils;
using namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens;
using engine::TaskStatus;
using engine::Vector3;

namespace tweentest {

// A time tween that records what it is asked to do.
class RecordingTween : public Base::TimeTweenBase {
public:
    using TimeTweenBase::TimeTweenBase;
    std::vector<float> updates;
    // Counters rather than flags, so that a hook called twice would show.
    int started = 0, completed = 0;
    bool throwOnUpdate = false;

protected:
    void OnStarted() override { ++started; }
    void OnUpdate(float t) override {
        // Stored before the throw, so a failing call is counted as well.
        updates.push_back(t);
        if (throwOnUpdate) throw std::runtime_error("boom");
    }
    void OnComplete() override { ++completed; }
};

}  // namespace tweentest

namespace {

using tweentest::RecordingTween;

class AsyncTweenTest : public coretest::CoreTest {
protected:
    static constexpr float kStep = 0.25f;  // exact in binary, so times add up exactly
    // Four default steps make one second of game time.
    void Steps(int n, float dt = kStep) { Frames(n, dt); }
};

TEST_F(AsyncTweenTest, DelayCompletesOnTheFirstFrameAtOrAfterItsEnd) {
    // Starting at 10 instead of 0 shows that the two seconds run from Start and not from the
    // beginning of game time: seven steps reach 11.75, the eighth exactly 12.
    Steps(40);  // game time 10
    auto delay = std::make_shared<DelayTween>(2.0f);
    delay->Start();
    auto task = delay->Task();
    Steps(7);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    Steps(1);
    EXPECT_EQ(engine::Time::time(), 12.0f);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(AsyncTweenTest, StraightMoveIsNotClampedOnItsLastFrame) {
    auto* target = engine::SceneObject::Create("Truck")->transform();
    auto move =
        std::make_shared<TransformFromToTween>(target, Vector3(0, 0, 0), Vector3(0, 15, 0), 2.0f);
    move->Start();
    Steps(4);
    EXPECT_TRUE(target->position() == Vector3(0, 7.5f, 0));
    Steps(3);
    // The fraction is taken past 1: 2.02 / 2 = 1.01, and 1.01 x 15 = 15.15. A clamped move would
    // end at 15.
    Steps(1, 0.27f);  // 2.02 seconds in
    EXPECT_NEAR(target->position().y, 15.15f, 1e-3f);
    EXPECT_TRUE(move->Task().IsCompletedSuccessfully());
}

TEST_F(AsyncTweenTest, UpdatesOnceAtStartThenOncePerFrameUntilDone) {
    auto tween = std::make_shared<RecordingTween>(1.0f);
    tween->Start();
    // One frame more than needed. Start itself makes the update at 0 and four frames make the
    // others, so the fifth must add nothing.
    Steps(5);
    EXPECT_THAT(tween->updates, ::testing::ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(tween->completed, 1);
    EXPECT_TRUE(tween->Task().IsCompletedSuccessfully());
}

TEST_F(AsyncTweenTest, CancelEndsTheTaskWithoutCompleting) {
    auto tween = std::make_shared<RecordingTween>(1.0f);
    engine::CancellationTokenSource cts;
    tween->Start(cts.Token());
    Steps(1);
    cts.Cancel();
    EXPECT_TRUE(tween->Task().IsCanceled());
    // Another 1.5 seconds, well past the one-second duration, so a tween that was still running
    // would have updated and completed by now. The two updates counted are the one at start and
    // the one before the cancel.
    Steps(6);
    EXPECT_EQ(tween->updates.size(), 2u);
    EXPECT_EQ(tween->completed, 0);
    tween->Cancel();  // again: nothing
    EXPECT_TRUE(tween->Task().IsCanceled());

    // A task that has already succeeded keeps that result; disposing of the tween late must not
    // turn it into a cancelled one.
    auto done = std::make_shared<RecordingTween>(0.25f);
    done->Start();
    Steps(1);
    done->Dispose();  // after completion: nothing
    EXPECT_TRUE(done->Task().IsCompletedSuccessfully());
}

TEST_F(AsyncTweenTest, CancelFromInsideTheLastUpdateSkipsCompletion) {
    auto place = Spawn<PlaceOnSpline>("Truck");
    engine::CancellationTokenSource cts;
    auto tween = std::make_shared<PlaceOnSplineTween>(place, 0.5f);
    // Progress 1 is reached only in the update that would also finish the tween, the second frame
    // of 0.25 s out of 0.5 s. The listener therefore cancels between that update and the
    // completion, and the cancellation has to win.
    tween->AddWaypoint(1);
    tween->OnWaypointReached.Add([&](int) { cts.Cancel(); });
    tween->Start(cts.Token());
    Steps(2);
    EXPECT_TRUE(tween->Task().IsCanceled());
    EXPECT_TRUE(place->enabled());  // OnComplete would have disabled it
}

TEST_F(AsyncTweenTest, AlreadyCancelledTokenStillStartsButNeverUpdates) {
    engine::CancellationTokenSource cts;
    cts.Cancel();
    auto tween = std::make_shared<RecordingTween>(1.0f);
    // The start hook still runs once, but even the update at time 0, which Start normally makes,
    // is left out.
    tween->Start(cts.Token());
    Steps(2);
    EXPECT_TRUE(tween->Task().IsCanceled());
    EXPECT_EQ(tween->started, 1);
    EXPECT_TRUE(tween->updates.empty());
}

TEST_F(AsyncTweenTest, ThrowingUpdateIsReportedAndTheTweenGoesOn) {
    auto tween = std::make_shared<RecordingTween>(0.5f);
    tween->throwOnUpdate = true;
    tween->Start();
    Steps(2);
    // The message holds the namespace and the class name, so renaming either one means changing
    // this text.
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Error when updating tween tweentest.RecordingTween at t:0.\nError: "
                        "std::runtime_error: boom.\n"
                        "Tween created at: Not available."))
        << log.Dump();
    EXPECT_EQ(tween->updates.size(), 3u);  // at start, then twice more to the end
    EXPECT_TRUE(tween->Task().IsCompletedSuccessfully());
}

TEST_F(AsyncTweenTest, ZeroDurationCompletesOnTheNextFrame) {
    auto tween = std::make_shared<RecordingTween>(0.0f);
    tween->Start();
    // Start alone never finishes the task here, even with no time to wait; one frame has to pass
    // first.
    EXPECT_FALSE(tween->Task().IsCompleted());
    Steps(1);
    EXPECT_TRUE(tween->Task().IsCompletedSuccessfully());
}

TEST_F(AsyncTweenTest, DroppedHandleStillRunsToTheEnd) {
    engine::Task<> task;
    {
        // The only handle held by the test dies at the closing brace, before any frame has run. A
        // caller may keep just the task and need not store the tween.
        auto delay = std::make_shared<DelayTween>(0.5f);
        delay->Start();
        task = delay->Task();
    }
    Steps(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// --- spline placement --------------------------------------------------------------------

class SplinePlacementTest : public AsyncTweenTest {
protected:
    void SetUp() override {
        spline = Spawn<engine::BezierSpline>("Road");
        // Evenly spaced points on one line make the cubic linear in t, so a test can read the
        // curve parameter straight from the position: t = 0.5 gives x = 1.5.
        spline->SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});  // x = 3t
        place = Spawn<PlaceOnSpline>("Truck");
        place->spline = spline;
        // Left off so that each test can set its values first and decide when placement begins.
        place->SetEnabled(false);
    }
    float X() const { return place->transform()->position().x; }
    engine::BezierSpline* spline = nullptr;
    PlaceOnSpline* place = nullptr;
};

TEST_F(SplinePlacementTest, ProgressIsMappedOntoTheRangeBackwardsAndEased) {
    place->ProgressMin = 0.2f;
    place->ProgressMax = 0.8f;
    // Half of the range from 0.2 to 0.8 is 0.2 + 0.5 x 0.6 = 0.5, hence x = 1.5.
    place->SetProgress(0.5f);
    place->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1.5f);

    place->inverse = true;
    place->lookForward = true;
    // Backwards, a quarter of the range is taken off its upper end: 0.8 - 0.25 x 0.6 = 0.65.
    // Looking forward then means facing -x, the direction of travel.
    place->SetProgress(0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0.65f * 3);
    EXPECT_TRUE(place->transform()->forward() == Vector3(-1, 0, 0));

    place->inverse = false;
    place->ProgressMin = 0;
    place->ProgressMax = 1;
    // Progress is still 0.25 from above. The ease gives 3 x 0.25^2 - 2 x 0.25^3 = 0.1875 - 0.03125
    // = 0.15625.
    place->EasingCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0.15625f * 3);
}

TEST_F(SplinePlacementTest, MissingSplineIsReportedAndNothingMoves) {
    place->spline = nullptr;
    place->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Spline is not set. game object: Truck"));
}

TEST_F(SplinePlacementTest, TweenDrivesProgressAndDisablesThePlacementAtTheEnd) {
    std::vector<float> atStart;
    auto tween = std::make_shared<PlaceOnSplineTween>(place, 1.0f, [&] {
        atStart.push_back(X());
        atStart.push_back(place->Progress());
    });
    // The road only covers x from 0 to 3, so reading 0 in the callback proves that Start had
    // already moved the truck, without waiting for a frame.
    place->transform()->SetPosition({9, 9, 9});
    tween->Start();
    EXPECT_THAT(atStart, ::testing::ElementsAre(0, 0));  // placed at the start before the callback
    EXPECT_TRUE(place->enabled());
    Steps(2);
    EXPECT_FLOAT_EQ(place->Progress(), 0.5f);
    Steps(2);
    EXPECT_FALSE(place->enabled());
    EXPECT_TRUE(tween->Task().IsCompletedSuccessfully());
    // Each call of the callback adds two values, so a size of two means it ran once.
    EXPECT_EQ(atStart.size(), 2u);
}

TEST_F(SplinePlacementTest, WaypointsAreRaisedOnePerUpdateInOrder) {
    auto tween = std::make_shared<PlaceOnSplineTween>(place, 1.0f);
    tween->AddWaypoint(0.25f);
    tween->AddWaypoint(0.5f);
    // The frame is kept with the index because the order alone would not show that the two
    // waypoints came in separate updates.
    std::vector<std::pair<int, int>> reached;  // index, frame
    tween->OnWaypointReached.Add(
        [&](int i) { reached.emplace_back(i, engine::Time::frameCount()); });
    tween->Start();
    Steps(1, 0.2f);
    Steps(1, 0.3f);  // t jumps from 0.2 to 0.6
    int jump = engine::Time::frameCount();
    Steps(1, 0.1f);
    EXPECT_THAT(reached, ::testing::ElementsAre(std::pair(0, jump), std::pair(1, jump + 1)));
}

TEST_F(SplinePlacementTest, WaypointsWaitForAListener) {
    auto tween = std::make_shared<PlaceOnSplineTween>(place, 1.0f);
    tween->AddWaypoint(0.25f);
    tween->AddWaypoint(0.5f);
    tween->Start();
    // Time is now 0.75. The next frame is the last one, and an update raises at most one waypoint,
    // so the late listener gets index 0 and never index 1.
    Steps(3);  // both passed with nobody listening
    std::vector<int> reached;
    tween->OnWaypointReached.Add([&](int i) { reached.push_back(i); });
    Steps(1);
    EXPECT_THAT(reached, ::testing::ElementsAre(0));  // the last update drops the rest
    EXPECT_TRUE(tween->Task().IsCompletedSuccessfully());
}

TEST_F(SplinePlacementTest, MissingPlacementIsReportedWhileTheTweenKeepsTime) {
    auto tween = std::make_shared<PlaceOnSplineTween>(nullptr, 0.5f);
    bool started = false;
    // Even without a placement the start callback is still run, so code that waits for it is not
    // left hanging.
    auto withCallback =
        std::make_shared<PlaceOnSplineTween>(nullptr, 0.5f, [&] { started = true; });
    tween->Start();
    withCallback->Start();
    Steps(2);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "PlaceOnSpline instance is not set."));
    EXPECT_TRUE(tween->Task().IsCompletedSuccessfully());
    EXPECT_TRUE(started);
}

// --- animator steps ----------------------------------------------------------------------

class AnimatorTweenTest : public AsyncTweenTest {
protected:
    // "Fly" (0.5 s) raises OnAnimDone("other") at 0.1 s and OnAnimDone("flown") at 0.4 s.
    void SetUp() override {
        auto* c = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        c->AddParameter("Launch", engine::AnimatorControllerParameterType::Trigger);
        auto& layer = c->AddLayer("Base Layer");
        engine::AnimatorState idle, fly;
        idle.name = "Idle";
        idle.loop = true;
        engine::AnimatorStateTransition go;
        // Idle loops and leaves only through this trigger, so reaching Fly shows that the step has
        // set it.
        go.destinationState = "Fly";
        go.conditions.resize(1);
        go.conditions[0].parameter = "Launch";
        idle.transitions.push_back(go);
        fly.name = "Fly";
        fly.length = 0.5f;
        // Both events call the same function and differ only in their string, which is what a step
        // has to compare to recognise its own.
        for (auto [time, arg] : {std::pair(0.1f, "other"), std::pair(0.4f, "flown")}) {
            engine::AnimationEvent e;
            e.time = time;
            e.functionName = "OnAnimDone";
            e.stringParameter = arg;
            fly.events.push_back(e);
        }
        // The states are copied here, so events and transitions must be filled in before this
        // line; later changes to the locals would not reach the controller.
        layer.states = {idle, fly};
        auto* go2 = engine::SceneObject::Create("Rocket");
        animator = go2->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(c);
        // Switched off so that the enabling done by Start can be observed.
        animator->SetEnabled(false);
        receiver = go2->AddComponent<AnimatorEventsReceiver>();
    }
    engine::Animator* animator = nullptr;
    AnimatorEventsReceiver* receiver = nullptr;
};

TEST_F(AnimatorTweenTest, CompletesOnItsOwnEventOnly) {
    AnimatorTween step(animator, receiver, "Launch", "flown", true);
    step.Start();
    EXPECT_TRUE(animator->enabled());
    Frames(1, 0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fly"));
    Frames(4, 0.05f);  // 0.2 s into Fly: "other" has fired
    EXPECT_FALSE(step.Task().IsCompleted());
    // Now 0.45 s into Fly: past "flown" at 0.4 but short of the end at 0.5, so it is the event
    // that completes the step and not the end of the state.
    Frames(5, 0.05f);
    EXPECT_TRUE(step.Task().IsCompletedSuccessfully());
    EXPECT_FALSE(animator->enabled());
    receiver->OnAnimDone("flown");  // a second one changes nothing
    EXPECT_TRUE(step.Task().IsCompletedSuccessfully());
}

TEST_F(AnimatorTweenTest, CancelResetsTheTriggerBeforeItIsTaken) {
    AnimatorTween step(animator, receiver, "Launch", "flown");
    step.Start();
    // No frame has run since Start, so the trigger is set but not yet taken. Were it left set, the
    // first frame below would move the animator to Fly.
    step.Cancel();
    Frames(10, 0.05f);
    EXPECT_TRUE(step.Task().IsCanceled());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTweenTest, TheStartTokenEndsTheWait) {
    engine::CancellationTokenSource cts;
    // No event carries this string. One second passes, twice the length of Fly, and the step is
    // still pending: it has no timeout of its own.
    AnimatorTween step(animator, receiver, "Launch", "never");
    step.Start(cts.Token());
    Frames(20, 0.05f);
    EXPECT_FALSE(step.Task().IsCompleted());
    cts.Cancel();
    EXPECT_TRUE(step.Task().IsCanceled());
}

// --- polling wait ------------------------------------------------------------------------

TEST_F(AsyncTweenTest, ConditionWaitEndsOnPredicateTimeoutOrCancellation) {
    // Running out of time counts as success, not as failure or cancellation. A caller who needs to
    // know whether the condition came true has to test it again afterwards.
    auto never = AsyncUtils::WaitForConditionAsync([] { return false; }, 1.0f);
    Seconds(0.9, 0.05f);
    EXPECT_FALSE(never.IsCompleted());
    Seconds(0.3, 0.05f);
    EXPECT_TRUE(never.IsCompletedSuccessfully());

    bool ready = false;
    // The flag is captured by reference and must outlive the wait. Only 0.5 s of the 10 s limit
    // goes by, so the predicate must be what ends it.
    auto soon = AsyncUtils::WaitForConditionAsync([&] { return ready; }, 10.0f);
    Seconds(0.3, 0.05f);
    ready = true;
    Seconds(0.2, 0.05f);
    EXPECT_TRUE(soon.IsCompletedSuccessfully());

    engine::CancellationTokenSource cts;
    auto cancelled = AsyncUtils::WaitForConditionAsync([] { return false; }, 10.0f, cts.Token());
    Seconds(0.05, 0.05f);
    cts.Cancel();
    // Frames are run between the cancel and the check, so this does not promise that the wait ends
    // at once.
    Seconds(0.2, 0.05f);
    EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
