/*
 * Evaluates a spline of joined cubic segments through its object's transform and checks points,
 * directions, looping and the names content uses. The fixture's seven points make two segments,
 * since neighbours share a joint.
 */
#include "engine/curves/bezier_spline.h"

#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class BezierSplineTest : public testkit::WorldTest {
protected:
    // Two straight segments along x, from 0 to 6, under a moved and scaled object.
    void SetUp() override {
        spline = Spawn<BezierSpline>("Spline");
        spline->SetControlPoints(
            {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
        spline->transform()->SetPosition({10, 0, 0});
        spline->transform()->SetLocalScale({2, 2, 2});
    }
    BezierSpline* spline = nullptr;
};

TEST_F(BezierSplineTest, ParameterIsSpreadEvenlyOverSegmentsInWorldSpace) {
    // With two segments, t 0.25 is the middle of the first: local x 1.5, doubled by the scale and
    // moved by 10, gives 13. Values outside 0 to 1 stop at the ends, so 5 gives 22 and -2 gives
    // 10.
    struct Case {
        float t;
        float x;
    } cases[] = {{0, 10}, {0.5f, 16}, {1, 22}, {5, 22}, {-2, 10}, {0.25f, 13}};
    for (auto c : cases) EXPECT_TRUE(spline->GetPoint(c.t) == Vector3(c.x, 0, 0)) << "t=" << c.t;
    EXPECT_TRUE(spline->GetDirection(0.3f) == Vector3(1, 0, 0));
    EXPECT_EQ(spline->SegmentCount(), 2);
}

TEST_F(BezierSplineTest, DegenerateTangentIsZero) {
    // Coinciding points have no tangent to normalise; the answer must be zero, not NaN.
    spline->SetControlPoints({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_TRUE(spline->GetDirection(0.5f) == Vector3::zero());
}

TEST_F(BezierSplineTest, LoopKeepsBothEndsOnOneJoint) {
    spline->SetLoop(true);
    EXPECT_TRUE(spline->GetControlPoint(6) == Vector3(0, 0, 0));
    // Writing either end of a loop moves both.
    spline->SetControlPoint(6, {0, 1, 0});
    EXPECT_TRUE(spline->GetControlPoint(0) == Vector3(0, 1, 0));
}

TEST(BezierSplineContentTest, ControlPointsAreContentFields) {
    EXPECT_NE(TypeOf<BezierSpline>().FindField("points"), nullptr);
    EXPECT_NE(TypeOf<BezierSpline>().FindField("loop"), nullptr);
    EXPECT_EQ(TypeOf<BezierSpline>().fullName, "Engine.Curves.BezierSpline");
}

}  // namespace
