/*
 * Checks the geometry helpers of Vimmet::Utils and the canvas mapping of
 * CanvasPositioningExtensions against values worked by hand. The camera tests share one default
 * camera at the origin looking along +z and take their expected edges from kHalfWidth10 and
 * kHalfHeight10, which hold only for the default view angle and screen size. Points at other
 * depths scale those constants in proportion. Where a helper has no answer, such as a parallel ray
 * or an empty path, the tests expect a zero vector.
 */
#include <vector>

#include "core/extensions/canvas_positioning_extensions.h"
#include "core/extensions/vimmet_utils.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/random/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/core/view_geometry.h"
#include "tests/kit/world_test.h"

using engine::Plane;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;
using Vimmet::CanvasPositioningExtensions;
using Vimmet::Utils;

using namespace coretest;

namespace {

class VimmetGeometryTest : public testkit::WorldTest {
protected:
    // Spawned anew for each test, so a test may move, turn or tag it without affecting the others.
    engine::Camera* camera = Spawn<engine::Camera>("Cam");
};

TEST_F(VimmetGeometryTest, SegmentsIn2D) {
    // The segments cross at (1, 0), inside both.
    EXPECT_TRUE(Utils::DoSegmentsIntersect2D({0, 0}, {2, 0}, {1, -1}, {1, 1}));
    EXPECT_FALSE(Utils::DoSegmentsIntersect2D({0, 0}, {1, 0}, {1, 0}, {2, 0}));  // parallel
    EXPECT_TRUE(Utils::DoSegmentsIntersect2D({0, 0}, {1, 0}, {1, 0}, {1, 5}));   // ends meet
    // The lines meet at (2, 0), but that is beyond the first segment's end at x = 1.
    EXPECT_FALSE(Utils::DoSegmentsIntersect2D({0, 0}, {1, 0}, {2, -1}, {2, 1}));

    // The foot is clamped to the end (1, 0): 2 squared is 4. In the next case it is clamped to the
    // start: 1 + 1 = 2.
    EXPECT_FLOAT_EQ(Utils::SqrDistanceToSegment2D({3, 0}, {0, 0}, {1, 0}), 4.0f);  // past the end
    EXPECT_FLOAT_EQ(Utils::SqrDistanceToSegment2D({-1, 1}, {0, 0}, {1, 0}),
                    2.0f);  // before the start
    EXPECT_FLOAT_EQ(Utils::SqrDistanceToSegment2D({0.5f, 3}, {0, 0}, {1, 0}), 9.0f);
    // A segment of no length has no direction to project on; the distance to its single point is
    // used, 1 + 1.
    EXPECT_FLOAT_EQ(Utils::SqrDistanceToSegment2D({1, 1}, {2, 2}, {2, 2}), 2.0f);  // a point

    // Crossing segments are at distance 0, although none of their ends is near the other segment.
    EXPECT_FLOAT_EQ(Utils::SqrDistanceBetweenTwoSegments2D({0, 0}, {2, 2}, {0, 2}, {2, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Utils::SqrDistanceBetweenTwoSegments2D({0, 0}, {1, 0}, {0, 2}, {1, 2}), 4.0f);
    // Nearest from an end of the second to the first: (3, 1) to (2, 0) is 1 + 1.
    EXPECT_FLOAT_EQ(Utils::SqrDistanceBetweenTwoSegments2D({0, 0}, {2, 0}, {3, 1}, {5, 3}), 2.0f);
}

TEST_F(VimmetGeometryTest, TrianglesAndRays) {
    EXPECT_FLOAT_EQ(Utils::AreaOfTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.5f);
    EXPECT_NEAR(Utils::AreaOfTriangle({0, 0, 0}, {4, 0, 0}, {0, 0, 3}), 6.0f, 1e-5f);

    // The whole triangle (0,0)-(1,0)-(0,1) is x, y >= 0 with x + y <= 1.
    engine::Random::InitState(7);
    // The seed makes the 200 draws repeatable; the small slack on the edges allows for float
    // rounding.
    for (int i = 0; i < 200; ++i) {
        Vector3 p = Utils::RandomPointInTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        ASSERT_TRUE(p.x >= -1e-6f && p.y >= -1e-6f && p.x + p.y <= 1 + 1e-5f && p.z == 0)
            << p.ToString();
    }

    Ray alongX({0, 1, 0}, {1, 0, 0});
    // The ray counts as an endless line: the foot is (-5, 1, 0), behind the origin, leaving
    // offsets of 3 in y and 4 in z.
    EXPECT_FLOAT_EQ(Utils::SqrDistanceToRay(alongX, {-5, 4, 4}), 9 + 16);  // behind counts too
    EXPECT_TRUE(Near(Utils::GetClosestPointOnRay(alongX, {3, 7, 2}), {3, 1, 0}));
    EXPECT_TRUE(Near(Utils::GetClosestPointOnRay(alongX, {-3, 7, 2}), {-3, 1, 0}));
    // A foot exactly at the origin is the origin, not "no hit".
    EXPECT_TRUE(Near(Utils::GetClosestPointOnRay(alongX, {0, 7, 2}), {0, 1, 0}));
}

TEST_F(VimmetGeometryTest, PlaneHitsBehindTheOriginOnlyWhenAllowed) {
    // The plane holds the points where normal . p + distance = 0, so a distance of -2 puts it at y
    // = 2.
    Plane floor(Vector3::up(), -2.0f);  // y = 2
    Ray up({1, 5, 1}, {0, 1, 0});
    // From y = 5 going up, the plane is met at -3 along the ray. That is accepted by default and
    // refused with false, which gives the zero vector.
    EXPECT_TRUE(Near(Utils::GetPlaneAndRayIntersectionPoint(floor, up), {1, 2, 1}));
    EXPECT_TRUE(Near(Utils::GetPlaneAndRayIntersectionPoint(floor, up, false), {}));
    EXPECT_TRUE(
        Near(Utils::GetPlaneAndRayIntersectionPoint(floor, Ray({1, 5, 1}, {0, -1, 0}), false),
             {1, 2, 1}));
    // A ray parallel to the plane never meets it and also gives the zero vector.
    EXPECT_TRUE(Near(Utils::GetPlaneAndRayIntersectionPoint(floor, Ray({1, 5, 1}, {1, 0, 0})), {}));
}

TEST_F(VimmetGeometryTest, ClosestPointOnPath) {
    std::vector<Vector3> path = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    EXPECT_TRUE(
        Near(Utils::FindClosestPointOnPath({1, 1, 0}, std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}}),
             {1, 0, 0}));
    // The second segment wins: (2, 0, 1) is 1 away, while the best point of the first, (2, 0, 0),
    // is sqrt(2) away.
    EXPECT_TRUE(Near(Utils::FindClosestPointOnPath({3, 0, 1}, path), {2, 0, 1}));
    EXPECT_TRUE(Near(Utils::FindClosestPointOnPath({3, 0, -1}, path), {2, 0, 0}));  // the corner
    EXPECT_TRUE(Near(Utils::FindClosestPointOnPath({1, 1, 1}, std::vector<Vector3>{}), {}));

    // The same path given as transforms must give the same answer, read from their positions.
    std::vector<engine::Transform*> transforms;
    for (const Vector3& p : path) {
        transforms.push_back(engine::SceneObject::Create("P")->transform());
        transforms.back()->SetPosition(p);
    }
    EXPECT_TRUE(Near(Utils::FindClosestPointOnPath({3, 0, 1}, transforms), {2, 0, 1}));
}

TEST_F(VimmetGeometryTest, VisibilityByFrustumAndByScreenArea) {
    struct Case {
        Vector3 p;
        bool visible;
        const char* what;
    } cases[] = {
        {{0, 0, 10}, true, "ahead"},
        {{kHalfWidth10 - 0.05f, 0, 10}, true, "just inside the right edge"},
        {{kHalfWidth10 + 0.05f, 0, 10}, false, "just outside the right edge"},
        {{0, kHalfHeight10 + 0.05f, 10}, false, "above"},
        {{0, 0, 0.1f}, false, "before the near plane at 0.3"},
        {{0, 0, 1001}, false, "beyond the far plane at 1000"},
        {{0, 0, -10}, false, "behind"},
    };
    // The limits are probed 0.05 to either side of the edge, which is nearly five pixels at depth
    // 10, so rounding can't decide the result.
    for (const Case& c : cases)
        EXPECT_EQ(Utils::IsVisibleByCamera(c.p, camera), c.visible) << c.what;

    // Viewport x of a point at depth 10: 0.5 + x / (2 x half width).
    EXPECT_TRUE(Utils::IsPosVisible({kHalfWidth10 * 0.98f, 0, 10}, {1, 1}, camera));  // 0.99
    // An area of 0.5 is centred on the screen and spans 0.25 to 0.75 of the viewport: 0.99 and 0.8
    // fall outside, 0.7 inside.
    EXPECT_FALSE(Utils::IsPosVisible({kHalfWidth10 * 0.98f, 0, 10}, {0.5f, 0.5f}, camera));
    EXPECT_TRUE(Utils::IsPosVisible({kHalfWidth10 * 0.4f, 0, 10}, {0.5f, 0.5f}, camera));   // 0.7
    EXPECT_FALSE(Utils::IsPosVisible({kHalfWidth10 * 0.6f, 0, 10}, {0.5f, 0.5f}, camera));  // 0.8
    // The point lies on the camera's axis, so it projects to the centre of the viewport even from
    // behind.
    EXPECT_TRUE(Utils::IsPosVisible({0, 0, -10}, {1, 1}, camera));  // depth is not tested
}

TEST_F(VimmetGeometryTest, ScreenEdgePositions) {
    // Only x changes: the point moves sideways to the edge and keeps its height and depth.
    EXPECT_TRUE(Near(Utils::ScreenLeftPosition(camera, Vector3{3, 1, 10}), {-kHalfWidth10, 1, 10}));
    // Beyond the edge the ray runs away from it, and the hit behind its origin is taken.
    EXPECT_TRUE(
        Near(Utils::ScreenLeftPosition(camera, Vector3{-30, 1, 10}), {-kHalfWidth10, 1, 10}));
    // At depth 5 the view is half as wide as at depth 10, hence half the constant.
    EXPECT_TRUE(
        Near(Utils::ScreenRightPosition(camera, Vector3{3, 1, 5}), {kHalfWidth10 / 2, 1, 5}));
    EXPECT_TRUE(Near(Utils::ScreenTopPosition(camera, {2, 0, 10}), {2, kHalfHeight10, 10}));
    // Starting above the top edge (9 against about 5.77) makes no difference; the result is still
    // the bottom edge.
    EXPECT_TRUE(Near(Utils::ScreenBottomPosition(camera, {2, 9, 10}), {2, -kHalfHeight10, 10}));

    // Turned to look along +x from (0, 0, 5): the view's right is -z, the left edge at depth 10
    // lies kHalfWidth10 toward +z.
    camera->transform()->SetPosition({0, 0, 5});
    camera->transform()->SetEulerAngles({0, 90, 0});
    auto* marker = engine::SceneObject::Create("Marker")->transform();
    // Ten units ahead of the turned camera, so the constants for depth 10 still apply. The
    // transform overload is used here.
    marker->SetPosition({10, 2, 5});
    EXPECT_TRUE(Near(Utils::ScreenLeftPosition(camera, marker), {10, 2, 5 + kHalfWidth10}));
    EXPECT_TRUE(Near(Utils::ScreenRightPosition(camera, marker), {10, 2, 5 - kHalfWidth10}));
}

TEST_F(VimmetGeometryTest, TriangleWeightsAndNormalsOfAMesh) {
    // Two triangles of a unit square on the floor (0.5 each) and a 2 x 2 right triangle
    // standing up (2).
    struct Mesh {
        // Stands in for a mesh: the helper needs only vertices(), normals() and triangles().
        // Vertex 0 is shared by a floor triangle and the standing one but keeps its upward normal.
        std::vector<Vector3> v = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 2, 0}, {2, 0, 0}};
        std::vector<Vector3> n = {{0, 1, 0}, {0, 1, 0},  {0, 1, 0},
                                  {0, 1, 0}, {0, 0, -1}, {0, 0, -1}};
        std::vector<int> t = {0, 2, 1, 0, 3, 2, 0, 4, 5};
        const std::vector<Vector3>& vertices() const { return v; }
        const std::vector<Vector3>& normals() const { return n; }
        const std::vector<int>& triangles() const { return t; }
    } mesh;
    std::vector<float> weights;
    std::vector<Vector3> normals;
    float surfArea = 0;
    // The weights are plain areas, not shares of the total: 0.5, 0.5 and 2, which add up to the
    // surface of 3.
    Utils::EvaluateTriangleSurfsAndNormals(&mesh, weights, normals, surfArea);
    ASSERT_EQ(weights.size(), 3u);
    EXPECT_NEAR(weights[0], 0.5f, 1e-5f);
    EXPECT_NEAR(weights[2], 2.0f, 1e-5f);
    EXPECT_NEAR(surfArea, 3.0f, 1e-5f);
    // The three corner normals are summed and multiplied by 0.3333, so three equal unit normals
    // give 0.9999. The result is not normalized again.
    EXPECT_TRUE(Near(normals[1], {0, 0.9999f, 0}, 1e-6f));
    // Mixed normals average: (0,1,0) + 2 x (0,0,-1), times 0.3333.
    EXPECT_TRUE(Near(normals[2], {0, 0.3333f, -0.6666f}, 1e-6f));
}

TEST_F(VimmetGeometryTest, RayAgainstLineProjection) {
    // The ray along +z from the origin holds the vertical plane x = 0.
    Ray ray({0, 0, 0}, {0, 0, 1});
    // The result's origin is a point on the line and its direction that of the segment. A crossing
    // outside the segment falls back to the nearer end, x = -2 or x = 1 here; with fewer than two
    // points there is no direction.
    struct Case {
        std::vector<Vector3> line;
        Vector3 origin, direction;
        const char* what;
    } cases[] = {
        {{{-1, 0, 5}, {1, 0, 5}}, {0, 0, 5}, {1, 0, 0}, "a segment crosses"},
        {{{-3, 0, 5}, {-2, 0, 5}}, {-2, 0, 5}, {1, 0, 0}, "the line would cross past its end"},
        {{{1, 0, 5}, {2, 0, 5}}, {1, 0, 5}, {1, 0, 0}, "the line would cross before its start"},
        {{{7, 3, 2}}, {7, 3, 2}, {}, "a single point"},
        {{}, {}, {}, "no points"},
    };
    for (const Case& c : cases) {
        Ray r = Utils::EvaluateRayAgainstLineProjection(ray, c.line);
        EXPECT_TRUE(Near(r.origin(), c.origin)) << c.what;
        EXPECT_TRUE(Near(r.direction(), c.direction)) << c.what;
    }
    // A vertical ray holds no single plane: the line's point nearest its origin, no direction.
    Ray down({0, 0, 0}, {0, -1, 0});
    // The nearest point to the ray's origin lies inside the segment, at x = 0, rather than at one
    // of its ends.
    Ray r =
        Utils::EvaluateRayAgainstLineProjection(down, std::vector<Vector3>{{-1, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(Near(r.origin(), {0, 1, 0}));
    EXPECT_TRUE(Near(r.direction(), {}));
}

TEST_F(VimmetGeometryTest, CanvasPositionsFromTheCentre) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    // The canvas gets the same size as the default screen, so one canvas unit matches one pixel in
    // the numbers below.
    static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta({1920, 1080});
    auto* canvas = object->AddComponent<engine::Canvas>();
    using C = CanvasPositioningExtensions;
    EXPECT_TRUE(Near(C::ViewportToCanvasPosition(canvas, {0.5f, 0.5f, 0}), {0, 0, 0}));
    // Positions count from the centre: (1 - 0.5) x 1920 = 960 and (1 - 0.5) x 1080 = 540. The z of
    // 7 is dropped.
    EXPECT_TRUE(Near(C::ViewportToCanvasPosition(canvas, {1, 1, 7}), {960, 540, 0}));
    EXPECT_TRUE(Near(C::ViewportToCanvasPosition(canvas, {0, 0.25f, 0}), {-960, -270, 0}));
    // Screen x 480 is a quarter of the width: (0.25 - 0.5) x 1920 = -480.
    EXPECT_TRUE(Near(C::ScreenToCanvasPosition(canvas, {480, 1080, 0}), {-480, 540, 0}));
    // The right edge of the view at depth 10 is the canvas's right edge.
    EXPECT_TRUE(
        Near(C::WorldToCanvasPosition(canvas, {kHalfWidth10, 0, 10}, camera), {960, 0, 0}, 0.05f));
    // The call below passes no camera and relies on the one tagged MainCamera, so the tag has to
    // be set first.
    camera->sceneObject()->SetTag("MainCamera");
    EXPECT_TRUE(
        Near(C::WorldToCanvasPosition(canvas, {0, -kHalfHeight10, 10}), {0, -540, 0}, 0.05f));
}

}  // namespace
