/*
 * Checks the chain of cubic segments in WayPath and the PathFollowerController that moves a
 * transform along it. Control points run joint, handle, handle, joint, so neighbouring segments
 * share a joint and points 0, 3 and 6 are the joints of a path of two segments. Moving a joint or
 * handle can move others, which makes the order of edits matter. The follower tests reuse that
 * straight path from x = 0 to 6 with a duration of 1 s, so elapsed seconds equal progress and
 * positions are easy to work out.
 */
#include "core/geometry/way_path.h"

#include <gmock/gmock.h>

#include "core/geometry/path_follower_controller.h"
#include "tests/core/core_test.h"

using namespace Tamblin::Paths;
using engine::Vector3;

namespace {

class WayPathTest : public coretest::CoreTest {
protected:
    void SetUp() override { path = Spawn<WayPath>("Path"); }
    // Two straight segments along x: joints at 0, 3 and 6.
    void TwoSegments() {
        // Grows the default path from 4 to 7 control points; the new segment shares the joint at
        // index 3.
        path->AddSegment();
        // Joints first: moving a joint carries its handles.
        for (int i : {0, 3, 6, 1, 2, 4, 5}) path->SetControlPoint(i, {static_cast<float>(i), 0, 0});
    }
    WayPath* path = nullptr;
};

TEST_F(WayPathTest, PointsAlongTheChain) {
    TwoSegments();
    path->transform()->SetPosition({0, 5, 0});
    struct Case {
        // t spans the whole chain and is clamped to 0 to 1: 0.5 is the shared joint at x = 3, and
        // 0.25 the middle of the first segment at 1.5. The y of 5 comes from the object's
        // position.
        float t;
        Vector3 expected;
    } cases[] = {
        {1, {6, 5, 0}}, {5, {6, 5, 0}}, {-2, {0, 5, 0}}, {0.5f, {3, 5, 0}}, {0.25f, {1.5f, 5, 0}}};
    for (auto& c : cases) EXPECT_TRUE(path->GetPoint(c.t) == c.expected) << "t=" << c.t;
    // The velocity is the segment's derivative, scaled but not moved by the object.
    path->transform()->SetLocalScale({2, 2, 2});
    // Each segment advances 3 over its own 0 to 1, and the scale of 2 makes that 6. The number of
    // segments does not enter.
    EXPECT_TRUE(path->GetVelocity(0.25f) == Vector3(6, 0, 0));
    EXPECT_TRUE(path->GetDirection(0.25f) == Vector3(1, 0, 0));
}

TEST_F(WayPathTest, LengthIsThePolylineOfTheSamples) {
    path->SetControlPoint(1, {1, 4, 0});  // bends the default path; the ends stay at x 1 and 7
    // The argument is the number of pieces: 0 gives no length, 1 gives the straight chord from x =
    // 1 to 7, and more follow the bend.
    EXPECT_EQ(path->GetLength(0), 0);
    EXPECT_FLOAT_EQ(path->GetLength(1), 6);
    EXPECT_GT(path->GetLength(20), 6.5f);
}

TEST_F(WayPathTest, MovingAJointCarriesItsHandles) {
    TwoSegments();
    // The joint moves up by 2 and both neighbouring handles move by the same offset.
    path->SetControlPoint(3, {3, 2, 0});
    EXPECT_TRUE(path->GetControlPoint(2) == Vector3(2, 2, 0));
    EXPECT_TRUE(path->GetControlPoint(4) == Vector3(4, 2, 0));

    path->SetIsLoop(true);
    EXPECT_TRUE(path->GetControlPoint(6) ==
                Vector3(0, 0, 0));  // the last joint snapped onto the first
    // In a loop the first and last joints move as one, and the handles on both sides of the seam,
    // 5 and 1, go with them.
    path->SetControlPoint(0, {0, 1, 0});
    EXPECT_TRUE(path->GetControlPoint(6) == Vector3(0, 1, 0));
    EXPECT_TRUE(path->GetControlPoint(5) == Vector3(5, 1, 0));
    EXPECT_TRUE(path->GetControlPoint(1) == Vector3(1, 1, 0));
}

TEST_F(WayPathTest, ModesEnforceTheOppositeHandle) {
    TwoSegments();
    path->SetControlPointMode(3, PathControlPointMode::Mirrored);
    // The handle's offset from the joint at (3, 0, 0) is (-1, 1, 0); mirrored it is (1, -1, 0),
    // which puts point 4 at (4, -1, 0).
    path->SetControlPoint(2, {2, 1, 0});
    EXPECT_TRUE(path->GetControlPoint(4) == Vector3(4, -1, 0));

    path->SetControlPoint(5, {5, 0, 0});
    path->SetControlPointMode(3, PathControlPointMode::Aligned);
    path->SetControlPoint(4, {3, 0, 2});  // edited side wins; the other keeps its length
    // Handle 2 was sqrt(2) from the joint and keeps that length; only its direction turns, to
    // point away from the edited handle.
    EXPECT_TRUE(path->GetControlPoint(2) == Vector3(3, 0, -1.41421354f));
    // A mode belongs to a joint and its handles, so the one set through index 3 is read back
    // through index 4.
    EXPECT_EQ(path->GetControlPointMode(4), PathControlPointMode::Aligned);

    // The ends of an open path are never enforced.
    path->SetControlPointMode(0, PathControlPointMode::Mirrored);
    path->SetControlPoint(1, {1, 3, 0});
    EXPECT_TRUE(path->GetControlPoint(0) == Vector3(0, 0, 0));
}

TEST_F(WayPathTest, SegmentsAreAddedAlongXAndTheLastIsKept) {
    // The default path ends at x = 7, and each new point goes one unit further.
    path->AddSegment();
    EXPECT_THAT(std::vector<Vector3>(
                    {path->GetControlPoint(4), path->GetControlPoint(5), path->GetControlPoint(6)}),
                ::testing::ElementsAre(Vector3(8, 0, 0), Vector3(9, 0, 0), Vector3(10, 0, 0)));
    EXPECT_EQ(path->SegmentCount(), 2);
    path->RemoveSegment();
    // The second removal finds a single segment and leaves it, so the path keeps its 4 points.
    path->RemoveSegment();
    EXPECT_EQ(path->ControlPointCount(), 4);
    EXPECT_TRUE(path->GetControlPoint(3) == Vector3(7, 0, 0));
}

// Counts the ends it reaches.
class CountingFollower : public PathFollowerController {
public:
    // Overrides the follower's end notification; the tests read the count to see when and how
    // often it fires.
    void OnPathEnd() override { ++ends; }
    int ends = 0;
};

class PathFollowerTest : public WayPathTest {
protected:
    void SetUp() override {
        // The base creates the path, which must exist before it is shaped and handed to the
        // follower.
        WayPathTest::SetUp();
        TwoSegments();
        follower = Spawn<CountingFollower>("Follower");
        follower->path = path;
        follower->pathFollower = follower->transform();
        follower->duration = 1;
    }
    // Frames of a quarter second: a quarter of the path each.
    void Quarters(int n) { Frames(n, 0.25f); }
    CountingFollower* follower = nullptr;
};

TEST_F(PathFollowerTest, LoopDropsTheOvershootAndEndsOncePerLap) {
    follower->mode = PathFollowMode::Loop;
    follower->progress = 0.9f;
    Quarters(1);
    // 0.9 + 0.25 = 1.15 goes back to 0, not to 0.15.
    EXPECT_EQ(follower->progress, 0);
    EXPECT_EQ(follower->ends, 1);
    EXPECT_TRUE(follower->transform()->position() == Vector3(0, 0, 0));
    // Four quarters bring progress to exactly 1, which does not yet count as an end; the lap is
    // finished by the next step beyond it.
    Quarters(4);
    EXPECT_EQ(follower->ends, 1);
    Quarters(1);
    EXPECT_EQ(follower->ends, 2);
}

TEST_F(PathFollowerTest, PingPongTurnsAtBothEnds) {
    follower->mode = PathFollowMode::PingPong;
    follower->progress = 0.9f;
    Quarters(1);
    // At the far end 1.15 is cut to 1 and the direction flips.
    EXPECT_EQ(follower->progress, 1);
    EXPECT_FALSE(follower->isMovingForward);
    EXPECT_EQ(follower->ends, 1);

    follower->progress = 0.1f;
    Frames(1, 0.12f);
    // At the near end the overshoot is reflected: 0.1 - 0.12 = -0.02 becomes 0.02, moving forward
    // again.
    EXPECT_NEAR(follower->progress, 0.02f, 1e-5f);
    EXPECT_TRUE(follower->isMovingForward);
    EXPECT_EQ(follower->ends, 2);
}

TEST_F(PathFollowerTest, OnceStaysAtTheEndAndKeepsReportingIt) {
    follower->progress = 0.9f;
    Quarters(3);
    EXPECT_EQ(follower->progress, 1);
    // The first frame reaches the end, and each later one tries to pass it and reports again,
    // until following is switched off.
    EXPECT_EQ(follower->ends, 3);
    EXPECT_TRUE(follower->transform()->position() == Vector3(6, 0, 0));
    follower->doFollowPath = false;
    Quarters(2);
    EXPECT_EQ(follower->ends, 3);
}

TEST_F(PathFollowerTest, SetProgressReportsOnlyTheEndAhead) {
    follower->doFollowPath = false;
    // The follower is moving forward, so only progress 1 is the end ahead. The position is updated
    // at once, without running a frame.
    follower->SetProgress(0);
    EXPECT_EQ(follower->ends, 0);
    follower->SetProgress(1);
    EXPECT_EQ(follower->ends, 1);
    EXPECT_TRUE(follower->transform()->position() == Vector3(6, 0, 0));
}

TEST_F(PathFollowerTest, RotatesToFaceAlongTheWayItMoves) {
    follower->rotateToPath = true;
    follower->progress = 0.25f;
    Quarters(1);
    EXPECT_TRUE(follower->transform()->forward() == Vector3(1, 0, 0));
    follower->mode = PathFollowMode::PingPong;
    // Moving backward turns the facing against the path's direction, from +x to -x.
    follower->isMovingForward = false;
    Quarters(1);
    EXPECT_TRUE(follower->transform()->forward() == Vector3(-1, 0, 0));
}

}  // namespace
