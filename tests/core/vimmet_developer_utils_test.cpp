/*
 * Checks the Vimmet::Utils helpers for number formulas, keyed curves, timed coroutines, damped
 * rotation, random picks and child search. The formula and curve tests are plain tests, while the
 * others use a fixture that steps frames and records the log. Coroutines run on a spawned host and
 * advance only when the test runs frames, so results depend on the order of frame steps and
 * changes to the condition. The random tests seed two separate generators, one of the engine and
 * one of CoreExtensions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/extensions/core_extensions.h"
#include "core/extensions/vimmet_utils.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "tests/core/core_test.h"

using Vimmet::Utils;
using namespace engine;

namespace {

TEST(VimmetUtilsNumbers, FloatModuloAndFallFormulas) {
    // The result takes the sign of the divisor: -0.5 wraps up to 1.5, and -6 modulo 5 is 4 where
    // the % operator would give -1.
    EXPECT_FLOAT_EQ(Utils::Mod(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Utils::Mod(5.5f, 2.0f), 1.5f);
    EXPECT_EQ(Utils::Mod(-6, 5), 4);
    // A fall of 4.9 at 9.8 takes sqrt(2 x 4.9 / 9.8) = 1 s, and 2 s of falling covers 9.8 x 4 / 2
    // = 19.6.
    EXPECT_FLOAT_EQ(Utils::CalculateFallDuration(4.9f, 9.8f), 1);
    EXPECT_FLOAT_EQ(Utils::CalculateUpwardDistanceTravelled(9.8f, 9.8f), 4.9f);
    EXPECT_FLOAT_EQ(Utils::CalculateFallDistanceAtTime(2, 9.8f), 19.6f);
    // An empty optional keeps that component; only z is replaced.
    EXPECT_EQ(Utils::With(Vector3(1, 2, 3), std::nullopt, std::nullopt, 9.0f), Vector3(1, 2, 9));
    EXPECT_EQ(Utils::Count(std::vector<int>{1, 2, 3, 4}, [](int v) { return v % 2 == 0; }), 2);
}

TEST(VimmetUtilsCurves, CalculusOnKeyedCurves) {
    auto constant = AnimationCurve::Constant(0, 1, 2);
    EXPECT_NEAR(Utils::Integrate(constant), 2, 1e-5);
    auto line = AnimationCurve::Linear(0, 0, 1, 3);
    // The area under a line from 0 to 3 over a width of 1 is 3 / 2.
    EXPECT_NEAR(Utils::Integrate(line), 1.5, 1e-4);
    // A float difference over 2e-6 is only good to a few per cent.
    EXPECT_NEAR(Utils::Differentiate(line, 0.5f), 3, 0.2);
    // At the first key only the right-hand side is sampled, so the flat part before it is unseen.
    EXPECT_NEAR(Utils::Differentiate(line, 0), 3, 0.2);

    std::vector<float> slopes;
    for (float s : Utils::GetPointSlopes(line, 4)) slopes.push_back(s);
    ASSERT_EQ(slopes.size(), 4u);  // x = 1 itself is not sampled

    // The derivative of a straight line is flat: simplification keeps only its two ends.
    auto derivative = Utils::Derivative(line, 50, 0.5f);
    ASSERT_EQ(derivative.length(), 2);
    EXPECT_NEAR(derivative.Evaluate(0.3f), 3, 0.2);
    // The last argument is the simplification tolerance. At 0 all 50 sampled keys stay; at 0.5 the
    // rounding noise around 3 is absorbed.
    EXPECT_EQ(Utils::Derivative(line, 50, 0).length(), 50);
}

class VimmetUtilsTest : public coretest::CoreTest {
protected:
    // Exists only to own the coroutines started by the tests.
    GameBehaviour* host = Spawn<GameBehaviour>("Host");
};

TEST_F(VimmetUtilsTest, WhileTrueStopsWithoutAFinalCallOnceTheConditionFails) {
    std::vector<float> calls;
    bool go = true;
    host->StartCoroutine(Utils::DoActionForDurationWhileTrue(
        1, [&](float t) { calls.push_back(t); }, [&] { return go; }));
    // StartCoroutine makes the first call at once and each of the two frames adds one, which gives
    // the 3 calls expected below.
    Frames(2, 0.1f);
    go = false;
    // These 2 s run well past the 1 s duration, so a coroutine that ignored the condition would
    // have reported 1 by now.
    Frames(20, 0.1f);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_LT(calls.back(), 1.0f);

    calls.clear();
    go = true;
    host->StartCoroutine(Utils::DoActionForDurationWhileTrue(
        0.15f, [&](float t) { calls.push_back(t); }, [&] { return go; }));
    // Frames of 0.1 s overshoot the 0.15 s duration (0.2 / 0.15 = 1.33), yet the last value
    // reported is exactly 1.
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(calls.back(), 1.0f);

    calls.clear();
    go = false;
    host->StartCoroutine(Utils::DoActionForDurationWhileTrue(
        1, [&](float t) { calls.push_back(t); }, [&] { return go; }));
    // The condition is tested before the first call, so nothing runs even at the start.
    EXPECT_TRUE(calls.empty());
}

TEST_F(VimmetUtilsTest, SmoothDampRotationSettlesOnTheTarget) {
    Quaternion current = Quaternion::identity();
    Quaternion target = Quaternion::Euler(0, 90, 0);
    float velocity = 0;
    float previous = Quaternion::Angle(current, target);
    for (int i = 0; i < 120; ++i) {
        // SmoothDampRotation is given no time step, so a frame is run before each call. The 120
        // frames make about 2 s, several times the 0.3 s smoothing time.
        Frames(1);
        current = Utils::SmoothDampRotation(current, target, velocity, 0.3f);
        float angle = Quaternion::Angle(current, target);
        // The angle may never grow, which rules out overshoot; the slack only covers rounding. The
        // velocity carries over from call to call by reference.
        ASSERT_LE(angle, previous + 1e-3f) << "frame " << i;
        previous = angle;
    }
    EXPECT_LT(previous, 0.5f);
    // Already there: the target itself, and the velocity is reset.
    velocity = 5;
    EXPECT_EQ(Utils::SmoothDampRotation(target, target, velocity, 0.3f), target);
    EXPECT_FLOAT_EQ(velocity, 0);
}

TEST_F(VimmetUtilsTest, RandomPicks) {
    Random::InitState(7);
    auto numbers = Utils::GetRandomNumbers(5, 3, false);
    ASSERT_EQ(numbers.size(), 5u);
    // Five picks out of three values without repeats: the first three must be a permutation of 0,
    // 1, 2, sorted here because their order is random.
    std::vector<int> first(numbers.begin(), numbers.begin() + 3);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Utils::GetRandomNumbers(0, 3, false).empty());

    CoreExtensions::Random() = SystemRandom(3);
    auto picks = Utils::PickRandomItems(std::vector<std::string>{"a", "b", "c"}, 7);
    ASSERT_EQ(picks.size(), 7u);
    // Asking for 7 out of 3 repeats the same shuffled order: picks 3 to 5 equal picks 0 to 2.
    EXPECT_EQ(std::vector<std::string>(picks.begin() + 3, picks.begin() + 6),
              std::vector<std::string>(picks.begin(), picks.begin() + 3));
    EXPECT_TRUE(Utils::PickRandomItems(std::vector<int>{}, 2).empty());
    EXPECT_TRUE(log.Has(LogType::Error, "PickRandomItems --> Input list.Count = 0 !!!"));
    // With no element to pick, the fallback passed in is returned.
    EXPECT_EQ(Utils::RandomElement(std::vector<int>{}, -1), -1);
}

TEST_F(VimmetUtilsTest, FindDeepChildSearchesBreadthFirstFromTheParent) {
    auto* root = SceneObject::Create("Root")->transform();
    auto* deep = SceneObject::Create("Arm")->transform();
    auto* branch = SceneObject::Create("Body")->transform();
    auto* shallow = SceneObject::Create("Arm")->transform();
    // Body is attached to Root before the shallow Arm, so a depth-first search would meet the Arm
    // under Body first and fail the check.
    branch->SetParent(root);
    deep->SetParent(branch);
    shallow->SetParent(root);
    // The search includes the transform it starts from.
    EXPECT_EQ(Utils::FindDeepChild(root, "Root"), root);
    EXPECT_EQ(Utils::FindDeepChild(root, "Arm"), shallow);
    EXPECT_EQ(Utils::FindDeepChild(root, "Leg"), nullptr);
}

}  // namespace
