// The sampled Bezier curve walked by distance, and the jump curve built on it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/jump_curve.h"
#include "core/geometry/vimmet_bezier.h"
#include "core/util/debug_draw.h"

namespace {

using engine::Color;
using engine::Vector3;
using Vimmet::Bezier;
using Vimmet::JumpCurve;

// Absolute tolerance on a single coordinate, not on the length of the difference.
constexpr float kTolerance = 1e-4f;

// Compares axis by axis, so a failure prints the coordinate that is off rather than just a
// distance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VimmetBezierTest, HandlesAlongTheChordMoveToFourTenthsOfIt) {
    // The chord is 4 long, so each handle is moved to 0.4 x 4 = 1.6 from its own end: x = 1.6 and
    // x = 4 - 1.6 = 2.4.
    Bezier curve({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0});
    ExpectNear(curve.P1, {1.6f, 0, 0});
    ExpectNear(curve.P2, {2.4f, 0, 0});
    // N steps give N + 1 samples, both ends included: 21 here, and 5 for the 4 steps asked for
    // below.
    EXPECT_EQ(curve.distances.size(), 21u);
    EXPECT_NEAR(curve.length, 4.0f, kTolerance);
    EXPECT_NEAR(curve.GetApproximateLength(), 4.0f, kTolerance);
    EXPECT_NEAR(curve.gFactor, 0.0f, kTolerance);

    // Walking a straight curve is walking the line, and past either end along its end tangent.
    ExpectNear(curve.GetPoint(1.0f), {1, 0, 0});
    ExpectNear(curve.GetPoint(3.3f), {3.3f, 0, 0});
    ExpectNear(curve.GetPoint(-1.0f), {-1, 0, 0});
    ExpectNear(curve.GetPoint(curve.length + 1.0f), {5, 0, 0});

    Bezier kept;
    // The final false keeps the handles as passed; otherwise P1 would land at x = 1.6 again.
    kept.SetPoints({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 4, false);
    ExpectNear(kept.P1, {1, 0, 0});
    EXPECT_EQ(kept.Points.size(), 5u);
}

TEST(VimmetBezierTest, WalkingACurveFollowsItsSamples) {
    Bezier curve;
    // Handles must stay untouched here, because the expected midpoint and end tangents are worked
    // from these exact points.
    curve.SetPoints({0, 0, 0}, {0, 2, 0}, {2, 4, 0}, {4, 4, 0}, 8, false);
    ExpectNear(curve.Evaluate(0.5f), {1.25f, 2.75f, 0});  // (p0 + 3 p1 + 3 p2 + p3) / 8
    ExpectNear(curve.EvaluateRay(0.0f).direction(), {0, 1, 0});
    ExpectNear(curve.EvaluateRay(1.0f).direction(), {1, 0, 0});

    float largest = 0.0f;
    for (std::size_t i = 0; i < curve.Points.size(); ++i) {
        ExpectNear(curve.GetPoint(curve.distances[i]), curve.Points[i]);
        largest = std::max(largest, curve.gFactors[i]);
        if (i == 0) continue;
        // Strictly rising distances give each interval a length above zero, so the midpoint taken
        // next lies inside one interval and has one sample ahead of it.
        EXPECT_GT(curve.distances[i], curve.distances[i - 1]);
        // Between two samples the g-factor is the one of the sample ahead.
        float between = (curve.distances[i - 1] + curve.distances[i]) / 2.0f;
        EXPECT_EQ(curve.GetGFactor(between), curve.gFactors[i]);
    }
    // The curve's own factor is the maximum of the per-sample ones, hence the exact comparison.
    EXPECT_EQ(curve.gFactor, largest);
    EXPECT_GT(curve.gFactor, 0.0f);
    // At the full length no sample lies ahead, and the lookup gives 0 even though the curve's
    // largest factor is positive.
    EXPECT_EQ(curve.GetGFactor(curve.length), 0.0f);

    // Halfway between samples the ray turns halfway from one tangent to the next.
    float middle = (curve.distances[3] + curve.distances[4]) / 2.0f;
    Vector3 turned = curve.GetRay(middle).direction();
    EXPECT_NEAR(turned.magnitude(), 1.0f, kTolerance);
    // Equal angles to both neighbours show that the direction is blended evenly; the unit length
    // checked above shows that the blend is normalized.
    EXPECT_NEAR(Vector3::Angle(curve.rays[3].direction(), turned),
                Vector3::Angle(turned, curve.rays[4].direction()), 0.01f);
    // Past the ends the direction is held at that of the end sample, whereas GetPoint keeps moving
    // along that tangent.
    ExpectNear(curve.GetRay(-2.0f).direction(), curve.rays[0].direction());
    ExpectNear(curve.GetRay(curve.length + 2.0f).direction(), curve.rays.back().direction());
}

TEST(VimmetBezierTest, AnUnsetCurveWalksToItsFirstPoint) {
    // A default-constructed curve has had no points set, so each lookup has to cope without
    // samples to search.
    Bezier curve;
    ExpectNear(curve.GetPoint(3.0f), Vector3::zero());
    EXPECT_EQ(curve.GetGFactor(3.0f), 0.0f);
    ExpectNear(curve.GetRay(3.0f).origin(), Vector3::zero());
}

TEST(JumpCurveTest, LevelJumpRisesAndFallsInEqualHalves) {
    JumpCurve jump({0, 0, 0}, {2, 0, 0});
    // h = max(0.75 x 2, 3) = 3; the handles stand across the chord, so they stay.
    EXPECT_NEAR(jump.upDurationNormalized, 0.5f, kTolerance);
    // With both handles 3 high, the middle of the cubic is (3 x 3 + 3 x 3) / 8 = 2.25 high.
    ExpectNear(jump.midPoint, {1, 2.25f, 0});
    ExpectNear(jump.Evaluate(0.0f), {0, 0, 0});
    ExpectNear(jump.Evaluate(0.25f), {0.5f, 1.6875f, 0});  // ease-out rise: s (2 - s) = 0.75
    ExpectNear(jump.Evaluate(0.5f), {1, 2.25f, 0});
    ExpectNear(jump.Evaluate(0.75f), {1.5f, 1.6875f, 0});  // ease-in fall: s^2 = 0.25
    ExpectNear(jump.Evaluate(1.0f), {2, 0, 0});
    // Each half covers a height of 2.25 and takes sqrt(2 x 2.25 / g), about 0.68 s, so the whole
    // jump takes about 1.35 s.
    EXPECT_NEAR(jump.CalculateTotalJumpDuration(9.81f), 2.0f * std::sqrt(4.5f / 9.81f), kTolerance);
}

TEST(JumpCurveTest, JumpDownSpendsLongerFalling) {
    JumpCurve jump({0, 0, 0}, {4, -3, 0});
    EXPECT_LT(jump.upDurationNormalized, 0.5f);  // the rise gets the smaller share
    // x advances evenly with normalized time, so the top stands at the rise's share of the 4 units
    // across.
    EXPECT_NEAR(jump.midPoint.x, 4.0f * jump.upDurationNormalized, kTolerance);
    ExpectNear(jump.Evaluate(1.0f), {4, -3, 0});
    // The rise hands over to the fall at exactly this time, so both pieces have to agree on the
    // height here.
    EXPECT_NEAR(jump.Evaluate(jump.upDurationNormalized).y, jump.midPoint.y, kTolerance);
}

TEST(JumpCurveTest, FlatJumpSplitsEvenlyInsteadOfGoingNotANumber) {
    // A height of 0 makes rise and fall both take no time, and their ratio would be 0 / 0; an even
    // split is expected instead.
    JumpCurve jump({0, 0, 0}, {2, 0, 0}, 0.0f);
    EXPECT_EQ(jump.upDurationNormalized, 0.5f);
    for (float t : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        Vector3 p = jump.Evaluate(t);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << t;
        EXPECT_EQ(p.y, 0.0f);
    }
    ExpectNear(jump.Evaluate(0.5f), {1, 0, 0});
}

// One call to the line sink; the duration and the flag it also receives are dropped.
struct Line {
    Vector3 from, to;
    Color color;
};

// Redirects debug lines into a vector, so drawing can be checked by count, order, ends and colour.
class CurveDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::Util::DebugDraw::DebugDraw::SetLineSink(
            [this](const Vector3& a, const Vector3& b, const Color& c, float, bool) {
                lines.push_back({a, b, c});
            });
    }
    // The sink captures this fixture and is set through a static call, so it must be removed
    // before the fixture is destroyed.
    void TearDown() override { Core::Util::DebugDraw::DebugDraw::SetLineSink(nullptr); }
    std::vector<Line> lines;
};

TEST_F(CurveDrawingTest, CurvesDrawHandlesAndColouredPieces) {
    Bezier curve;
    curve.SetPoints({0, 0, 0}, {0, 2, 0}, {2, 4, 0}, {4, 4, 0}, 8, false);
    curve.Debug(Color::red(), Color::blue(), 5);
    ASSERT_EQ(lines.size(), 6u);  // two handles and four pieces
    ExpectNear(lines[0].to, curve.P1);
    ExpectNear(lines[1].from, curve.P0);
    ExpectNear(lines[4].to, curve.P3);
    EXPECT_EQ(lines[4].color, Color::blue());
    ExpectNear(lines[5].from, curve.P2);

    lines.clear();
    Bezier::DrawGizmos(curve.P0, curve.P1, curve.P2, curve.P3, Color::red(), Color::blue(), 5,
                       false);
    EXPECT_EQ(lines.size(), 6u);
    lines.clear();
    Bezier::DrawGizmos(curve.P0, curve.P1, curve.P2, curve.P3, Color::red(), Color::blue(), 5,
                       true);
    // The last flag adds four lines to the six.
    EXPECT_EQ(lines.size(), 10u);  // and a tangent at each drawn point

    lines.clear();
    JumpCurve jump({0, 0, 0}, {2, 0, 0});
    jump.Debug(Color::red(), Color::blue());
    // No count is passed to Debug, and its default gives 20 lines running from the start point to
    // the end point.
    ASSERT_EQ(lines.size(), 20u);
    ExpectNear(lines.front().from, jump.startPoint);
    ExpectNear(lines.back().to, jump.endPoint);
    EXPECT_EQ(lines.back().color, Color::blue());
}

}  // namespace
