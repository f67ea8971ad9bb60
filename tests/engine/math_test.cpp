/*
 * Pins down the numeric behaviour of the engine's math types: scalar helpers, vectors,
 * quaternions, matrices, shapes and colours. Most tests call a function once and compare the
 * result with a fixed value, often through a local table of cases whose input is printed on
 * failure. Near and SameRotation absorb float error in vectors and rotations, while Equals and
 * EXPECT_EQ are used where the exact result matters. Many cases sit on an edge, such as NaN, zero
 * length, touching borders, opposite directions or halves, where a small change to a formula would
 * show first.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// NaN makes every ordered comparison false, which reveals the branch a function falls into when
// its test fails.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Passes when the points lie within tol of each other. The default is about ten times looser than
// the vectors' own ==, leaving room for error from trigonometry. A NaN in either vector makes the
// comparison false and so fails.
testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    if ((a - b).magnitude() <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// A quaternion and its negative describe the same rotation and have a dot product of -1, hence the
// Abs. The limit of 0.99999 allows about half a degree of difference. Both arguments must have
// unit length for the dot product to mean this.
testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    if (Mathf::Abs(Quaternion::Dot(a, b)) > 0.99999f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// Mathf

TEST(MathfTest, RoundsHalfToEven) {
    struct Case {
        float in, out;
    };
    // Exact halves go to the even neighbour: 1.5 and 2.5 both give 2, while 2.5001 is past the
    // half and gives 3.
    for (Case c : {Case{0.5f, 0.0f},
                   {1.5f, 2.0f},
                   {2.5f, 2.0f},
                   {-0.5f, -0.0f},
                   {-1.5f, -2.0f},
                   {2.5001f, 3.0f}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // -0.0 compares equal to 0.0, so the table above cannot tell them apart and the sign bit is
    // checked on its own.
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
}

TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Converting a float beyond the range of int is undefined in C++, so these helpers must limit
    // the value before the cast. Large values stop at the ends of the range and NaN becomes 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitudeButIsExactNearZero) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The tolerance grows with the size of the numbers: around 1e6 a gap of 0.5 passes and 2.0
    // does not, while around 1 a gap of 1e-5 is already too much. Next to zero, even 1e-40 counts
    // as different.
    for (Case c : {Case{0.0f, 0.0f, true},
                   {0.0f, 1e-40f, false},
                   {1.0f, 1.0f + 1e-7f, true},
                   {1.0f, 1.00001f, false},
                   {1e6f, 1e6f + 0.5f, true},
                   {1e6f, 1e6f + 2.0f, false},
                   {-1e6f, -1e6f - 0.5f, true}}) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " ~ " << c.b;
    }
}

TEST(MathfTest, SignMinMaxClampFollowTheOriginalComparisons) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    // The test for zero or more is false for NaN, so the result is the negative branch.
    EXPECT_EQ(Mathf::Sign(kNaN), -1.0f);
    // When the comparison is false the second argument is returned, so the order of the arguments
    // decides whether a NaN survives.
    EXPECT_TRUE(std::isnan(Mathf::Min(1.0f, kNaN)));
    EXPECT_EQ(Mathf::Min(kNaN, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, kNaN, 5.0f}), 5.0f);
    // An empty list gives 0 and is not an error.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    // The lower bound is tested first: 5 is below 10, so 10 is returned and the upper bound of 0
    // is never applied.
    EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);  // no swap
    EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);          // mixed arguments stay float
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}

TEST(MathfTest, RepeatPingPongAndAngles) {
    struct Case {
        const char* what;
        float got, want;
    };
    // Repeat removes whole lengths, rounding down, so -1 becomes 359. For -1e-6 the exact result
    // lies closer to 360 than floats can express, so the length itself can come back. PingPong
    // folds a Repeat over twice the length: 3 over 4 stays 3, and 2 - |3 - 2| = 1. DeltaAngle
    // returns more than -180 and at most 180, so 181 turns into -179.
    for (Case c : {
             // LerpAngle takes the short way but does not wrap its result, so halfway from 350 to
             // 10 is 350 + 10 = 360. It also limits t, so 2 acts as 1. A negative step in
             // MoveTowards moves away from the target. InverseLerp between equal ends gives 0
             // instead of dividing by zero.
             Case{"Repeat(-1,360)", Mathf::Repeat(-1.0f, 360.0f), 359.0f},
             {"Repeat(370,360)", Mathf::Repeat(370.0f, 360.0f), 10.0f},
             {"Repeat(720,360)", Mathf::Repeat(720.0f, 360.0f), 0.0f},
             {"Repeat(-1e-6,360)", Mathf::Repeat(-1e-6f, 360.0f), 360.0f},
             {"PingPong(3,2)", Mathf::PingPong(3.0f, 2.0f), 1.0f},
             {"PingPong(2,2)", Mathf::PingPong(2.0f, 2.0f), 2.0f},
             {"PingPong(-1,2)", Mathf::PingPong(-1.0f, 2.0f), 1.0f},
             {"DeltaAngle(0,180)", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
             {"DeltaAngle(0,-180)", Mathf::DeltaAngle(0.0f, -180.0f), 180.0f},
             {"DeltaAngle(0,181)", Mathf::DeltaAngle(0.0f, 181.0f), -179.0f},
             {"DeltaAngle(10,350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
             {"DeltaAngle(350,10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
             {"LerpAngle(350,10,.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
             {"LerpAngle(10,350,.5)", Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f},
             {"LerpAngle(0,90,2)", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
             {"MoveTowardsAngle(350,10,5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
             {"MoveTowardsAngle(350,10,30)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
             {"MoveTowards(0,10,-1)", Mathf::MoveTowards(0.0f, 10.0f, -1.0f), -1.0f},
             {"InverseLerp(5,5,5)", Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f},
             {"SmoothStep(0,10,.25)", Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f},
             {"Log(8,2)", Mathf::Log(8.0f, 2.0f), 3.0f},
         }) {
        EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
    }
    // Base 1 is a case of its own: dividing by log(1) = 0 would give infinity, not NaN.
    EXPECT_TRUE(std::isnan(Mathf::Log(8.0f, 1.0f)));
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int in, next, closest;
    };
    // A value halfway between two powers goes up: 6 lies between 4 and 8 and gives 8, and 12 gives
    // 16. 5 is nearer to 4. Zero stays zero in both functions.
    for (Case c : {Case{1, 1, 1}, {5, 8, 4}, {6, 8, 8}, {8, 8, 8}, {12, 16, 16}, {0, 0, 0}}) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
    }
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(65));
}

TEST(MathfTest, SmoothDampStepsAndNeverOvershoots) {
    float pos = 0.0f, vel = 0.0f;
    // Position and velocity after each of three steps of 0.1. The velocity is passed by reference
    // and carried into the next call, so an error in one step shows in the following ones too.
    const float want[][2] = {
        {0.17263412f, 3.2757885f}, {0.61055756f, 5.3653951f}, {1.2120495f, 6.5909624f}};
    for (const auto& step : want) {
        pos = Mathf::SmoothDamp(pos, 10.0f, vel, 1.0f, Mathf::Infinity, 0.1f);
        EXPECT_NEAR(pos, step[0], 1e-5f);
        EXPECT_NEAR(vel, step[1], 1e-5f);
    }

    vel = 0.0f;  // max speed limits the change considered
    // A maximum speed of 5 with a smoothing time of 1 limits the distance considered to 5, so the
    // step is the one for a target at 5 and not at 100: half the first velocity of the series
    // above.
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 100.0f, vel, 1.0f, 5.0f, 0.1f), 0.0863171f, 1e-6f);
    EXPECT_NEAR(vel, 1.6378943f, 1e-6f);

    vel = 50.0f;  // would pass the target: lands on it and stops
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10.0f, vel, 1.0f, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_EQ(vel, 0.0f);

    vel = 0.0f;  // at the target with no time passing, the velocity becomes 0/0
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, vel, 1.0f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_TRUE(std::isnan(vel));
}

TEST(MathfTest, GammaCurves) {
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.5f), 0.21404114f);
    EXPECT_FLOAT_EQ(Mathf::LinearToGammaSpace(0.21404114f), 0.5f);
    // Near black the sRGB curve is a straight line, so 0.04 is simply divided by 12.92. The value
    // 0.5 above lies on the power part of the curve.
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.04f), 0.04f / 12.92f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicAndRoughlyInUnitRange) {
    // Perlin's gradient noise is zero at whole coordinates, so this is the value that zero takes
    // after scaling to roughly 0 to 1.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.4652731f);
    EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
    // The second coordinate runs from -20 to just under 2, so negative input is covered as well.
    // The bounds leave a margin of 0.1 because the scaled noise may slightly leave the unit range.
    for (int i = 0; i < 200; ++i) {
        float n = Mathf::PerlinNoise(i * 0.37f, i * 0.11f - 20.0f);
        EXPECT_GT(n, -0.1f);
        EXPECT_LT(n, 1.1f);
    }
}

// Vectors

TEST(MathVectorTest, EqualityIsToleranceBasedEqualsIsExact) {
    Vector3 a(1, 2, 3);
    // The == operator compares the squared distance with a small limit that lies between the two
    // values noted here, whereas Equals wants identical components.
    EXPECT_TRUE(a == Vector3(1, 2, 3.000009f));  // squared difference 8.1e-11
    EXPECT_FALSE(a == Vector3(1, 2, 3.00002f));  // 4e-10
    EXPECT_FALSE(a.Equals(Vector3(1, 2, 3.000009f)));
    Vector3 nan(kNaN, 0, 0);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    // Equals accepts NaN against NaN, unlike ==, so a vector always equals itself under Equals.
    EXPECT_TRUE(nan.Equals(nan));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000007f, 2));
    EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.00002f));
}

TEST(MathVectorTest, ConventionsAndAngles) {
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
    // A zero vector has no direction; the angle is reported as 0 instead of the result of dividing
    // by a zero length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The sign comes from the cross product measured against the axis: forward × right points up,
    // giving +90, and the swapped order gives -90. The 2D version below has no axis and counts
    // counterclockwise as positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()),
                    90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()),
                    -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    // A vector this short is treated as having no direction and becomes zero, not a unit vector
    // built from rounding noise.
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized() == Vector3::zero());
    EXPECT_TRUE(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()) == Vector3(1, 1, 0));
    EXPECT_TRUE(Vector3::Project(Vector3(3, 4, 0), Vector3(2, 0, 0)) == Vector3(3, 0, 0));
    // A zero normal defines no plane, so the vector comes back unchanged.
    EXPECT_TRUE(Vector3::ProjectOnPlane(Vector3(3, 4, 0), Vector3::zero()) == Vector3(3, 4, 0));
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(3, 4, 0), 1) == Vector3(0.6f, 0.8f, 0));
    // The target is 5 away, so a step of 1 covers a fifth of it: (0.6, 0.8, 0). A step of exactly
    // 5 lands on the target.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), Vector3(3, 4, 0), 1) ==
                Vector3(0.6f, 0.8f, 0));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), Vector3(3, 4, 0), 5) == Vector3(3, 4, 0));
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    // Half away from zero after cutting to 7 significant digits; no negative zero.
    EXPECT_EQ(Vector2(0.125f, -2).ToString(), "(0.13, -2.00)");
    // As a float, 1.005 is slightly below its written value and would round down to 1.00. Cutting
    // to seven digits first restores 1.005, which then rounds up to 1.01.
    EXPECT_EQ(Vector3(1.005f, -0.001f, 99.995f).ToString(), "(1.01, 0.00, 100.00)");
    EXPECT_EQ(Vector2(1234567.8f, 0.5f).ToString(), "(1234568.00, 0.50)");
}

TEST(MathVectorTest, SmoothDampMatchesScalarAndStopsAtTarget) {
    Vector3 vel;
    Vector3 out =
        Vector3::SmoothDamp(Vector3::zero(), Vector3(10, 0, 0), vel, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out.x, 0.17263412f, 1e-5f);
    EXPECT_NEAR(vel.x, 3.2757885f, 1e-5f);

    // The same overshoot as in the scalar test: the result has to be exactly the target, which is
    // why Equals is used, and the velocity is cleared.
    vel = Vector3(50, 0, 0);
    out = Vector3::SmoothDamp(Vector3(9.9f, 0, 0), Vector3(10, 0, 0), vel, 1.0f, Mathf::Infinity,
                              0.1f);
    EXPECT_TRUE(out.Equals(Vector3(10, 0, 0)));
    EXPECT_TRUE(vel == Vector3::zero());
}

TEST(MathVectorTest, SlerpAndRotateTowardsTurnAndScale) {
    // Direction and length are blended separately: lengths 1 and 3 give 2, and the direction lies
    // halfway between forward and right. A straight blend would give a different length.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
                     Vector3(1, 0, 1).normalized() * 2.0f));
    // Between opposite vectors there is no single shortest arc, so only the length is checked and
    // not the side taken.
    EXPECT_FLOAT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f).magnitude(), 1.0f);
    // The angle limit allows 45 of the 90 degrees, and the length limit of 0.5 allows growth from
    // 1 to 1.5 on the way to 2.
    EXPECT_TRUE(Near(
        Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 2.0f, Mathf::PI / 4.0f, 0.5f),
        Vector3(1, 0, 1).normalized() * 1.5f));
    // Negative limits turn away.
    EXPECT_TRUE(
        Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), -Mathf::PI / 2.0f, 0.0f),
             Vector3::left()));
    Vector3 n(0, 2, 0), t(1, 1, 0), b(5, 5, 5);
    // The arguments are changed in place, and their order matters. n keeps its direction, t loses
    // its part along n, and b loses its parts along both, so (5, 5, 5) is left with forward alone.
    Vector3::OrthoNormalize(n, t, b);
    EXPECT_TRUE(Near(n, Vector3::up()));
    EXPECT_TRUE(Near(t, Vector3::right()));
    EXPECT_TRUE(Near(b, Vector3::forward()));
}

TEST(MathVectorTest, IntVectors) {
    Vector2Int a(3, -4);
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    // Each component rounds halves to even, as Mathf::RoundToInt does, so -2.5 becomes -2.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -2.5f)), Vector3Int(0, 2, -2));
    EXPECT_EQ(std::hash<Vector2Int>{}(a), std::hash<Vector2Int>{}(Vector2Int(3, -4)));
    EXPECT_EQ(Vector3Int(1, 2, 3).ToString(), "(1, 2, 3)");
    Vector2 f = a;
    EXPECT_TRUE(f == Vector2(3, -4));
}

// Quaternion

TEST(MathQuaternionTest, EulerAxesAndOrder) {
    // These checks fix the sense of rotation about each axis: positive x tips forward downwards,
    // positive y turns it to the right, and positive z lifts right upwards.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    EXPECT_TRUE(
        Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    // z first, then x, then y, about world axes.
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // Products apply from right to left, so the z rotation on the right acts on a vector first.
    Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) *
                          Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_TRUE(SameRotation(q, composed));
    Vector3 v(0.3f, -0.7f, 0.2f);
    EXPECT_TRUE(Near((Quaternion::Euler(0, 45, 0) *
                      (Quaternion::Euler(30, 0, 0) * (Quaternion::Euler(0, 0, 60) * v))),
                     q * v));
}

TEST(MathQuaternionTest, EulerAnglesRoundTripAndWrap) {
    struct Case {
        Vector3 in, out;
    };
    // Angles come back as 0 to 360, except for tiny negatives. Pitch folds at 90 degrees, so 120
    // about x returns as (60, 180, 180), the same rotation written differently. The tolerance is
    // wider than Near's default because these are degrees recovered from float quaternions.
    for (Case c : {Case{{30, 45, 60}, {30, 45, 60}},
                   {{-30, 0, 0}, {330, 0, 0}},
                   {{10, 200, 300}, {10, 200, 300}},
                   {{0, -1, 0}, {0, 359, 0}},
                   {{0, -0.001f, 0}, {0, -0.001f, 0}},  // tiny negatives survive
                   {{0, 359.999f, 0}, {0, -0.001f, 0}},
                   {{120, 0, 0}, {60, 180, 180}}}) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.in).eulerAngles(), c.out, 2e-3f))
            << c.in.ToString() << " -> " << Quaternion::Euler(c.in).eulerAngles().ToString();
    }
    // Gimbal lock still gives angles for the same rotation.
    for (Vector3 e : {Vector3(90, 30, 20), Vector3(-90, 10, 50), Vector3(89.99f, 5, 5)}) {
        Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q)) << e.ToString();
    }
}

TEST(MathQuaternionTest, EqualityAngleAndInterpolation) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion neg(-q.x, -q.y, -q.z, -q.w);
    // Unlike SameRotation, == does tell a quaternion from its negative, although both turn a
    // vector the same way.
    EXPECT_FALSE(q == neg);
    // A default quaternion is not the identity. It has no usable length either, and Normalize
    // below turns it into the identity.
    EXPECT_FALSE(Quaternion() == Quaternion::identity());
    // At 0.1 degrees the dot product is about 0.9999996, close enough to 1 to count as equal, so
    // the angle is exactly 0.
    EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.1f, 0)), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f,
                1e-3f);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_TRUE(SameRotation(half, Quaternion::Euler(0, 45, 0)));
    // Short path through a negated target.
    Quaternion far(0, -0.7071068f, 0, -0.7071068f);  // same rotation as Euler(0, 90, 0)
    // The dot product with the identity is negative, so the target must be negated before
    // blending; otherwise the result would go the long way round.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), far, 0.5f),
                             Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(
        Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30),
        Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(Quaternion::Normalize(Quaternion()).Equals(Quaternion::identity()));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
}

TEST(MathQuaternionTest, LookRotationAndFromTo) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    // A zero direction gives the identity, so callers get a usable rotation instead of NaN.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
    Quaternion q = Quaternion::LookRotation(Vector3(1, 0, 1));
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3(1, 0, 1).normalized()));
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::up()));
    // The direction rises within the plane of up and forward, so the rotation is a pure pitch and
    // right must not move.
    q = Quaternion::LookRotation(Vector3(0, 1, 1), Vector3::up());
    EXPECT_TRUE(Near(q * Vector3::right(), Vector3::right()));
    // Looking straight along up falls back to the shortest arc from forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(),
             Vector3::right()));
    // Opposite vectors leave the axis open, so the check covers only where up ends, not which way
    // it turned.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(),
                     Vector3::down()));
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00, 0.00, 0.00, 1.00)");
}

// Matrix4x4

TEST(MathMatrixTest, TRSMatchesQuaternionRotation) {
    Vector3 pos(1, 2, 3), scale(2, 3, 4);
    Quaternion rot = Quaternion::Euler(20, 40, 60);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    Vector3 p(0.5f, -1, 2);
    // A point is scaled first, then rotated, then moved. Reversing any pair would give another
    // result with this uneven scale.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
    // A vector is a direction with length, so the translation is left out.
    EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(m.GetPosition(), pos));
    EXPECT_TRUE(m == Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale));
    EXPECT_TRUE(SameRotation(m.rotation(), rot));
    EXPECT_TRUE(Near(m.lossyScale(), scale));
    // Row 1 of column 3 holds the y position. The same cell has the flat index 1 + 4 * 3 = 13.
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m[13], 2.0f);  // column-major index r + 4c
    EXPECT_TRUE(m.GetColumn(3) == Vector4(1, 2, 3, 1));
}

TEST(MathMatrixTest, InverseAndTransformPlane) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(20, 40, 60), Vector3(2, 3, 4));
    EXPECT_TRUE(m * m.inverse() == Matrix4x4::identity());
    // The zero matrix has no inverse; the result is zero again instead of infinities.
    EXPECT_TRUE(Matrix4x4::zero().inverse().Equals(Matrix4x4::zero()));
    // A rotation does not change volume, so the determinant is the product of the scales: 2 * 3 *
    // 4 = 24.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);

    Matrix4x4 shift = Matrix4x4::Translate(Vector3(0, 5, 0));
    // The ground plane moves up with the shift, so a point at height 5 now lies on it.
    Plane moved = shift.TransformPlane(Plane(Vector3::up(), Vector3::zero()));
    EXPECT_NEAR(moved.GetDistanceToPoint(Vector3(0, 5, 0)), 0.0f, 1e-5f);
}

TEST(MathMatrixTest, ProjectionValues) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // The vertical factor is 1 / tan(30°) = 1.7320508, using half of the 60 degree view, and
    // dividing it by 16/9 gives 0.9742786. The depth entries are -1000.3 / 999.7 and -600 / 999.7.
    EXPECT_NEAR(p.m00, 0.9742786f, 1e-6f);
    EXPECT_NEAR(p.m11, 1.7320508f, 1e-6f);
    EXPECT_NEAR(p.m22, -1.0006002f, 1e-6f);
    EXPECT_NEAR(p.m23, -0.6001801f, 1e-6f);
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);
    // The camera looks along negative z. After the division by w, the near plane maps to -1 and
    // the far plane to 1.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1000)).z, 1.0f, 1e-5f);

    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(2, 1, -10)), Vector3(1, 1, 1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-2, -1, -0.1f)), Vector3(-1, -1, -1)));
}

// Rect, Bounds, Ray, Plane

TEST(MathRectTest, ContainsIncludesMinEdgeExcludesMaxEdge) {
    Rect r(0, 0, 10, 10);
    struct Case {
        Vector2 p;
        bool inside;
    };
    for (Case c : {Case{{0, 0}, true},
                   {{9.999f, 9.999f}, true},
                   {{10, 5}, false},
                   {{5, 10}, false},
                   {{-0.001f, 5}, false}}) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.ToString();
    }
    Rect inverted(10, 10, -10, -10);
    // This rectangle covers 0 to 10 but has negative sizes, so the plain test finds nothing
    // inside. With the flag the edges are taken from its own origin: (10, 10) is included and (0,
    // 0) is excluded.
    EXPECT_FALSE(inverted.Contains(Vector2(5, 5)));
    EXPECT_TRUE(inverted.Contains(Vector3(5, 5, 0), true));
    EXPECT_TRUE(inverted.Contains(Vector3(10, 10, 0), true));
    EXPECT_FALSE(inverted.Contains(Vector3(0, 0, 0), true));

    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching
    EXPECT_TRUE(r.Overlaps(Rect(9.9f, 0, 5, 5)));
    // With a width of -10 this one spans x from 5 to 15 and does overlap r, but that is seen only
    // when inverted sizes are allowed.
    EXPECT_FALSE(r.Overlaps(Rect(15, 5, -10, 2)));
    EXPECT_TRUE(r.Overlaps(Rect(15, 5, -10, 2), true));

    Rect s = Rect::MinMaxRect(1, 2, 4, 6);
    // Moving the left edge keeps the right one at 4, so the width grows from 3 to 4.
    s.SetXMin(0);
    EXPECT_EQ(s, Rect(0, 2, 4, 4));  // xMax kept
    EXPECT_TRUE(s.center() == Vector2(2, 4));
}

TEST(MathBoundsTest, EncapsulateExpandAndQueries) {
    // The second argument is the full size, so this box reaches 0.5 from its centre on each side.
    Bounds b(Vector3::zero(), Vector3::one());
    b.Encapsulate(Vector3(2, 0, 0));
    EXPECT_TRUE(b.min() == Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_TRUE(b.max() == Vector3(2, 0.5f, 0.5f));
    EXPECT_TRUE(b.center == Vector3(0.75f, 0, 0));
    b.Encapsulate(Bounds(Vector3(0, 3, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(b.max() == Vector3(2, 4, 1));
    EXPECT_TRUE(b.min() == Vector3(-1, -0.5f, -1));
    // Expand adds to the full size and not to each side: (3, 4.5, 2) becomes (5, 6.5, 4).
    b.Expand(2);
    EXPECT_TRUE(b.size() == Vector3(5, 6.5f, 4));

    Bounds unit(Vector3::zero(), Vector3(2, 2, 2));
    // Boxes that merely touch do intersect, and the maximum corner counts as inside; Rect decides
    // both the other way.
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_TRUE(unit.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(unit.ClosestPoint(Vector3(3, 0.5f, -4)) == Vector3(1, 0.5f, -1));
    EXPECT_FLOAT_EQ(unit.SqrDistance(Vector3(3, 0, 0)), 4.0f);

    float d = 0;
    EXPECT_TRUE(unit.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::right()), d));
    // The ray enters the box at x = -1, four units from its start at -5. Pointed the other way it
    // has the box behind it and misses.
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_FALSE(unit.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::left())));
    EXPECT_FALSE(unit.IntersectRay(Ray(Vector3(-5, 3, 0), Vector3::right())));
}

TEST(MathPlaneTest, RaycastReportsPlanesBehindAsNegative) {
    Plane ground(Vector3::up(), Vector3::zero());
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    for (Case c : {Case{Ray(Vector3(0, 5, 0), Vector3::down()), true, 5.0f},
                   {Ray(Vector3(0, 5, 0), Vector3::up()), false, -5.0f},
                   {Ray(Vector3(0, 5, 0), Vector3::right()), false, 0.0f}}) {
        // The starting value shows that Raycast writes the distance on a miss too: negative for a
        // plane behind the ray and 0 for a parallel one.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_FLOAT_EQ(enter, c.enter);
    }
    // The ray stores a unit direction, so GetPoint counts in world units and not in multiples of
    // the vector given.
    EXPECT_TRUE(Ray(Vector3::zero(), Vector3(0, 0, 5)).direction() == Vector3::forward());
    EXPECT_TRUE(Ray(Vector3::zero(), Vector3(0, 0, 5)).GetPoint(2) == Vector3(0, 0, 2));
}

TEST(MathPlaneTest, ConstructionSidesAndTranslate) {
    Plane p(Vector3(0, 2, 0), 3.0f);  // normal normalized, distance kept
    EXPECT_TRUE(p.normal == Vector3::up());
    EXPECT_EQ(p.distance, 3.0f);
    // The normal follows the order of the points: the cross product of the first two edges is
    // forward × right, which is up. Swapping two points would flip it.
    Plane tri(Vector3::zero(), Vector3::forward(), Vector3::right());
    EXPECT_TRUE(tri.normal == Vector3::up());
    EXPECT_TRUE(tri.GetSide(Vector3(0, 1, 0)));
    // A point on the plane is not on its positive side, so it shares a side with the points below
    // it.
    EXPECT_FALSE(tri.GetSide(Vector3::zero()));
    EXPECT_TRUE(tri.SameSide(Vector3::zero(), Vector3::down()));
    EXPECT_TRUE(tri.ClosestPointOnPlane(Vector3(1, 5, 2)) == Vector3(1, 0, 2));
    tri.Translate(Vector3(0, 1, 0));  // moves by -t along the normal
    EXPECT_FLOAT_EQ(tri.GetDistanceToPoint(Vector3(0, -1, 0)), 0.0f);
    tri.Flip();
    EXPECT_TRUE(tri.normal == Vector3::down());
}

// Color

TEST(MathColorTest, HsvConversions) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (1, 0, 0.5) red leads and the offset is -0.5 / 6,
    // which wraps to 11/12. For (0.2, 0.4, 0.3) green leads, giving (2 + 0.5) / 6 = 0.4167 with
    // saturation 0.2 / 0.4. Greys have no hue and report 0.
    for (Case c : {Case{Color::red(), 0, 1, 1},
                   {Color::green(), 1.0f / 3.0f, 1, 1},
                   {Color::blue(), 2.0f / 3.0f, 1, 1},
                   {Color(1, 0, 0.5f), 11.0f / 12.0f, 1, 1},
                   {Color(0.2f, 0.4f, 0.3f), 0.41666666f, 0.5f, 0.4f},
                   {Color::gray(), 0, 0, 0.5f},
                   {Color::black(), 0, 0, 0}}) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb.ToString();
        EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb.ToString();
        EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb.ToString();
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c.rgb) << c.rgb.ToString();
    }
    EXPECT_TRUE(Color::HSVToRGB(1.0f, 1, 1) == Color::red());        // sector 6
    EXPECT_TRUE(Color::HSVToRGB(-0.1f, 1, 1) == Color(1, 0, 0.6f));  // sector -1
    // Hue is not wrapped in general: 1.5 falls in sector 9, which does not exist, and gives black.
    EXPECT_TRUE(Color::HSVToRGB(1.5f, 1, 1) == Color::black());
    // A value above 1 is kept by default; passing false limits the result to 1.
    EXPECT_TRUE(Color::HSVToRGB(0, 0, 2) == Color(2, 2, 2));
    EXPECT_TRUE(Color::HSVToRGB(0, 0, 2, false) == Color::white());
}

TEST(MathColorTest, ConversionsAndFormatting) {
    // Each channel is limited to 0 to 1 before scaling, so 1.5 gives 255 and -1 gives 0. The alpha
    // of 0.002 scales to 0.51 and rounds to 1.
    Color32 c = Color(0.5f, 1.5f, -1.0f, 0.002f);
    EXPECT_EQ(c, Color32(128, 255, 0, 1));  // 127.5 rounds to even
    EXPECT_TRUE(Color(Color32(255, 0, 51, 255)) == Color(1, 0, 0.2f, 1));
    // Here 127.5 is cut to 127, unlike the conversion from Color above, which rounds it to 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(127, 127, 127, 127));
    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.2f, -0.1f, 0.2f, 0.5f)), "FF003380");
    EXPECT_FLOAT_EQ(Color(1, 1, 1).grayscale(), 1.0f);
    Vector4 v = Color::yellow();
    // This yellow is not pure (1, 1, 0); its green channel is 235/255.
    EXPECT_FLOAT_EQ(v.y, 235.0f / 255.0f);
}

TEST(MathColorTest, TryParseHtmlString) {
    struct Case {
        const char* text;
        bool ok;
        Color32 color;
    };
    // In the short forms each digit is doubled, so c becomes cc = 204, and a missing alpha means
    // 255. Hex digits may be in either case. Text with a leading space, five or nine digits, a
    // non-hex letter or an unknown name is refused; "grey" is known and "gray" is not.
    for (Case c : {Case{"#F00", true, {255, 0, 0, 255}},
                   {"#f00c", true, {255, 0, 0, 204}},
                   {"#12AbEf", true, {0x12, 0xAB, 0xEF, 255}},
                   {"#FF000080", true, {255, 0, 0, 128}},
                   {"red", true, {255, 0, 0, 255}},
                   {"green", true, {0, 128, 0, 255}},
                   {"yellow", true, {255, 255, 0, 255}},
                   {"grey", true, {128, 128, 128, 255}},
                   {"gray", false, {}},
                   {" red", false, {}},
                   {"#GG0000", false, {}},
                   {"#12345", false, {}},
                   {"#123456789", false, {}},
                   {"", false, {}}}) {
        Color parsed = Color::white();
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, parsed), c.ok) << c.text;
        // The colour is compared only after success; what a failed parse leaves in the output is
        // not checked here.
        if (c.ok) {
            EXPECT_EQ(Color32(parsed), c.color) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
