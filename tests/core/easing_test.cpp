// The easing curves at known points, worked out by hand from their formulas, and the tween forms
// that are built on them.
#include "core/tweens/easing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tweens/numerics_tween.h"
#include "core/tweens/tween.h"
#include "core/tweens/vimmet_easing.h"

namespace {

using Tamblin::Easing;
using Curve = float (*)(float);

// One row of expected values: the input k, then the three curves' results at that k.
struct Point {
    float k, in, out, inOut;
};
// The curves are plain function pointers, which cannot carry default arguments. A curve listed
// here therefore needs a real one-argument form, even where another form takes an overshoot, as
// Back::In does.
struct Family {
    std::string name;
    Curve in, out, inOut;
    std::vector<Point> points;
};

// An absolute tolerance, wide enough for float rounding in results up to about 12 and for expected
// values written with seven digits.
constexpr float kTolerance = 1e-5f;

TEST(EasingTest, EveryFamilyAtQuartersMatchesItsFormula) {
    // A row reads k, In, Out, InOut. Quadratic at 0.25 gives 0.25^2 = 0.0625, then 1 - 0.75^2 =
    // 0.4375, then 2 * 0.25^2 = 0.125. The Out column mirrors In as Out(k) = 1 - In(1 - k), which
    // is a quick check when a row is added: Cubic Out at 0.25 is 1 - 0.421875 = 0.578125.
    const std::vector<Family> families = {
        {"Quadratic",
         Easing::Quadratic::In,
         Easing::Quadratic::Out,
         Easing::Quadratic::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.0625f, 0.4375f, 0.125f},
          {0.5f, 0.25f, 0.75f, 0.5f},
          {0.75f, 0.5625f, 0.9375f, 0.875f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        {"Cubic",
         Easing::Cubic::In,
         Easing::Cubic::Out,
         Easing::Cubic::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.015625f, 0.578125f, 0.0625f},
          {0.5f, 0.125f, 0.875f, 0.5f},
          {0.75f, 0.421875f, 0.984375f, 0.9375f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        {"Quartic",
         Easing::Quartic::In,
         Easing::Quartic::Out,
         Easing::Quartic::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.00390625f, 0.68359375f, 0.03125f},
          {0.5f, 0.0625f, 0.9375f, 0.5f},
          {0.75f, 0.31640625f, 0.99609375f, 0.96875f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        {"Quintic",
         Easing::Quintic::In,
         Easing::Quintic::Out,
         Easing::Quintic::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.0009765625f, 0.7626953f, 0.015625f},
          {0.5f, 0.03125f, 0.96875f, 0.5f},
          {0.75f, 0.2373047f, 0.9990234f, 0.984375f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        // 1 - cos(k pi / 2), sin(k pi / 2), (1 - cos(k pi)) / 2.
        {"Sinusoidal",
         Easing::Sinusoidal::In,
         Easing::Sinusoidal::Out,
         Easing::Sinusoidal::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.07612047f, 0.3826834f, 0.1464466f},
          {0.5f, 0.2928932f, 0.7071068f, 0.5f},
          {0.75f, 0.6173166f, 0.9238795f, 0.8535534f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        // 2^-7.5, 2^-5, 2^-2.5; the ends are pinned.
        {"Exponential",
         Easing::Exponential::In,
         Easing::Exponential::Out,
         Easing::Exponential::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.005524272f, 0.8232233f, 0.015625f},
          {0.5f, 0.03125f, 0.96875f, 0.5f},
          {0.75f, 0.1767767f, 0.9944757f, 0.984375f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        {"Circular",
         Easing::Circular::In,
         Easing::Circular::Out,
         Easing::Circular::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.03175416f, 0.6614378f, 0.0669873f},
          {0.5f, 0.1339746f, 0.8660254f, 0.5f},
          {0.75f, 0.3385622f, 0.9682458f, 0.9330127f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        // Period 0.4: at the quarters the wave sits on a crest or a node. InOut has no end cases:
        // 2^-10 / 2 below 0 and above 1.
        {"Elastic",
         Easing::Elastic::In,
         Easing::Elastic::Out,
         Easing::Elastic::InOut,
         {{0.0f, 0.0f, 0.0f, -0.00048828125f},
          {0.25f, 0.00390625f, 1.125f, 0.0f},
          {0.5f, 0.0f, 1.0f, 0.5f},
          {0.75f, -0.125f, 0.99609375f, 1.0f},
          {1.0f, 1.0f, 1.0f, 1.00048828125f}}},
        // s = 1.70158 for In and Out, s2 = 1.70158 x 1.525 for InOut.
        {"Back",
         Easing::Back::In,
         Easing::Back::Out,
         Easing::Back::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, -0.06413656f, 0.8174097f, -0.09968184f},
          {0.5f, -0.0876975f, 1.0876975f, 0.5f},
          {0.75f, 0.1825903f, 1.0641366f, 1.0996818f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
        // 7.5625 and the break points 1/2.75, 2/2.75, 2.5/2.75.
        {"Bounce",
         Easing::Bounce::In,
         Easing::Bounce::Out,
         Easing::Bounce::InOut,
         {{0.0f, 0.0f, 0.0f, 0.0f},
          {0.25f, 0.02734375f, 0.47265625f, 0.1171875f},
          {0.5f, 0.234375f, 0.765625f, 0.5f},
          {0.75f, 0.52734375f, 0.97265625f, 0.8828125f},
          {1.0f, 1.0f, 1.0f, 1.0f}}},
    };
    for (const auto& family : families) {
        for (const auto& p : family.points) {
            // Names the family and the input in a failure message, since the assertions below are
            // shared by all rows.
            SCOPED_TRACE(family.name + " at " + std::to_string(p.k));
            EXPECT_NEAR(family.in(p.k), p.in, kTolerance);
            EXPECT_NEAR(family.out(p.k), p.out, kTolerance);
            EXPECT_NEAR(family.inOut(p.k), p.inOut, kTolerance);
        }
    }
    // Linear hands its input back unchanged, so exact equality holds without a tolerance.
    for (float k : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) EXPECT_EQ(Easing::Linear(k), k);
}

// Exact comparison is used where a curve special-cases its end, because a tween that finishes has
// to land on its target and not a rounding error beside it. The rest shows that results may leave
// the range 0 to 1 and that inputs outside it are not cut off.
TEST(EasingTest, PinnedEndsAreExactAndNothingClamps) {
    EXPECT_EQ(Easing::Exponential::In(0.0f), 0.0f);  // the formula alone gives 2^-10
    EXPECT_EQ(Easing::Exponential::Out(1.0f), 1.0f);
    EXPECT_EQ(Easing::Elastic::In(0.0f), 0.0f);
    EXPECT_EQ(Easing::Elastic::In(1.0f), 1.0f);
    EXPECT_EQ(Easing::Elastic::Out(1.0f), 1.0f);
    EXPECT_EQ(Easing::Bounce::Out(1.0f), 1.0f);
    // InOut has no such special case, so it starts slightly below zero.
    EXPECT_LT(Easing::Elastic::InOut(0.0f), 0.0f);

    // Exactly at a break point the second branch applies (k2 = 1 is not below 1).
    EXPECT_EQ(Easing::Quadratic::InOut(0.5f), 0.5f);

    // Back passes its target before settling and dips below its start first: In(0.2) is 0.04 *
    // (2.70158 * 0.2 - 1.70158), about -0.046. Code that uses the result as a fraction must cope
    // with that.
    EXPECT_GT(Easing::Back::Out(0.9f), 1.0f);
    EXPECT_LT(Easing::Back::In(0.2f), 0.0f);
    EXPECT_NEAR(Easing::Back::In(0.5f, 0.0f), 0.125f, kTolerance);  // no overshoot: k^3
    EXPECT_NEAR(Easing::Back::s2, 2.5949095f, 1e-6f);

    // Inputs outside 0 to 1 go straight through the formula: 2^2 = 4 here, and (-1 - 1)^3 + 1 = -7
    // for the Cubic below. A caller that wants the curve to stop at its ends has to limit k
    // itself.
    EXPECT_EQ(Easing::Quadratic::In(2.0f), 4.0f);
    EXPECT_EQ(Easing::Cubic::Out(-1.0f), -7.0f);
}

TEST(EasingTest, DeveloperLibraryCurvesAreTheSame) {
    // Equality is exact, so both sets must do the same arithmetic and not merely come close. The
    // inputs fall on both sides of InOut's midpoint, and Bounce::In, which looks at 1 - k, sees
    // 0.9, 0.6, 0.4 and 0.05 and so reaches three of its four arcs.
    for (float k : {0.1f, 0.4f, 0.6f, 0.95f}) {
        EXPECT_EQ(Vimmet::Easing::Quadratic::InOut(k), Easing::Quadratic::InOut(k));
        EXPECT_EQ(Vimmet::Easing::Bounce::In(k), Easing::Bounce::In(k));
        EXPECT_EQ(Vimmet::Easing::Back::In(k, 3.0f), Easing::Back::In(k, 3.0f));
    }
}

TEST(TweenTest, FourArgumentCurvesScaleTheEasedValue) {
    using Tamblin::Tween;
    using Vector3 = engine::Vector3;
    using FourArgs = float (*)(float, float, float, float);
    // Pairs a tween taking time, start, change and duration with the one-argument curve it should
    // follow. The pointer type also picks the float form where a name such as QuadOut has a vector
    // form too.
    struct Case {
        const char* name;
        FourArgs tween;
        Curve easing;
    };
    const Case cases[] = {
        {"QuadIn", Tween::QuadIn, Easing::Quadratic::In},
        {"QuadOut", Tween::QuadOut, Easing::Quadratic::Out},
        {"QuadInOut", Tween::QuadInOut, Easing::Quadratic::InOut},
        {"CubicIn", Tween::CubicIn, Easing::Cubic::In},
        {"CubicOut", Tween::CubicOut, Easing::Cubic::Out},
        {"BounceOut", Tween::BounceOut, Easing::Bounce::Out},
        {"BackIn", Tween::BackIn, Easing::Back::In},
        {"BackOut", Tween::BackOut, Easing::Back::Out},
        {"Linear", Tween::Linear, Easing::Linear},
    };
    // From 2, changing by 4, over 2 seconds.
    for (const auto& c : cases) {
        // Divided by the duration of 2, these times become 0, 0.25, 0.5, 0.75 and 1, the same
        // inputs as in the family table.
        for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(t));
            // The third argument is the amount of change and not the end value, so a tween from 2
            // by 4 ends at 6.
            EXPECT_NEAR(c.tween(t, 2.0f, 4.0f, 2.0f), 2.0f + 4.0f * c.easing(t / 2.0f), kTolerance);
        }
    }
    // A fixed number beside the computed ones: k = 0.75 eases to 0.875, and 2 + 4 * 0.875 = 5.5.
    EXPECT_NEAR(Tween::QuadInOut(1.5f, 2.0f, 4.0f, 2.0f), 5.5f, kTolerance);

    // The vector forms apply one normalised time to every component.
    Vector3 v = Tween::QuadOut(0.5f, Vector3(0, 1, 2), Vector3(4, -4, 8), 2.0f);
    // k = 0.25 eases to 0.4375, so x = 0 + 4 * 0.4375 = 1.75, y = 1 - 1.75 and z = 2 + 3.5.
    EXPECT_NEAR(v.x, 1.75f, kTolerance);
    EXPECT_NEAR(v.y, -0.75f, kTolerance);
    EXPECT_NEAR(v.z, 5.5f, kTolerance);
    Vector3 b = Tween::BounceOut(1.0f, Vector3(1, 1, 1), Vector3(2, 0, -2), 2.0f);
    // Halfway, Bounce gives 0.765625; times 2 that is 1.53125, added to 1 for x and taken from 1
    // for z.
    EXPECT_NEAR(b.x, 2.53125f, kTolerance);
    EXPECT_NEAR(b.z, -0.53125f, kTolerance);
}

TEST(TweenTest, FormsOfTheirOwn) {
    using Tamblin::Tween;
    // 3u^5 - 7.5u^4 + 9u^3 - 6u^2 + 2.5u
    EXPECT_NEAR(Tween::EaseMiddle(0.0f, 0.0f, 1.0f, 1.0f), 0.0f, kTolerance);
    // The curve is quick at the ends and slow in the middle: its slope is 2.5 at 0 and 0.4375 at
    // 0.5. It is symmetric about the midpoint, so this value and the one at 0.75 add up to 1.
    EXPECT_NEAR(Tween::EaseMiddle(0.25f, 0.0f, 1.0f, 1.0f), 0.3642578f, kTolerance);
    EXPECT_NEAR(Tween::EaseMiddle(0.5f, 0.0f, 1.0f, 1.0f), 0.5f, kTolerance);
    EXPECT_NEAR(Tween::EaseMiddle(0.75f, 0.0f, 1.0f, 1.0f), 0.6357422f, kTolerance);
    EXPECT_NEAR(Tween::EaseMiddle(1.0f, 0.0f, 1.0f, 1.0f), 1.0f, kTolerance);
    // Halfway through a falling tween: 10 - 4 * 0.5 = 8.
    EXPECT_NEAR(Tween::EaseMiddle(2.0f, 10.0f, -4.0f, 4.0f), 8.0f, kTolerance);

    // A given overshoot: w^2 ((s + 1) w + s) + 1 with w = u - 1.
    EXPECT_NEAR(Tween::BackOut(0.5f, 3.0f), 1.25f, kTolerance);
    // The overshoot comes last, after the duration. u = 0.5 gives w = -0.5 and 0.25 * (4 * -0.5 +
    // 3) + 1 = 1.25, so the result is 10 + 2 * 1.25.
    EXPECT_NEAR(Tween::BackOut(1.0f, 10.0f, 2.0f, 2.0f, 3.0f), 12.5f, kTolerance);
    // The In form is u^2 ((s + 1) u - s) = 0.25 * (2 - 3) = -0.25, which puts the value below its
    // start: 10 - 0.5.
    EXPECT_NEAR(Tween::BackIn(1.0f, 10.0f, 2.0f, 2.0f, 3.0f), 9.5f, kTolerance);

    // The one-argument form keeps the unpinned ends of the InOut curve and misses 0 and 1 by
    // 2^-11. ElasticIn, two lines down, does hit 1 exactly.
    EXPECT_NEAR(Tween::ElasticInOut(0.0f), -0.00048828125f, 1e-6f);
    EXPECT_NEAR(Tween::ElasticInOut(1.0f), 1.00048828125f, 1e-6f);
    EXPECT_EQ(Tween::ElasticIn(1.0f), 1.0f);
    EXPECT_NEAR(Tween::ElasticOut(0.25f), 1.125f, kTolerance);
    EXPECT_NEAR(Tween::CubicInOut(0.75f), 0.9375f, kTolerance);
    EXPECT_EQ(Tween::BounceOut(0.0f), 0.0f);
    EXPECT_EQ(Tween::BounceOut(1.0f), 1.0f);
}

TEST(TweenTest, NumericsSetMatchesTheTamblinCurves) {
    using N = Quillmoth::Numerics::Tween;
    // The arguments keep the order time, start, change, duration: 1 of 4 is a quarter, so 2 + 4 *
    // 0.25 = 3.
    EXPECT_NEAR(N::Linear(1.0f, 2.0f, 4.0f, 4.0f), 3.0f, kTolerance);
    // Halfway, QuadOut gives 0.75, so 2 + 4 * 0.75 = 5.
    EXPECT_NEAR(N::QuadOut(1.0f, 2.0f, 4.0f, 2.0f), 5.0f, kTolerance);
    // A quarter of the way, QuadInOut gives 0.125, so 2 + 4 * 0.125 = 2.5.
    EXPECT_NEAR(N::QuadInOut(0.5f, 2.0f, 4.0f, 2.0f), 2.5f, kTolerance);
    engine::Vector3 v = N::Linear(1.0f, engine::Vector3(0, 0, 0), engine::Vector3(4, 8, -4), 4.0f);
    EXPECT_NEAR(v.y, 2.0f, kTolerance);
    EXPECT_NEAR(v.z, -1.0f, kTolerance);
    engine::Vector3 q = N::QuadOut(1.0f, engine::Vector3(1, 1, 1), engine::Vector3(4, 8, -4), 2.0f);
    // The same 0.75 applies to all three components: 1 + 3, 1 + 6 and 1 - 3.
    EXPECT_NEAR(q.x, 4.0f, kTolerance);
    EXPECT_NEAR(q.y, 7.0f, kTolerance);
    EXPECT_NEAR(q.z, -2.0f, kTolerance);
}

}  // namespace
