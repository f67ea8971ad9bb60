/*
 * Checks tween playback by advancing a test world frame by frame and comparing the driven values,
 * the callback log and the handles' state with known results. The central fixture holds one float
 * that its tweens read and write through lambdas, and a list of strings in which callbacks leave
 * their order. Frames moves time on, so a tween made in a test has no effect on the float until a
 * frame runs or a call such as Complete, Restart or From writes it at once. Some tests instead
 * play two equal tweens through different stepping routes and demand exactly equal floats. Tweens
 * hold references into the test body, so endless ones are killed before a loop's locals go out of
 * scope.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_material.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tween_wait.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {

// One point on a curve: u is the fraction of the duration that has passed, and expected is the
// eased fraction, which may leave 0..1 for the back and elastic curves.
struct EaseCase {
    Ease ease;
    float u;
    float expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// The duration is 2 rather than 1, so an Evaluate that forgot to divide by it would fail: InQuad
// at u = 0.5 gets an elapsed time of 1 out of 2 and must give 0.5 * 0.5 = 0.25.
TEST_P(EaseTest, MatchesTheCurveAtKnownPoints) {
    auto c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.u * 2.0f, 2.0f), c.expected, 2e-6f);
}

// Unset must read as OutQuad, 1 - 0.5 * 0.5 = 0.75. The exponential ends need exact values,
// because the bare formula misses them: 2^-10 is about 0.00098, not 0, at the start of InExpo, and
// OutExpo would stop at 0.99902. INTERNAL_Zero gives the end value already at time 0.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::Unset, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InSine, 0.5f, 0.29289322f}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutQuint, 0.75f, 0.984375f},
        EaseCase{Ease::InExpo, 0.0f, 0.0f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
        EaseCase{Ease::OutExpo, 1.0f, 1.0f}, EaseCase{Ease::InCirc, 0.5f, 0.13397460f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.25f, -0.09968184f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::InElastic, 0.0f, 0.0f},
        EaseCase{Ease::OutElastic, 1.0f, 1.0f}, EaseCase{Ease::INTERNAL_Zero, 0.0f, 1.0f}));

// The shift is period / 2pi * asin(1 / amplitude) = 0.3 * 0.09998, about 0.03. A quarter period
// would be 0.075 and would give a different value at the midpoint.
TEST(EaseElasticTest, DefaultAmplitudeShiftsByTheArcsineNotAQuarterPeriod) {
    // Duration 1: period 0.3, amplitude 1.70158 gives a shift of about 0.09998 periods.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f), 0.97836626f, 1e-5f);
    // With this shift the two curves are not mirror images: mirroring the value above would give 1
    // - 0.97836626 = 0.0216, not a negative number.
    EXPECT_NEAR(Easing::Evaluate(Ease::InElastic, 0.5f, 1.0f), -0.05288374f, 1e-5f);
}

// Adds no behaviour of its own; spawning one gives a test a scene object with a transform to move,
// and a host for coroutines.
class Mover : public GameBehaviour {};

}  // namespace

// Fixture for the tests that need a running world. The parameterised fixtures further down derive
// from it to reuse its helpers.
class TweenTest : public testkit::WorldTest {
protected:
    // The float that tweens from FloatTween read and write. Two such tweens in one test share it,
    // so a later one starts from whatever the earlier one left.
    float value = 0;
    // Callback names in the order they fired. Tests clear it between phases so that the next check
    // sees new entries alone.
    std::vector<std::string> calls;

    // Getter and setter are passed as plain lambdas and not as std::function, which matters for
    // the tests on recorded tweens: the setter's type decides whether a tween can be stepped from
    // a record.
    TweenerPtr<float> FloatTween(float end, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                duration);
    }
    // Values after each of `n` steps of `dt`.
    std::vector<float> Trace(int n, float dt) {
        // Sampling after single frames, not after one run of n, is what lets a test see loop
        // boundaries and a delay's end at the exact frame.
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            Frames(1, dt);
            out.push_back(value);
        }
        return out;
    }
    // Fills the six callback slots of a tween. The prefix is captured by value because the
    // callbacks fire long after this call has returned; it tells two tweens apart in one log.
    void Record(const TweenPtr& t, const std::string& prefix = "") {
        t->OnStart([this, prefix] { calls.push_back(prefix + "start"); });
        t->OnPlay([this, prefix] { calls.push_back(prefix + "play"); });
        t->OnUpdate([this, prefix] { calls.push_back(prefix + "update"); });
        t->OnStepComplete([this, prefix] { calls.push_back(prefix + "step"); });
        t->OnComplete([this, prefix] { calls.push_back(prefix + "complete"); });
        t->OnKill([this, prefix] { calls.push_back(prefix + "kill"); });
    }
};

// The float becomes 2 after the tween is made, so the range is 2 to 10 and a quarter second adds 8
// * 0.25 = 2. The first frame must already show 4, not the start value. The handle turns inactive
// once the fourth step reaches the end.
TEST_F(TweenTest, ReadsTheStartAtTheFirstStepAndShowsTheFirstDeltaAtOnce) {
    auto t = FloatTween(10, 1);
    t->SetEase(Ease::Linear);
    value = 2;  // changed after creation: still the start
    EXPECT_EQ(value, 2);
    EXPECT_THAT(Trace(4, 0.25f), Pointwise(FloatNear(1e-5f), {4.0f, 6.0f, 8.0f, 10.0f}));
    EXPECT_FALSE(t->IsActive());
}

// Half way in time, OutQuad is at 0.75 of the range, so 7.5; a linear default would show 5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTween(10, 1);
    Frames(2, 0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
}

// With frames of 0.3 s the second one reaches 0.6, which is 0.1 past the delay, so the value is 1.
// Three more frames bring the first loop to 1.0 s and the value to 10; the next is 0.3 s into the
// second loop and shows 3. A delay repeated for that loop would hold the value back instead.
TEST_F(TweenTest, DelayHoldsOnceThenTheExcessCountsTheSameFrame) {
    auto t = FloatTween(10, 1);
    t->SetEase(Ease::Linear)->SetDelay(0.5f)->SetLoops(2, LoopType::Restart);
    // Waiting out the delay counts as playing.
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_THAT(Trace(1, 0.3f), ElementsAre(0.0f));
    // The start value has not been read yet at this point, so a change to the float during the
    // delay would still count.
    EXPECT_FALSE(t->IsInitialized());
    // The 0.1 s past the delay counts in the frame that ends it; the second loop has no delay.
    EXPECT_THAT(Trace(5, 0.3f), Pointwise(FloatNear(1e-4f), {1.0f, 4.0f, 7.0f, 10.0f, 3.0f}));
}

// The values expected after the eight quarter-second steps of a tween from 0 to 8 with two loops
// of one second.
struct LoopCase {
    LoopType type;
    std::vector<float> values;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// OnStepComplete must fire once per loop, the last included, hence two calls for two loops. The
// tween ends by itself after the eighth step, since the second loop finishes at 2.0 s.
TEST_P(TweenLoopTest, TwoLoopsStepByStep) {
    auto t = FloatTween(8, 1);
    t->SetEase(Ease::Linear)->SetLoops(2, GetParam().type);
    int steps = 0;
    t->OnStepComplete([&] { ++steps; });
    EXPECT_THAT(Trace(8, 0.25f), Pointwise(FloatNear(1e-5f), GetParam().values));
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(t->IsActive());
}

// The second loop tells the types apart. Restart jumps back and repeats 2 to 8; Yoyo walks down
// and so ends on the start value 0; Incremental starts from the previous end and adds the same
// range again, 8 to 16.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, {2, 4, 6, 8, 2, 4, 6, 8}},
                                           LoopCase{LoopType::Yoyo, {2, 4, 6, 8, 6, 4, 2, 0}},
                                           LoopCase{LoopType::Incremental,
                                                    {2, 4, 6, 8, 10, 12, 14, 16}}));

// A tween with no callback due takes the pass's compact step; one with OnUpdate takes the whole
// timeline step. Both must write the same values and report the same state every frame.
TEST_F(TweenTest, CompactStepMatchesTheWholeStep) {
    // Finite and endless loops are both here: three loops of 0.7 s end at 2.1 s, within the 20
    // frames of 0.13 s, so the comparison also covers the frame of completion and some frames
    // after it.
    struct Case {
        LoopType type;
        Ease ease;
        int loops;
    } cases[] = {{LoopType::Restart, Ease::Unset, 3},
                 {LoopType::Yoyo, Ease::InOutSine, 3},
                 {LoopType::Incremental, Ease::OutBack, 3},
                 {LoopType::Yoyo, Ease::Linear, -1},
                 {LoopType::Incremental, Ease::Unset, -1}};
    for (const auto& c : cases) {
        Vector3 plain, watched;
        // One lambda makes both tweens, so their getter and setter types are the same and the
        // OnUpdate added below is the one difference between them.
        auto make = [](Vector3& v) {
            return Tween::To<Vector3>([&v] { return v; }, [&v](const Vector3& x) { v = x; },
                                      Vector3(3, -2, 1), 0.7f);
        };
        auto a = make(plain);
        auto b = make(watched);
        int updates = 0;
        b->OnUpdate([&] { ++updates; });
        for (auto& t : {a, b}) {
            t->SetLoops(c.loops, c.type);
            // An Unset case leaves the ease alone, so the default path is tested and not an ease
            // that was set explicitly.
            if (c.ease != Ease::Unset) t->SetEase(c.ease);
        }
        for (int frame = 0; frame < 20; ++frame) {
            // 0.7 is not a multiple of 0.13, so loop ends fall inside frames: the sixth frame
            // reaches 0.78 and must carry 0.08 s into the second loop.
            Frames(1, 0.13f);
            SCOPED_TRACE(testing::Message()
                         << "loop type " << static_cast<int>(c.type) << ", frame " << frame);
            // Exact equality is intended. Both routes have to do the same arithmetic in the same
            // order; a tolerance would hide a drift that grows over the loops.
            ASSERT_TRUE(plain.x == watched.x && plain.y == watched.y && plain.z == watched.z);
            ASSERT_EQ(a->IsActive(), b->IsActive());
            ASSERT_EQ(a->CompletedLoops(), b->CompletedLoops());
            ASSERT_EQ(a->Elapsed(), b->Elapsed());
        }
        EXPECT_GT(updates, 0);
        // Guards the comparison itself: finite cases must really have finished, and endless ones
        // must still be running.
        EXPECT_EQ(a->IsActive(), c.loops == -1);
        // The endless cases still hold references to plain and watched, which vanish at the end of
        // this iteration; without the kill the next case's frames would write through dead
        // references.
        Tween::KillAllTweens();
    }
}

// A tween made with a lambda is stepped from the pass's own record inside a loop; one made
// with a function object never is. Every change made to both between frames must leave them
// alike: each change takes the first off its record, the pass makes a new one later.
TEST_F(TweenTest, RecordedTweensActAsTheOthersUnderEveryChange) {
    // A change to apply to both tweens. Since it takes the handle, the same code runs on the
    // recorded tween and on its twin.
    struct Case {
        const char* name;
        std::function<void(const TweenerPtr<Vector3>&)> change;
    } cases[] = {
        {"pause and play", [](auto& t) { t->TogglePause(); }},
        {"time scale", [](auto& t) { t->SetTimeScale(0.5f); }},
        {"ease", [](auto& t) { t->SetEase(Ease::InOutSine); }},
        {"goto", [](auto& t) { t->Goto(0.25f, true); }},
        {"restart", [](auto& t) { t->Restart(); }},
        {"end value", [](auto& t) { t->ChangeEndValue(Vector3(-1, 4, 2)); }},
        {"start value", [](auto& t) { t->SetStartValue(Vector3(5, 5, 5)); }},
        {"update slot", [](auto& t) { t->onUpdate.Add([] {}); }},
        {"kill", [](auto& t) { t->Kill(); }},
        {"complete", [](auto& t) { t->Complete(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 recorded, plain;
        // The bare lambda setter makes this the tween that can go on a record.
        auto a = Tween::To<Vector3>([&] { return recorded; },
                                    [&recorded](const Vector3& x) { recorded = x; },
                                    Vector3(3, -2, 1), 0.7f);
        // The same setter wrapped in std::function gives the tween a type that is kept off the
        // records, so it serves as the reference.
        auto b = Tween::To<Vector3>([&] { return plain; },
                                    std::function<void(Vector3)>([&](Vector3 x) { plain = x; }),
                                    Vector3(3, -2, 1), 0.7f);
        for (auto& t : {a, b}) t->SetLoops(-1, LoopType::Yoyo);
        for (int frame = 0; frame < 24; ++frame) {
            // Nine frames have passed, 1.17 s, so the change lands 0.47 s into the second loop,
            // where the yoyo is on its way back. That tests that the recorded tween hands over its
            // position and its direction as well.
            if (frame == 9) {
                c.change(a);
                c.change(b);
            }
            // Wakes the paused pair after four idle frames, which also tests the return to a
            // record after a pause. Killed tweens are left out by the IsActive check. Asking one
            // tween is enough, because the asserts of the frame before proved both in the same
            // state.
            if (frame == 13 && !a->IsPlaying() && a->IsActive()) {
                a->Play();
                b->Play();
            }
            Frames(1, 0.13f);
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            ASSERT_TRUE(recorded.x == plain.x && recorded.y == plain.y && recorded.z == plain.z);
            ASSERT_EQ(a->IsActive(), b->IsActive());
            ASSERT_EQ(a->IsPlaying(), b->IsPlaying());
            ASSERT_EQ(a->Elapsed(), b->Elapsed());
            ASSERT_EQ(a->CompletedLoops(), b->CompletedLoops());
        }
        // Both tweens loop forever and refer to locals of this iteration, so they have to go
        // before those do.
        Tween::KillAllTweens();
    }
    // An OnUpdate added straight to the slot of a tween on its record fires from the next step.
    int updates = 0;
    // An endless loop keeps the tween from finishing while its slot is changed.
    auto watched = FloatTween(10, 2)->SetLoops(-1);
    Frames(3);
    watched->onUpdate.Add([&] { ++updates; });
    Frames(2);
    EXPECT_EQ(updates, 2);
    // A handle kept past its world reads the position its record held.
    TweenPtr kept;
    // Declared outside the inner scope, like the handle, because the tween's lambdas refer to held
    // and the handle is read after the inner world has gone.
    float elapsed = 0, held = 0;
    {
        // The tween is made while this nested world exists and is stepped by its frames: three of
        // 0.1 s give the 0.3 expected below.
        World inner;
        kept = Tween::To<float>([&] { return held; }, [&held](float x) { held = x; }, 10, 2)
                   ->SetLoops(-1);
        inner.RunFrames(3, 0.1f);
        elapsed = kept->Elapsed(false);
    }
    EXPECT_NEAR(elapsed, 0.3f, 1e-5f);
    // Exact, unlike the check above: ending the world must copy the position back into the tween,
    // not recompute it.
    EXPECT_EQ(kept->Elapsed(false), elapsed);
}

// Two frames of 0.25 s cover the whole life. The first gives start and play before the first
// update. The second ends the only loop, so step follows the update, then complete, and kill comes
// last.
TEST_F(TweenTest, CallbacksRunInTheLibraryOrder) {
    auto t = FloatTween(1, 0.5f);
    Record(t);
    Frames(1, 0.25f);
    EXPECT_THAT(calls, ElementsAre("start", "play", "update"));
    calls.clear();
    Frames(1, 0.25f);
    EXPECT_THAT(calls, ElementsAre("update", "step", "complete", "kill"));
}

TEST_F(TweenTest, CompleteJumpsWithoutStartOrStepCallbacksAndKillSkipsComplete) {
    auto a = FloatTween(10, 1);
    Record(a, "a.");
    // No frame has run, so the tween has not started; Complete still writes the end value and
    // reports update, complete and kill, without start, play or step.
    a->Complete();
    EXPECT_EQ(value, 10);
    EXPECT_THAT(calls, ElementsAre("a.update", "a.complete", "a.kill"));
    EXPECT_FALSE(a->IsActive());

    calls.clear();
    auto b = FloatTween(0, 1);
    Record(b, "b.");
    // One frame puts b part of the way: OutQuad at 0.25 is 0.4375, so the float goes from 10 to
    // 5.625. Kill must leave it there, neither finished nor rewound.
    Frames(1, 0.25f);
    calls.clear();
    float held = value;
    b->Kill();
    EXPECT_THAT(calls, ElementsAre("b.kill"));
    EXPECT_EQ(value, held);

    auto forever = FloatTween(5, 1);
    // An endless tween has no end to jump to, so Complete changes nothing: the tween stays active
    // and the float keeps its value instead of becoming 5.
    forever->SetLoops(-1);
    forever->Complete();
    EXPECT_TRUE(forever->IsActive());
    EXPECT_NE(value, 5);
}

// Three ways to address tweens: by the transform a shortcut sets as target, by string id and by
// integer id. The calls return how many tweens they reached.
TEST_F(TweenTest, KillAndCompleteByTargetAndId) {
    auto* tr = Spawn<Mover>()->transform();
    auto byTarget = TweenMove(tr, {5, 0, 0}, 1);
    auto byString = FloatTween(10, 1);
    byString->SetId("7");
    float other = 0;
    auto byInt = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 3, 1);
    // The number 7 and the string "7" are separate ids; completing by the string must leave this
    // tween alone.
    byInt->SetId(7);
    bool completed = false;
    byInt->OnComplete([&] { completed = true; });

    EXPECT_EQ(Tween::KillTweens(tr), 1);
    EXPECT_FALSE(byTarget->IsActive());
    EXPECT_EQ(tr->position(), Vector3::zero());

    EXPECT_EQ(Tween::KillTweens(std::string("8")), 0);
    EXPECT_EQ(Tween::CompleteTweens("7"), 1);  // the string id only
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(byString->IsActive());
    EXPECT_TRUE(byInt->IsActive());

    // With true as second argument the kill completes first, so the end value is written and
    // OnComplete fires; a plain kill would do neither.
    EXPECT_EQ(Tween::KillTweens(7, true), 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(other, 3);
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

// During the pass Kill marks the tween inactive at once, but its OnKill waits until the manager
// removes it, later in the same frame. Removing it on the spot would change the list while it is
// being walked.
TEST_F(TweenTest, KillFromACallbackIsDeferredToTheManager) {
    float other = 0;
    auto first = FloatTween(10, 1);
    auto second = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 1);
    bool secondKilled = false;
    second->OnKill([&] { secondKilled = true; });
    // The first tween was created earlier and so steps earlier; by the time the pass reaches the
    // second, it is already marked and is skipped.
    first->OnUpdate([&] {
        second->Kill();
        EXPECT_FALSE(second->IsActive());
        EXPECT_FALSE(secondKilled);
    });
    Frames(1, 0.25f);
    EXPECT_TRUE(secondKilled);
    EXPECT_EQ(other, 0);  // never stepped
    EXPECT_GT(value, 0);
}

// Even indices last one frame of 0.25 s, odd ones last four. After the first frame 0, 2 and 4 have
// ended and 5 was killed by a callback, which leaves 1 and 3 active.
TEST_F(TweenTest, TweensEndingInOneFrameAreKilledInCreationOrderAndTheOthersPlayOn) {
    std::vector<float> values(6, 0);
    std::vector<TweenPtr> tweens;
    for (int i = 0; i < 6; ++i) {
        // The pointer is captured by value. It stays valid because the vector has its full size
        // from the start and does not grow.
        float* v = &values[i];
        auto t = Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 10,
                                  i % 2 ? 1.0f : 0.25f);
        t->OnKill([this, i] { calls.push_back("kill" + std::to_string(i)); });
        tweens.push_back(t);
    }
    // A kill from one of those callbacks reaches a tween that plays on, at once.
    tweens[2]->OnKill([&] {
        calls.push_back("kill2");
        tweens[5]->Kill();
    });
    Frames(1, 0.25f);
    EXPECT_THAT(calls, ElementsAre("kill0", "kill2", "kill5", "kill4"));
    EXPECT_EQ(Tween::TotalActiveTweens(), 2);
    EXPECT_EQ(values[0], 10);
    calls.clear();
    Frames(3, 0.25f);
    EXPECT_THAT(calls, ElementsAre("kill1", "kill3"));
    EXPECT_EQ(values[1], 10);
    // One quarter-second step of OutQuad left it at 4.375.
    EXPECT_LT(values[5], 10);  // killed after its first step
}

// Scaled: 0.2 * 0.5 = 0.1, then nothing at scale 0, then 0.1 * 2 = 0.2 more, 0.3 in all.
// Independent: the raw frame times 0.2 + 0.2 + 0.1 = 0.5, untouched by either scale.
TEST_F(TweenTest, TimeScaleAndIndependentUpdate) {
    float unscaled = 0;
    FloatTween(1, 1)->SetEase(Ease::Linear);
    Tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    Time::SetTimeScale(0.5f);
    Frames(1, 0.2f);
    EXPECT_NEAR(value, 0.1f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.2f, 1e-5f);
    Time::SetTimeScale(0);
    Frames(1, 0.2f);
    EXPECT_NEAR(value, 0.1f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.4f, 1e-5f);
    Time::SetTimeScale(1);
    Tween::SetGlobalTimeScale(2);
    Frames(1, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);  // the global scale is for scaled tweens
}

// Late and fixed tweens step in their own passes however they got their update type, including
// a tween moved there after a frame in which those passes had nothing to step.
TEST_F(TweenTest, LateAndFixedTweensStepInTheirPasses) {
    auto normal = FloatTween(10, 1)->SetEase(Ease::Linear);
    // Two frames with nothing in the late and fixed passes, so that the tweens added next have to
    // wake passes that were idle.
    Frames(2, 0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-5f);

    float late = 0, fixed = 0;
    auto lateTween = Tween::To<float>([&] { return late; }, [&](float v) { late = v; }, 1, 1);
    lateTween->SetEase(Ease::Linear)->SetUpdate(UpdateType::Late);
    Tween::To<float>([&] { return fixed; }, [&](float v) { fixed = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        ->SetUpdate(UpdateType::Fixed);
    Frames(1, 0.02f);  // one fixed step
    EXPECT_NEAR(late, 0.02f, 1e-5f);
    EXPECT_NEAR(fixed, 0.02f, 1e-5f);

    // Moved back to the normal pass and on to the late one again.
    lateTween->SetUpdate(UpdateType::Normal);
    // One frame must add 0.02, no more and no less: a tween left in its old pass as well would
    // step twice, and one lost between the passes would stand still.
    Frames(1, 0.02f);
    EXPECT_NEAR(late, 0.04f, 1e-5f);
    lateTween->SetUpdate(UpdateType::Late);
    Frames(1, 0.02f);
    EXPECT_NEAR(late, 0.06f, 1e-5f);
    EXPECT_NEAR(fixed, 0.06f, 1e-5f);
}

// Pausing freezes the position rather than the clock: the half second spent paused is not caught
// up, so one more quarter after Play gives 0.5.
TEST_F(TweenTest, PausePlayAndRestart) {
    auto t = FloatTween(1, 1);
    t->SetEase(Ease::Linear);
    Frames(1, 0.25f);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    Frames(2, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
    t->Play();
    Frames(1, 0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-6f);

    int starts = 0;
    // Attached after the first step, when the start has already been reported; the count therefore
    // has to stay 0 even though Restart plays from the beginning.
    t->OnStart([&] { ++starts; });
    t->Restart();  // back to the captured start at once, playing; OnStart only ever fires once
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(t->IsPlaying());
    Frames(1, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
    EXPECT_EQ(starts, 0);
}

// A relative end is added to the start that was read: 3 + 2 = 5. From swaps the ends, so the given
// 0 becomes the start and the current 5 the goal, with 2.5 half way.
TEST_F(TweenTest, RelativeAndFrom) {
    value = 3;
    FloatTween(2, 1)->SetRelative()->SetEase(Ease::Linear);
    Frames(4, 0.25f);
    EXPECT_NEAR(value, 5, 1e-6f);

    FloatTween(0, 1)->From()->SetEase(Ease::Linear);  // from 0 back to 5, snapped at once
    EXPECT_EQ(value, 0);
    Frames(2, 0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-6f);
}

// Recorded tweens of one setter type are stepped as one run, broken where another type sits: a
// setter that throws in safe mode kills only its own tween, and one that starts tweens (moving
// the list) leaves the rest of its run stepping.
TEST_F(TweenTest, ARunOfRecordedTweensStepsPastAFailingOrAddingSetter) {
    // The setters capture a pointer to this and an index, so the five tweens share one lambda type
    // and differ just in data; that is what lets them form a run.
    struct State {
        float values[5] = {};
        float other = 0;
        bool added = false;
    } state;
    State* s = &state;
    std::vector<TweenPtr> run;
    for (int k = 0; k < 5; ++k) {
        // Made between the second and third tween of the run, so it splits the run in two; its own
        // value must advance as well.
        if (k == 2) FloatTween(10, 1)->SetEase(Ease::Linear);  // another setter type between
        run.push_back(Tween::To<float>([s, k] { return s->values[k]; },
                                       [s, k](float v) {
                                           // The tween moves 1 per frame. In the fourth frame v is
                                           // 4, the setter throws before storing, and the element
                                           // stays at 3.
                                           if (k == 2 && v > 3.5f)
                                               throw std::runtime_error("setter failed");
                                           // Triggers in the third frame, when v is 3. The flag is
                                           // set before the tweens are made so that it happens
                                           // once; a hundred additions make the list grow while
                                           // the run is being stepped.
                                           if (k == 3 && v > 2.5f && !s->added) {
                                               s->added = true;
                                               for (int n = 0; n < 100; ++n)
                                                   Tween::To<float>([s] { return s->other; },
                                                                    [s](float o) { s->other = o; },
                                                                    1, 1);
                                           }
                                           s->values[k] = v;
                                       },
                                       10.0f, 1.0f)
                          ->SetEase(Ease::Linear));
    }
    // Six frames at 1 per frame bring the survivors to 6, past both the failure and the additions.
    Frames(6, 0.1f);
    EXPECT_THAT(state.values, Pointwise(FloatNear(1e-4f), {6.0f, 6.0f, 3.0f, 6.0f, 6.0f}));
    EXPECT_NEAR(value, 6, 1e-4f);
    EXPECT_FALSE(run[2]->IsActive());
    for (int k : {0, 1, 3, 4}) EXPECT_TRUE(run[k]->IsActive()) << k;
    EXPECT_GT(state.other, 0);
}

// Recorded tweens of every kind (each pass, scaled time or not, the default ease or another,
// forwards or a yoyo's way back, any time scale) in one run of one setter type step as their
// twins, which an OnUpdate keeps on the whole step: the same values and state frame by frame,
// whatever the time scales do meanwhile.
TEST_F(TweenTest, RecordsOfEveryKindStepAsTheWholeStepInEachPass) {
    // One kind of tween: its pass, whether it ignores the time scales, its ease, its loop type and
    // its own speed.
    struct Case {
        UpdateType type;
        bool independent;
        Ease ease;
        LoopType loop;
        float timeScale;
    } cases[] = {
        {UpdateType::Normal, false, Ease::Unset, LoopType::Restart, 1},
        {UpdateType::Normal, false, Ease::OutQuad, LoopType::Yoyo, 1},
        {UpdateType::Normal, true, Ease::Unset, LoopType::Restart, 1},
        {UpdateType::Normal, false, Ease::OutBack, LoopType::Incremental, 0.5f},
        {UpdateType::Normal, false, Ease::OutElastic, LoopType::Yoyo, 1.5f},
        {UpdateType::Late, false, Ease::Unset, LoopType::Yoyo, 1},
        {UpdateType::Late, true, Ease::InOutSine, LoopType::Restart, 2},
        {UpdateType::Fixed, false, Ease::Unset, LoopType::Restart, 1},
        {UpdateType::Fixed, false, Ease::Linear, LoopType::Incremental, 0.75f},
    };
    constexpr std::size_t n = std::size(cases);
    float recorded[n] = {}, watched[n] = {};
    // A single lambda for both sides keeps the setter type the same, so twins differ only by the
    // OnUpdate.
    auto make = [](float& v) {
        return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 4, 0.7f);
    };
    std::vector<TweenPtr> a, b;
    // The recorded side is made in full before the watched side, so its tweens sit next to each
    // other in the list and are not separated by their twins.
    for (int side = 0; side < 2; ++side)
        for (std::size_t k = 0; k < n; ++k) {
            const Case& c = cases[k];
            auto t = make(side == 0 ? recorded[k] : watched[k]);
            t->SetLoops(-1, c.loop)->SetUpdate(c.type, c.independent)->SetTimeScale(c.timeScale);
            if (c.ease != Ease::Unset) t->SetEase(c.ease);
            // An empty callback is enough: its presence, not its work, keeps the tween on the
            // whole step.
            if (side == 1) t->OnUpdate([] {});
            (side == 0 ? a : b).push_back(t);
        }
    // Three seconds in thirds: normal time, then half speed, then half speed with the global scale
    // at 1.5. The changes come while records exist, so a record that had stored an old scale would
    // show up here.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 20) Time::SetTimeScale(0.5f);
        if (frame == 40) Tween::SetGlobalTimeScale(1.5f);
        Frames(1, 0.05f);
        for (std::size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(testing::Message() << "case " << k << ", frame " << frame);
            ASSERT_EQ(recorded[k], watched[k]);
            ASSERT_EQ(a[k]->Elapsed(), b[k]->Elapsed());
            ASSERT_EQ(a[k]->CompletedLoops(), b[k]->CompletedLoops());
        }
    }
    // Makes sure that loop ends were crossed. The slowest tween has speed 0.5 and plays 0.5 + 0.25
    // + 0.375 = 1.125 s, one whole loop of 0.7.
    for (std::size_t k = 0; k < n; ++k) EXPECT_GT(a[k]->CompletedLoops(), 0) << k;
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenInSafeMode) {
    auto* mover = Spawn<Mover>();
    auto t = TweenMove(mover->transform(), {1, 2, 3}, 1);
    bool killed = false, completed = false;
    t->OnKill([&] { killed = true; })->OnComplete([&] { completed = true; });
    // Lets the tween start first, so the target disappears under a running tween; the second half
    // covers one that has not started.
    Frames(1);
    Object::Destroy(mover->sceneObject());
    Frames(2);
    EXPECT_TRUE(killed);
    // Losing the target is a kill and not a completion, so code waiting on OnComplete is not told
    // that the move arrived.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t->IsActive());

    // Gone before the first step: a path reads its start only then.
    auto* early = Spawn<Mover>();
    auto path = TweenPath(early->transform(), {{1, 0, 0}}, 1);
    Object::DestroyImmediate(early->sceneObject());
    Frames(1);
    EXPECT_FALSE(path->IsActive());
}

// Both tweens act on one transform but on separate parts of it. X goes from 1 to 5 and is at 1 + 4
// * 0.75 = 4 after three quarters of a second.
TEST_F(TweenTest, AxisAndRotationShortcuts) {
    auto* tr = Spawn<Mover>()->transform();
    tr->SetPosition({1, 2, 3});
    TweenMoveX(tr, 5, 1)->SetEase(Ease::Linear);
    tr->SetEulerAngles({0, 350, 0});
    TweenRotate(tr, {0, 10, 0}, 1)->SetEase(Ease::Linear);
    Frames(2, 0.25f);
    // Writes y in the middle of the tween. If the x tween wrote a whole stored position, y would
    // return to 2 in the next frame.
    tr->SetPosition({tr->position().x, 7, 3});  // the other axes stay free
    Frames(1, 0.25f);
    EXPECT_NEAR(tr->position().x, 4, 1e-5f);
    EXPECT_NEAR(tr->position().y, 7, 1e-5f);
    // The short way: 350 -> 370 (10), three quarters there.
    float y = tr->eulerAngles().y;
    EXPECT_NEAR(y, 5, 1e-3f);
}

// Resulting timeline: the first tween 0 to 1, the joined one 0 to 0.5 because Join shares the
// start of the last appended tween, the interval up to 1.5, the callback at 1.5, and the last
// tween 1.5 to 2.5.
TEST_F(TweenTest, SequencePlacesAppendJoinIntervalAndCallbacks) {
    float b = 0, c = 0;
    auto s = Tween::NewSequence();
    s->Append(FloatTween(1, 1)->SetEase(Ease::Linear))
        ->Join(Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 0.5f)
                   ->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { calls.push_back("callback@" + std::to_string(Time::frameCount())); })
        ->Append(Tween::To<float>([&] { return c; }, [&](float v) { c = v; }, 1, 1)
                     ->SetEase(Ease::Linear));
    bool done = false;
    s->OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    EXPECT_EQ(Tween::TotalActiveTweens(), 1);  // the children left the active list

    Frames(1, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    Frames(2, 0.25f);  // 0.75: the joined tween is done
    EXPECT_NEAR(b, 1, 1e-5f);
    Frames(3, 0.25f);  // 1.5: the callback's time
    // Six frames of 0.25 s make 1.5 s, hence frame 6. The list is checked again at the end to show
    // that the callback fired once.
    EXPECT_THAT(calls, ElementsAre("callback@6"));
    EXPECT_NEAR(value, 1, 1e-5f);
    // At 1.5 s the last tween is just at its start, so it has not moved yet.
    EXPECT_EQ(c, 0);
    Frames(1, 0.25f);
    EXPECT_NEAR(c, 0.25f, 1e-5f);
    Frames(3, 0.25f);
    EXPECT_NEAR(c, 1, 1e-5f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s->IsActive());
    EXPECT_THAT(calls, ElementsAre("callback@6"));
}

// Insert puts the first tween at 0.5 to 1.5; Prepend then places one second in front and shifts it
// to 1.5 to 2.5, which gives the duration 2.5.
TEST_F(TweenTest, SequenceInsertPrependAndKillOfChildren) {
    float b = 0;
    auto first = FloatTween(1, 1);
    auto second = Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 1);
    Record(first, "a.");
    auto s = Tween::NewSequence();
    s->Insert(0.5f, first)->Prepend(second)->OnKill([this] { calls.push_back("seq.kill"); });
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    Frames(4, 0.25f);
    EXPECT_NEAR(b, 1, 1e-5f);
    EXPECT_EQ(value, 0);  // starts at 1.5
    first->Kill();        // a child is not killable on its own
    EXPECT_TRUE(first->IsActive());
    // The sequence reports its own kill before those of its children. The child was not reached
    // yet, so "a.kill" is its only entry, with no start or update.
    s->Kill();
    EXPECT_THAT(calls, ElementsAre("seq.kill", "a.kill"));
}

TEST_F(TweenTest, DelayedCallAndWaitForCompletion) {
    auto* host = Spawn<Mover>();
    int fired = 0;
    DelayedCall(0.5f, [&] { ++fired; });
    Time::SetTimeScale(0);  // real time by default
    Frames(1, 0.25f);
    EXPECT_EQ(fired, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(fired, 1);
    Time::SetTimeScale(1);

    auto t = FloatTween(1, 0.5f);
    bool waited = false;
    // The tween and the flag are parameters and not captures: the temporary lambda is destroyed at
    // the end of this statement, while the coroutine frame keeps its parameters. Captured values
    // would be gone when the coroutine resumes.
    host->StartCoroutine([](TweenPtr tw, bool& flag) -> Routine {
        co_await WaitForCompletion(tw);
        flag = true;
    }(t, waited));
    Frames(1, 0.25f);
    EXPECT_FALSE(waited);
    // The first of these frames ends the tween at 0.5 s; the second leaves the coroutine room to
    // resume.
    Frames(2, 0.25f);
    EXPECT_TRUE(waited);
}

// The sequence lasts 1 s: the child up to 0.5, the callback there, then an empty half. In the
// yoyo's return leg, 1.5 s is position 0.5, where the callback fires again, and the child then
// runs down through 2 to 0.
TEST_F(TweenTest, SequenceLoopsReplayChildrenAndCallbacks) {
    struct Case {
        LoopType type;
        std::vector<float> values;
        std::vector<std::string> calls;
    } cases[] = {
        // Restart: the child rewinds and the callback at 0.5 fires again.
        {LoopType::Restart, {2, 4, 4, 4, 2, 4, 4, 4}, {"cb", "cb"}},
        // Yoyo: the return leg runs the child backwards and passes the callback again.
        {LoopType::Yoyo, {2, 4, 4, 4, 4, 4, 2, 0}, {"cb", "cb"}},
    };
    for (const auto& c : cases) {
        // The child reads its start from this float, and the restart case leaves it at 4, so
        // without the reset the next case would have no range.
        value = 0;
        calls.clear();
        auto s = Tween::NewSequence();
        s->Append(FloatTween(4, 0.5f)->SetEase(Ease::Linear))
            ->AppendCallback([this] { calls.push_back("cb"); })
            ->AppendInterval(0.5f)
            ->SetLoops(2, c.type);
        EXPECT_THAT(Trace(8, 0.25f), Pointwise(FloatNear(1e-5f), c.values));
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(s->IsActive());
    }
}

// The argument decides only whether callbacks placed in the sequence run on the way. The child's
// OnComplete and the sequence's own fire in both cases, the child's first.
TEST_F(TweenTest, SequenceCompleteSendsChildrenToTheirEnds) {
    for (bool withCallbacks : {false, true}) {
        value = 0;
        calls.clear();
        auto child = FloatTween(3, 1);
        child->OnComplete([this] { calls.push_back("child.complete"); });
        auto s = Tween::NewSequence();
        s->AppendCallback([this] { calls.push_back("internal"); })->Append(child);
        s->OnComplete([this] { calls.push_back("seq.complete"); });
        s->Complete(withCallbacks);
        EXPECT_EQ(value, 3);
        if (withCallbacks)
            EXPECT_THAT(calls, ElementsAre("internal", "child.complete", "seq.complete"));
        else
            EXPECT_THAT(calls, ElementsAre("child.complete", "seq.complete"));
        EXPECT_FALSE(s->IsActive());
    }
}

TEST_F(TweenTest, PunchVisitsItsKeyframesAndReturns) {
    auto* tr = Spawn<Mover>()->transform();
    // A start away from the origin shows that the punch is an offset: the values below are
    // measured from 10 and the last one returns to it.
    tr->SetLocalPosition({10, 0, 0});
    // Half a second, vibrato 10: five segments lasting 1..5 fifteenths of the duration.
    auto t = TweenPunchPosition(tr, {1, 0, 0}, 0.5f);
    t->SetEase(Ease::InBounce);  // ignored: segments ease themselves
    // A fifteenth of 0.5 s is one such frame, so the segments end after 1, 2, 3, 4 and 5 further
    // frames, 15 in total. The peaks alternate in sign and shrink: 1, -0.8, 0.6, -0.4, 0.
    const float dt = 1.0f / 30.0f;
    std::vector<float> atSegmentEnds;
    for (int frames : {1, 2, 3, 4, 5}) {
        Frames(frames, dt);
        atSegmentEnds.push_back(tr->localPosition().x - 10);
    }
    EXPECT_THAT(atSegmentEnds, Pointwise(FloatNear(1e-3f), {1.0f, -0.8f, 0.6f, -0.4f, 0.0f}));
    EXPECT_FALSE(t->IsActive());
    // A duration of zero makes no tween, so callers get a null handle and have to check it before
    // chaining settings.
    EXPECT_EQ(TweenPunchScale(tr, {1, 1, 1}, 0), nullptr);
}

// The path of a shake is not predicted here; the test checks bounds at each frame instead: some
// movement, no more than the strength, and a return to the start position.
TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsAtRest) {
    auto* tr = Spawn<Mover>()->transform();
    tr->SetLocalPosition({1, 2, 3});
    auto t = TweenShakePosition(tr, 0.5f, 0.3f);
    float largest = 0;
    while (t->IsActive()) {
        Frames(1);
        largest = std::max(largest, Vector3::Distance(tr->localPosition(), {1, 2, 3}));
    }
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, 0.3f + 1e-4f);
    EXPECT_LT(Vector3::Distance(tr->localPosition(), {1, 2, 3}), 1e-5f);
}

// The limits hold per axis. The transform starts at the origin, so its local position is itself
// the offset to measure.
TEST_F(TweenTest, ShakePerAxisStaysWithinEachAxisStrength) {
    auto* tr = Spawn<Mover>()->transform();
    auto t = TweenShakePosition(tr, 1.5f, Vector3{20, 1, 1});
    Vector3 largest;
    while (t->IsActive()) {
        Frames(1);
        Vector3 p = tr->localPosition();
        largest = Vector3::Max(largest, {std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    }
    EXPECT_GT(largest.x, 1.0f);  // mostly sideways
    EXPECT_LE(largest.x, 20.0f + 1e-3f);
    EXPECT_LE(largest.y, 1.0f + 1e-4f);
    EXPECT_LE(largest.z, 1.0f + 1e-4f);
    EXPECT_LT(tr->localPosition().magnitude(), 1e-5f);
}

TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
    auto* tr = Spawn<Mover>()->transform();
    // This first jump is there to show that a kill by transform finds the sequence; the position
    // is reset afterwards and a second jump is played through.
    auto s = TweenJump(tr, {4, 2, -1}, 1, 2, 1);
    EXPECT_EQ(Tween::KillTweens(tr), 1);  // the sequence targets the transform
    tr->SetPosition(Vector3::zero());
    s = TweenJump(tr, {4, 2, -1}, 1, 2, 1);
    float highest = 0;
    while (s->IsActive()) {
        Frames(1);
        highest = std::max(highest, tr->position().y);
    }
    // The landing height is 2, so a peak above it proves that the move arcs instead of rising
    // straight to the end.
    EXPECT_GT(highest, 2.0f);
    EXPECT_LT(Vector3::Distance(tr->position(), {4, 2, -1}), 1e-4f);
}

// --- whole turns --------------------------------------------------------------------------------

struct TurnCase {
    const char* name;
    RotateMode mode;
    bool relative;
    // The euler angles handed to the tween: an amount to turn by for relative and axis-add cases,
    // a target orientation for the others.
    Vector3 by;
    // The local rotation expected when the fraction `f` of the turn is done.
    std::function<Quaternion(const Quaternion& start, float f)> expected;
};

class TweenTurnTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

// Angle compares orientations and cannot tell 720 degrees from 0, so the end alone would prove
// nothing. Eight steps of a 720 degree turn are 90 degrees each, and a tween that took the
// shortest way would fail at the first.
TEST_P(TweenTurnTest, TurnsTheWholeWayStepByStep) {
    const auto& c = GetParam();
    auto* tr = Spawn<Mover>()->transform();
    const Quaternion start = Quaternion::Euler(0, 90, 0);  // local and world axes differ
    tr->SetLocalRotation(start);
    auto t = TweenLocalRotate(tr, c.by, 1, c.mode);
    t->SetEase(Ease::Linear);
    if (c.relative) t->SetRelative();
    for (int i = 1; i <= 8; ++i) {
        Frames(1, 0.125f);
        SCOPED_TRACE(i);
        EXPECT_LT(Quaternion::Angle(tr->localRotation(), c.expected(start, i / 8.0f)), 0.05f);
    }
    EXPECT_FALSE(t->IsActive());
}

// The multiplication order in the expectations names the axis: start * turn is about the local
// axis, turn * start about the world axis. The last argument uses the case names as test names, so
// they must hold letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, TweenTurnTest,
    ::testing::Values(
        // Two turns about the local z axis.
        TurnCase{"BeyondRelative",
                 RotateMode::FastBeyond360,
                 true,
                 {0, 0, 720},
                 [](const Quaternion& s, float f) { return s * Quaternion::Euler(0, 0, 720 * f); }},
        TurnCase{"BeyondAbsolute",
                 RotateMode::FastBeyond360,
                 false,
                 {0, 90, 720},
                 [](const Quaternion& s, float f) { return s * Quaternion::Euler(0, 0, 720 * f); }},
        // Relative turns in the fast mode are not wrapped either.
        TurnCase{"FastAbsoluteWraps",
                 RotateMode::Fast,
                 false,
                 {0, 90, 360},
                 [](const Quaternion& s, float) { return s; }},
        TurnCase{"FastRelativeTurn",
                 RotateMode::Fast,
                 true,
                 {0, 0, 360},
                 [](const Quaternion& s, float f) { return s * Quaternion::Euler(0, 0, 360 * f); }},
        // About the world z axis, before the start rotation.
        TurnCase{"WorldAxisAdd",
                 RotateMode::WorldAxisAdd,
                 false,
                 {0, 0, 720},
                 [](const Quaternion& s, float f) { return Quaternion::Euler(0, 0, 720 * f) * s; }},
        TurnCase{
            "LocalAxisAdd",
            RotateMode::LocalAxisAdd,
            false,
            {360, 0, 0},
            [](const Quaternion& s, float f) { return s * Quaternion::Euler(360 * f, 0, 0); }}),
    [](const auto& param) { return std::string(param.param.name); });

// 1080 degrees in 3 s is 360 per second, so half a second adds 180 to the 30 at the start: 210.
// Completing adds three whole turns, which is the starting orientation again.
TEST_F(TweenTest, CompletingAWholeTurnJumpsToTheStartOrientation) {
    auto* tr = Spawn<Mover>()->transform();
    tr->SetLocalEulerAngles({0, 0, 30});
    bool completed = false;
    auto t = TweenLocalRotate(tr, {0, 0, 1080}, 3, RotateMode::FastBeyond360);
    t->SetEase(Ease::Linear);
    t->SetRelative()->OnComplete([&] { completed = true; });
    Frames(2, 0.25f);  // half a turn done
    EXPECT_NEAR(tr->localEulerAngles().z, 210, 1e-2f);
    EXPECT_EQ(Tween::CompleteTweens(tr, false), 1);
    EXPECT_TRUE(completed);  // Complete fires OnComplete; only Kill skips it
    EXPECT_LT(Quaternion::Angle(tr->localRotation(), Quaternion::Euler(0, 0, 30)), 0.05f);
}

// --- paths --------------------------------------------------------------------------------------

TEST(PathTest, CatmullRomPassesEveryWaypointAndBendsBetween) {
    // Halfway between the middle points the spline is (-a + 9b + 9c - d) / 16: x = (9 + 18 - 3) /
    // 16 = 1.5 and y = (9 - 1) / 16 = 0.5.
    EXPECT_EQ(Path::CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, 0.5f),
              Vector3(1.5f, 0.5f, 0));
    Path open(PathType::CatmullRom, {{0, 0, 0}, {2, 0, 1}, {6, 0, 0}, {6, 0, 4}});
    ASSERT_EQ(open.waypoints().size(), 4u);
    // Four waypoints make three segments of equal size in the parameter, whatever their lengths,
    // so waypoint k lies at k / 3. PointAtFraction measures by length instead.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(open.PointAtParameter(k / 3.0f), open.waypoints()[k]) << k;
    EXPECT_EQ(open.PointAtFraction(1), Vector3(6, 0, 4));
    EXPECT_GT(open.length(), 2.2f + 4.1f + 4.0f);  // longer than the straight segments

    // A closed square comes back to its start and, by symmetry, is at the opposite corner
    // halfway.
    Path square(PathType::CatmullRom, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, true);
    // Closing adds the first waypoint again at the end, so four corners become five entries.
    EXPECT_EQ(square.waypoints().size(), 5u);
    EXPECT_EQ(square.PointAtFraction(1), Vector3(0, 0, 0));
    EXPECT_LT(Vector3::Distance(square.PointAtFraction(0.5f), {1, 0, 1}), 1e-4f);
}

TEST_F(TweenTest, CatmullRomPathMovesAtConstantSpeed) {
    auto* tr = Spawn<Mover>()->transform();
    const std::vector<Vector3> wps{{0, 0, 0}, {2, 0, 1}, {6, 0, 0}};
    // A reference path from the same points, used for its length. The transform already stands on
    // the first waypoint, so the tween adds no extra stretch in front.
    Path path(PathType::CatmullRom, wps);
    TweenPath(tr, wps, 1, {PathType::CatmullRom})->SetEase(Ease::Linear);
    Vector3 prev = tr->position();
    for (int i = 0; i < 20; ++i) {
        Frames(1, 0.05f);
        // Equal frames must cover equal distances. Stepping the spline parameter evenly would fail
        // here, as it moves faster on the longer segment.
        EXPECT_NEAR(Vector3::Distance(prev, tr->position()), path.length() / 20, 0.02f) << i;
        prev = tr->position();
    }
    EXPECT_EQ(tr->position(), Vector3(6, 0, 0));
}

// Where the transform stands when the tween first steps, and the positions this must lead to.
struct PathStartCase {
    const char* name;
    Vector3 start;
    bool relative;
    std::vector<Vector3> expected;  // after each fifth of the duration
};

class TweenPathStartTest : public TweenTest, public ::testing::WithParamInterface<PathStartCase> {};

// Waypoints (0, 0, 2) and (0, 3, 2), linear, at constant speed.
TEST_P(TweenPathStartTest, StartsFromTheCurrentPosition) {
    const auto& c = GetParam();
    auto* tr = Spawn<Mover>()->transform();
    auto t = TweenPath(tr, {{0, 0, 2}, {0, 3, 2}}, 1);
    t->SetEase(Ease::Linear);
    if (c.relative) t->SetRelative();
    tr->SetPosition(c.start);  // read at the first step, not at creation
    for (const auto& want : c.expected) {
        Frames(1, 0.2f);
        EXPECT_LT(Vector3::Distance(tr->position(), want), 1e-4f)
            << tr->position().x << " " << tr->position().y << " " << tr->position().z;
    }
    EXPECT_FALSE(t->IsActive());
}

// Off the path, the stretch from the start is added: 2 + 3 = 5 units, 1 per fifth. On the first
// waypoint 3 units remain, 0.6 per fifth. Relative waypoints are shifted by the start, to (1, 0,
// 2) and (1, 3, 2).
INSTANTIATE_TEST_SUITE_P(
    Starts, TweenPathStartTest,
    ::testing::Values(
        PathStartCase{"OffThePath",
                      {0, 0, 0},
                      false,
                      {{0, 0, 1}, {0, 0, 2}, {0, 1, 2}, {0, 2, 2}, {0, 3, 2}}},
        PathStartCase{"OnTheFirstWaypoint",
                      {0, 0, 2},
                      false,
                      {{0, 0.6f, 2}, {0, 1.2f, 2}, {0, 1.8f, 2}, {0, 2.4f, 2}, {0, 3, 2}}},
        PathStartCase{
            "Relative", {1, 0, 0}, true, {{1, 0, 1}, {1, 0, 2}, {1, 1, 2}, {1, 2, 2}, {1, 3, 2}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenTest, PathEaseShapesTheWholePathAndTheTweenTargetsTheTransform) {
    auto* tr = Spawn<Mover>()->transform();
    auto t = TweenLocalPath(tr, {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, 2);  // default ease OutQuad
    // One second of two is half the time, and OutQuad gives 0.75: 6 of 8 units, so 4 along x and
    // then 2 along z. Easing the segments separately would give another point.
    Frames(4, 0.25f);
    EXPECT_LT(Vector3::Distance(tr->localPosition(), {4, 0, 2}), 1e-4f);  // 3/4 of the length
    // A closed path ends back at its start.
    EXPECT_EQ(Tween::KillTweens(tr), 1);
    // The path begins wherever the transform stands, so it goes back to the origin to make the
    // closed path a square with a length of 16.
    tr->SetLocalPosition(Vector3::zero());
    PathOptions closed;
    closed.closePath = true;
    t = TweenLocalPath(tr, {{4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, 1, closed);
    Frames(2, 0.25f);
    EXPECT_LT(Vector3::Distance(tr->localPosition(), {0, 0, 4}), 1e-4f);  // 12 of 16, OutQuad
    Frames(2, 0.25f);
    EXPECT_LT(Vector3::Distance(tr->localPosition(), Vector3::zero()), 1e-4f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ACallbackThrowingOutsideSafeModeLeavesTheManagerAbleToKill) {
    // Without safe mode an exception from a callback leaves the tween pass early, so the cleanup
    // at the end of the pass is put to the test.
    TweenManager::Current().safeMode = false;
    FloatTween(1, 0.05f)->OnComplete([] { throw std::runtime_error("complete failed"); });
    auto other = FloatTween(2, 10);
    Frames(10);  // the frame loop logs what left the tween pass
    ASSERT_TRUE(log.Matches("complete failed"));
    // Outside any pass a kill takes the tween off the list at once.
    other->Kill();
    // If the manager still believed that it was inside a pass, the kill would only be marked and
    // the handle would still be found in this list.
    const auto& list = TweenManager::Current().tweens();
    EXPECT_EQ(std::count(list.begin(), list.end(), other), 0);
}

// Each tween adds its own change since the last step. At half time the first has added 0.5 alpha
// and the second 0.5 * (0.7 - 0.2) = 0.25 red, which gives 0.45. The second has no alpha to add,
// so it does not pull the alpha back to 0.
TEST_F(TweenTest, BlendableColoursOfOneMaterialAddUpAndDieWithTheMaterialsKill) {
    // A particle renderer's own copy of its material, as game code fades it.
    auto* renderer = Spawn<ParticleSystemRenderer>("Flame");
    renderer->SetSharedMaterial(Material::Create("Particles"));
    Material* material = renderer->material();
    material->SetColor(Color(0.2f, 0.2f, 0.2f, 0));
    TweenBlendableColor(material, Color(0.2f, 0.2f, 0.2f, 1), 1)->SetEase(Ease::Linear);
    TweenBlendableColor(material, Color(0.7f, 0.2f, 0.2f, 0), 1)->SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_NEAR(material->color().a, 0.5f, 1e-5f);
    EXPECT_NEAR(material->color().r, 0.45f, 1e-5f);
    // Another writer between steps is kept: only increments are added.
    material->SetColor(material->color() + Color(0, 0.1f, 0, 0));
    Frames(1, 0.25f);
    EXPECT_NEAR(material->color().a, 0.75f, 1e-5f);
    EXPECT_NEAR(material->color().g, 0.3f, 1e-5f);
    // Both tweens have the material as their target, so one call ends the two, and the colour
    // stays where the last step left it.
    EXPECT_EQ(Tween::KillTweens(material), 2);
    Frames(2, 0.25f);
    EXPECT_NEAR(material->color().a, 0.75f, 1e-5f);
}
