/*
 * Checks curve and gradient evaluation against values worked out by hand. The curve tests build
 * keys through the factories or directly, then sample inside the keys, on them and outside them,
 * where the wrap modes decide. Edits through AddKey and MoveKey are judged by the index they
 * return and the order they leave. The gradient tests treat colour and alpha as separate key lists
 * sampled at one time.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/gradient.h"

using namespace engine;

TEST(AnimationCurveTest, FactoriesEvaluateToHandValues) {
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 10).Evaluate(0.5f), 2.5f);
    // Flat tangents: 3t^2 - 2t^3.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // Halfway between the keys the ease is also half done: 2 + 0.5 * (6 - 2) = 4.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(1, 2, 3, 6).Evaluate(2), 4);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7);
    // A curve without keys evaluates to 0, and a single key gives its value at whatever time is
    // asked.
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_EQ(AnimationCurve({Keyframe(1, 4)}).Evaluate(-3), 4);
}

TEST(AnimationCurveTest, HermiteUsesTangentsScaledBySegmentLength) {
    // Segment of length 2: m0 = 2 * 2, m1 = 0; at the middle h = 0.125 m0 + 0.5 p1.
    AnimationCurve c({Keyframe(0, 0, 0, 2), Keyframe(2, 4, 0, 0)});
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2.5f);
    // An infinite tangent steps: the left key holds until the next.
    AnimationCurve stepped(
        {Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_EQ(stepped.Evaluate(1), 5);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    struct Case {
        WrapMode pre, post;
        float time, expected;
    } cases[] = {
        {WrapMode::ClampForever, WrapMode::ClampForever, 1.5f, 1},
        {WrapMode::ClampForever, WrapMode::ClampForever, -1, 0},
        {WrapMode::ClampForever, WrapMode::Loop, 1.25f, 0.25f},
        {WrapMode::Loop, WrapMode::ClampForever, -0.25f, 0.75f},
        {WrapMode::ClampForever, WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::ClampForever, WrapMode::PingPong, 2.25f, 0.25f},
        {WrapMode::PingPong, WrapMode::ClampForever, -0.25f, 0.25f},
    };
    // The curve is y = x on 0 to 1, so each result is the wrapped time itself. PingPong runs back
    // after the end: 1.25 becomes 2 - 1.25 = 0.75, and 2.25 is 0.25 into the next forward run.
    for (const auto& c : cases) {
        auto curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
    }
}

TEST(AnimationCurveTest, KeysStaySortedAndTimesUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    // A second key at time 1 is refused with -1 and the first one stays.
    EXPECT_EQ(c.AddKey(1, 3), -1);
    // Moving the key from time 0 to 2 carries it past the key at 1, so its index changes from 0 to
    // 1.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 20)), 1);
    EXPECT_EQ(c[0].time, 1);
    EXPECT_EQ(c[1].value, 20);
}

TEST(GradientTest, BlendMixesNeighbouringKeysAndAlphaApart) {
    Gradient g;
    g.SetKeys({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 1}});
    Color c = g.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(c.r, 0.75f);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.75f);
    EXPECT_EQ(g.Evaluate(3), (Color{0, 0, 1, 0}));  // clamped
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::white());
}

TEST(GradientTest, FixedHoldsEachKeyOverTheSpanEndingAtIt) {
    Gradient g;
    g.SetMode(GradientMode::Fixed);
    g.SetColorKeys(
        {{Color::blue(), 1}, {Color::red(), 0}, {Color::green(), 0.5f}});  // sorted on set
    EXPECT_EQ(g.Evaluate(0), Color::red());
    // 0.25 lies between red at 0 and green at 0.5, and the key that ends the span wins.
    EXPECT_EQ(g.Evaluate(0.25f), Color::green());
    EXPECT_EQ(g.Evaluate(0.5f), Color::green());
    EXPECT_EQ(g.Evaluate(0.51f), Color::blue());
}
