#include <stdexcept>

#include "core/geometry/bezier_line.h"
#include "core/geometry/line.h"
#include "core/geometry/tamblin_bezier.h"
#include "engine/scene/transform.h"
#include "tests/core/view_geometry.h"
#include "tests/kit/world_test.h"

using engine::Quaternion;
using engine::Vector3;
using Tamblin::Bezier;
using Tamblin::BezierLine;
using Tamblin::BezierPoint;
using Tamblin::BezierPointSimplified;
using Tamblin::Line;

using namespace coretest;

namespace {

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Angle(a, b);
}

TEST(BezierTest, SamplesEachSegmentByQualityWithTheControlPositionsKept) {
    // One arch: handles straight up from both ends. At m = 0.5 the lerps give
    // a = (0, .5), b = (.5, 1), c = (1, .5), then (.25, .75) and (.75, .75), then (.5, .75).
    std::vector<BezierPoint> points = {
        BezierPoint({0, 0, 0}, {0, 0, 0}, {0, 1, 0}),
        BezierPoint({1, 0, 0}, {1, 1, 0}, {1, 0, 0}),
    };
    std::vector<Vector3> out;
    Bezier::GenerateLinePoints(points, 10, out);
    ASSERT_EQ(out.size(), 11u);
    EXPECT_TRUE(Near(out[0], {0, 0, 0}));
    EXPECT_TRUE(Near(out[10], {1, 0, 0}));
    EXPECT_TRUE(Near(out[5], {0.5f, 0.75f, 0}, 1e-5f));
    // m = 0.1: (1-m)^3 p0 + 3(1-m)^2 m p1 + 3(1-m) m^2 p2 + m^3 p3 = (0.028, 0.27, 0).
    EXPECT_TRUE(Near(out[1], {0.028f, 0.27f, 0}, 1e-5f));

    // The right length is reused in place, another length replaced.
    const Vector3* storage = out.data();
    Bezier::GenerateLinePoints(points, 10, out);
    EXPECT_EQ(out.data(), storage);
    std::vector<Vector3> wrongLength(3);
    Bezier::GenerateLinePoints(points, 10, wrongLength);
    EXPECT_EQ(wrongLength.size(), 11u);

    // Three points at quality 4: 9 samples, the middle control point at index 4.
    points.push_back(BezierPoint({2, 0, 0}, {2, -1, 0}, {2, 0, 0}));
    Bezier::GenerateLinePoints(points, 4, out);
    ASSERT_EQ(out.size(), 9u);
    EXPECT_TRUE(Near(out[4], {1, 0, 0}));
    EXPECT_TRUE(Near(out[8], {2, 0, 0}));
}

TEST(BezierTest, OneControlPointGivesItsPositionAndNoneIsRefused) {
    std::vector<Vector3> out;
    Bezier::GenerateLinePoints({BezierPoint({1, 2, 3}, {}, {})}, 10, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(Near(out[0], {1, 2, 3}));
    EXPECT_THROW(Bezier::GenerateLinePoints({}, 10, out), std::invalid_argument);
    EXPECT_THROW(Bezier::GenerateLinePoints({BezierPoint(), BezierPoint()}, -1, out),
                 std::invalid_argument);
}

TEST(BezierLineTest, WayPointsAreWalkedByArcLengthNotByCurveParameter) {
    // Both way points face +z, 10 apart: handles at 0.4 x 10 = 4 from each end, so the curve
    // runs straight along z with z(m) = 12 m (1-m)^2 + 18 m^2 (1-m) + 10 m^3. At m = 0.25 that is
    // 2.6875, but a quarter of the length is z = 2.5.
    BezierLine line({BezierPointSimplified({0, 0, 0}, Quaternion::identity()),
                     BezierPointSimplified({0, 0, 10}, Quaternion::identity())},
                    10);
    EXPECT_TRUE(Near(line.BezierPoints[0].LeftTangent, {0, 0, -1}));
    EXPECT_TRUE(Near(line.BezierPoints[0].RightTangent, {0, 0, 4}));
    EXPECT_TRUE(Near(line.BezierPoints[1].LeftTangent, {0, 0, 6}));
    EXPECT_TRUE(Near(line.BezierPoints[1].RightTangent, {0, 0, 11}));
    EXPECT_NEAR(line.TotalDistance, 10.0f, 1e-4f);

    EXPECT_TRUE(Near(line.GetPoint(0), {0, 0, 0}));
    EXPECT_TRUE(Near(line.GetPoint(1), {0, 0, 10}));
    EXPECT_TRUE(Near(line.GetPoint(0.25f), {0, 0, 2.5f}));
    EXPECT_TRUE(Near(line.GetPoint(-3), {0, 0, 0}));  // clamped
    EXPECT_TRUE(Near(line.GetPoint(3), {0, 0, 10}));
    EXPECT_LT(AngleBetween(line.GetRotation(0.6f), Quaternion::identity()), 0.01f);
}

TEST(BezierLineTest, TurningWayPointsFaceAlongTheCurve) {
    // From the origin facing +x to (10, 0, 10) facing +z: the path leaves along +x, arrives
    // along +z, and the facing follows.
    BezierLine line({BezierPointSimplified({0, 0, 0}, Quaternion::Euler(0, 90, 0)),
                     BezierPointSimplified({10, 0, 10}, Quaternion::identity())},
                    50);
    EXPECT_TRUE(Near(line.GetPoint(1), {10, 0, 10}));
    EXPECT_LT(AngleBetween(line.GetRotation(0), Quaternion::Euler(0, 90, 0)), 3.0f);
    EXPECT_LT(AngleBetween(line.GetRotation(1), Quaternion::identity()), 3.0f);
    EXPECT_NEAR(AngleBetween(line.GetRotation(0.5f), Quaternion::Euler(0, 45, 0)), 0.0f, 3.0f);
}

TEST(BezierLineTest, DegenerateLinesStayFinite) {
    // Every sample at one place: each segment has zero length, so the start sample is kept.
    BezierPoint still({1, 2, 3}, {1, 2, 3}, {1, 2, 3});
    BezierLine flat(std::vector<BezierPoint>{still, still}, 4);
    EXPECT_FLOAT_EQ(flat.TotalDistance, 0.0f);
    EXPECT_TRUE(Near(flat.GetPoint(0.5f), {1, 2, 3}));

    // A single sample has no segment at all.
    BezierLine single(std::vector<BezierPoint>{still}, 4);
    EXPECT_TRUE(Near(single.GetPoint(0.5f), Vector3::zero()));
    EXPECT_TRUE(single.GetRotation(0.5f) == Quaternion::identity());
}

class LineTest : public testkit::WorldTest {
protected:
    // (0,0,0) -> (1,0,0) -> (1,2,0): lengths 1 and 2.
    Line elbow{std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}};
};

TEST_F(LineTest, PointsByDistanceAreClampedToTheEnds) {
    EXPECT_FLOAT_EQ(elbow.Length(), 3.0f);
    struct Case {
        float distance;
        Vector3 point;
    } cases[] = {{-1, {0, 0, 0}}, {0, {0, 0, 0}}, {0.5f, {0.5f, 0, 0}}, {1, {1, 0, 0}},
                 {2, {1, 1, 0}},  {3, {1, 2, 0}}, {5, {1, 2, 0}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(elbow.GetPoint(c.distance), c.point)) << c.distance;
}

TEST_F(LineTest, SegmentFacingFallsBackToTheLastSegmentOutsideTheLine) {
    EXPECT_TRUE(elbow.GetRotation(0) == Quaternion::LookRotation({1, 0, 0}));
    EXPECT_TRUE(elbow.GetRotation(1.5f) == Quaternion::LookRotation({0, 1, 0}));
    // No segment holds a negative distance, nor the very end.
    EXPECT_TRUE(elbow.GetRotation(-1) == Quaternion::LookRotation({0, 1, 0}));
    EXPECT_TRUE(elbow.GetRotation(3) == Quaternion::LookRotation({0, 1, 0}));
}

TEST_F(LineTest, PointRotationsBlendFastNearThePointsAndSlowInTheMiddle) {
    auto* a = engine::SceneObject::Create("A")->transform();
    auto* b = engine::SceneObject::Create("B")->transform();
    b->SetPosition({2, 0, 0});
    b->SetRotation(Quaternion::Euler(0, 90, 0));
    Line line(std::vector<engine::Transform*>{a, b});
    using Mode = Line::RotationCalculationMode;

    // Eased fraction 3u^5 - 7.5u^4 + 9u^3 - 6u^2 + 2.5u: 0.5 at u = 0.5, 0.3642578 at u = 0.25,
    // so a quarter of the way the turn is 90 x 0.3642578 = 32.78 degrees, not 22.5.
    EXPECT_NEAR(AngleBetween(line.GetRotation(1, Mode::LinePointRotations), a->rotation()), 45.0f,
                0.05f);
    EXPECT_NEAR(AngleBetween(line.GetRotation(0.5f, Mode::LinePointRotations), a->rotation()),
                32.78f, 0.05f);
    EXPECT_TRUE(line.GetRotation(2, Mode::LinePointRotations) == b->rotation());  // the end
}

TEST_F(LineTest, DistanceFromStartOfTheNearestPointOnTheLine) {
    // From (0.5, 1, 0) every vertex is 1.25 away (squared); the foot (0.5, 0, 0) on the first
    // segment is 1 away, the foot (1, 1, 0) on the second 0.25: 1 + 1 along the line.
    EXPECT_FLOAT_EQ(elbow.GetDistanceFromStart({0.5f, 1, 0}), 2.0f);
    EXPECT_FLOAT_EQ(elbow.GetDistanceFromStart({-5, 0, 0}), 0.0f);  // nearest is the first vertex
    EXPECT_FLOAT_EQ(elbow.GetDistanceFromStart({3, 5, 0}), 3.0f);
    EXPECT_FLOAT_EQ(Line(std::vector<Vector3>{{4, 4, 4}}).GetDistanceFromStart({4, 4, 4}), 0.0f);
}

TEST_F(LineTest, KeepsThePointCountItWasBuiltWith) {
    elbow.SetPositions({{0, 0, 0}, {0, 0, 4}});  // the third point stays where it was
    EXPECT_FLOAT_EQ(elbow.Length(), 4.0f + Vector3::Distance({0, 0, 4}, {1, 2, 0}));
    EXPECT_THROW(elbow.SetPositions({{}, {}, {}, {}}), std::out_of_range);
    EXPECT_THROW(elbow.SetRotations(std::vector<Quaternion>(4)), std::out_of_range);
    EXPECT_THROW(Line(std::vector<Vector3>{}), std::out_of_range);
}

}  // namespace
