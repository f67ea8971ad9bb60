#include "core/geometry/geometry_classes.h"

#include <cmath>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "tests/core/view_geometry.h"
#include "tests/kit/world_test.h"

using engine::Plane;
using engine::Quaternion;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;
using G = Tamblin::GeometryClasses;

using namespace coretest;

namespace {

using Outline = std::vector<Vector2>;

Outline Square(float x, float y, float size) {
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}, {x, y}};
}

class GeometryClassesTest : public testkit::WorldTest {};

TEST_F(GeometryClassesTest, SmoothDampRotationSnapsWhenAlignedAndCapsTheAngleAt179) {
    float velocity = 5.0f;
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(G::SmoothDampRotation(q, q, velocity, 0.3f) == q);
    EXPECT_FLOAT_EQ(velocity, 0.0f);

    // Half a turn apart, one 1/60 s frame, smooth time 0.1: w = 20, x = 1/3,
    // e = 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.716656. From rest the velocity becomes
    // -w^2 dt angle e: -855.21 for the capped 179 degrees (it would be -860.0 for 180). The
    // damped angle (179 + 59.667) e = 171.04 leaves a fraction 0.04446 of the half turn done.
    Frames(1);
    velocity = 0.0f;
    Quaternion target = Quaternion::Euler(0, 180, 0);
    Quaternion turned = G::SmoothDampRotation(Quaternion::identity(), target, velocity, 0.1f);
    EXPECT_NEAR(velocity, -855.21f, 0.2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), turned), 0.04446f * 180.0f, 0.02f);
}

TEST_F(GeometryClassesTest, PlaneAndRayIntersectionOnlyAheadOfTheRay) {
    Plane floor(Vector3::up(), -2.0f);  // y = 2
    EXPECT_TRUE(
        Near(G::GetPlaneAndRayIntersectionPoint(floor, Ray({1, 5, 1}, {0, -1, 0})), {1, 2, 1}));
    EXPECT_TRUE(Near(G::GetPlaneAndRayIntersectionPoint(floor, Ray({1, 5, 1}, {0, 1, 0})), {}));
    EXPECT_TRUE(Near(G::GetPlaneAndRayIntersectionPoint(floor, Ray({1, 5, 1}, {1, 0, 0})), {}));
}

TEST_F(GeometryClassesTest, NumberHelpers) {
    EXPECT_FLOAT_EQ(G::SignedAngle(180), 180);
    EXPECT_FLOAT_EQ(G::SignedAngle(270), -90);
    EXPECT_FLOAT_EQ(G::SignedAngle(-30), -30);
    EXPECT_TRUE(Near(G::SignedAngles({90, 359, 181}), {90, -1, -179}));

    EXPECT_FLOAT_EQ(G::GetNormalizedProgressValue(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(G::GetNormalizedProgressValue(15, 0, 10), 1.5f);
    EXPECT_FLOAT_EQ(G::GetNormalizedProgressValue(15, 0, 10, true), 1.0f);
    EXPECT_FLOAT_EQ(G::GetNormalizedProgressValue(4, 10, 0), 0.6f);
    EXPECT_FALSE(std::isfinite(G::GetNormalizedProgressValue(5, 3, 3)));
}

TEST_F(GeometryClassesTest, BoundsOfOutlines) {
    G::MyBounds empty = G::GetOutlineBounds(Outline{});
    EXPECT_TRUE(std::isinf(empty.min.x) && empty.min.x > 0 && std::isinf(empty.max.y) &&
                empty.max.y < 0);

    G::MyBounds b = G::GetOutlineBounds(Outline{{1, 5}, {-2, 3}, {4, -1}});
    EXPECT_TRUE(b.min == Vector2(-2, -1) && b.max == Vector2(4, 5) && b.center == Vector2(1, 2));
    b.SetMinMax({0, 0}, {2, 2});
    EXPECT_TRUE(b.center == Vector2(1, 2));  // kept
    b.SetMinMaxAndCenter({0, 0}, {2, 2});
    EXPECT_TRUE(b.center == Vector2(1, 1));

    G::MyBounds unit({0, 0}, {1, 1});
    EXPECT_TRUE(G::DoBoundsIntersect(unit, G::MyBounds({1, 1}, {2, 2})));  // touching corners
    EXPECT_FALSE(G::DoBoundsIntersect(unit, G::MyBounds({1.01f, 0}, {2, 1})));
    EXPECT_TRUE(G::IsBoundAInsideBoundB(G::MyBounds({0, 0}, {1, 0.5f}), unit));  // edges shared
    EXPECT_FALSE(G::IsBoundAInsideBoundB(unit, G::MyBounds({0, 0}, {1, 0.5f})));
}

// Each of the four comparisons of the box test decides one side: a box touching on any edge,
// given first or second, intersects; the same box a hair further away does not.
TEST_F(GeometryClassesTest, BoxesTouchingOnAnEdgeIntersectFromEitherSide) {
    const G::MyBounds unit({0, 0}, {1, 1});
    struct Case {
        const char* side;
        Vector2 touchMin, touchMax, apart;  // `apart` moves the touching box off the edge
    } cases[] = {
        {"left", {-1, 0.25f}, {0, 0.75f}, {-0.01f, 0}},
        {"right", {1, 0.25f}, {2, 0.75f}, {0.01f, 0}},
        {"below", {0.25f, -1}, {0.75f, 0}, {0, -0.01f}},
        {"above", {0.25f, 1}, {0.75f, 2}, {0, 0.01f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const G::MyBounds touching(c.touchMin, c.touchMax);
        const G::MyBounds apart(c.touchMin + c.apart, c.touchMax + c.apart);
        EXPECT_TRUE(G::DoBoundsIntersect(unit, touching));
        EXPECT_TRUE(G::DoBoundsIntersect(touching, unit));
        EXPECT_FALSE(G::DoBoundsIntersect(unit, apart));
        EXPECT_FALSE(G::DoBoundsIntersect(apart, unit));
    }
}

TEST_F(GeometryClassesTest, SegmentCrossings) {
    struct Case {
        Vector2 a1, a2, b1, b2;
        bool intersect;
        const char* what;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, "an X"},
        {{0, 0}, {2, 0}, {1, 0}, {1, 3}, true, "a T: b starts on a"},
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, false, "a chain meeting where a2 is b1"},
        {{1, 1}, {0, 0}, {1, 1}, {2, 0}, true, "the same corner met as a1 and b1"},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, "collinear overlap"},
        {{0, 0}, {2, 2}, {2, 0}, {1.5f, 0.4f}, false, "boxes overlap, the segments miss"},
        {{0, 0}, {1, 0}, {5, 5}, {6, 6}, false, "boxes apart"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(G::DoSegmentsIntersect(c.a1, c.a2, c.b1, c.b2), c.intersect) << c.what;
}

TEST_F(GeometryClassesTest, OutlinesIntersectAndCollide) {
    Outline unit = Square(0, 0, 1);
    // Touching only at (1, 1), which ends one edge of the first and starts the second.
    EXPECT_FALSE(G::DoOutlinesIntersect(unit, Square(1, 1, 1)));
    EXPECT_TRUE(G::DoOutlinesIntersect(unit, Square(0.5f, 0.5f, 1)));
    // Open chains: without the closing point the left edge is missing.
    EXPECT_FALSE(G::DoOutlinesIntersect(Outline{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                        Outline{{-0.5f, 0.5f}, {0.5f, 0.5f}}));

    Outline big = Square(-5, -5, 10), small = Square(-1, -1, 2);
    EXPECT_FALSE(G::DoOutlinesIntersect(small, big));
    EXPECT_TRUE(G::DoOutlinesCollide(small, big));  // wholly inside
    EXPECT_TRUE(G::DoOutlinesCollide(big, small));  // wholly containing
    EXPECT_TRUE(G::DoOutlinesCollide(unit, Square(0.5f, 0.5f, 1)));
    EXPECT_FALSE(G::DoOutlinesCollide(unit, Square(3, 0, 1)));
    EXPECT_FALSE(G::DoOutlinesCollide(Outline{}, unit));
}

TEST_F(GeometryClassesTest, PointInsideOutlineAndWinding) {
    // An L: the unit square's notch (1..2, 1..2) is cut out of a 2 x 2 square.
    Outline ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {{{0.5f, 0.5f}, true},  {{1.5f, 0.5f}, true}, {{0.5f, 1.5f}, true},
                 {{1.5f, 1.5f}, false}, {{3, 0.5f}, false},   {{-1, 1.5f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(G::IsPointInsideOutline(c.p, ell), c.inside) << c.p.ToString();
    EXPECT_FALSE(G::IsPointInsideOutline({0.1f, 0.1f}, Outline{{0, 0}, {1, 0}}));

    // Sum of (x[i+1] - x[i]) (y[i] + y[i+1]): 2 going round up-right-down, -2 the other way.
    EXPECT_TRUE(G::IsOrderClockWise(Outline{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_FALSE(G::IsOrderClockWise(Outline{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST_F(GeometryClassesTest, ScreenSidePositionsAtTheHeightAndDepthOfAPoint) {
    auto* camera = Spawn<engine::Camera>("Cam");
    EXPECT_TRUE(Near(G::ScreenLeftPosition({5, 1, 10}, camera), {-kHalfWidth10, 1, 10}));
    EXPECT_TRUE(Near(G::ScreenRightPosition({5, 1, 10}, camera), {kHalfWidth10, 1, 10}));
    // Half as deep, half as wide; the ray starts level with the camera, not at the point.
    camera->transform()->SetPosition({3, 0, 0});
    EXPECT_TRUE(Near(G::ScreenLeftPosition({-100, 2, 5}, camera), {3 - kHalfWidth10 / 2, 2, 5}));
    EXPECT_TRUE(Near(G::ScreenRightPosition({100, 2, 5}, camera), {3 + kHalfWidth10 / 2, 2, 5}));
}

TEST_F(GeometryClassesTest, WorldToCanvasPositionScalesTheViewportByTheReferenceHeight) {
    auto* camera = Spawn<engine::Camera>("Cam");
    auto* scaler = Spawn<engine::CanvasScaler>("Canvas");
    scaler->SetReferenceResolution({1280, 720});
    // The view's centre is viewport (0.5, 0.5): (0.5 x 720 x 16/9, 0.5 x 720) = (640, 360).
    auto centre = G::WorldToCanvasPosition({0, 0, 10}, scaler, camera);
    EXPECT_NEAR(centre.x, 640.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-2f);
    // The top-right corner at depth 10 is viewport (1, 1).
    auto corner = G::WorldToCanvasPosition({kHalfWidth10, kHalfHeight10, 10}, scaler, camera);
    EXPECT_NEAR(corner.x, 1280.0f, 0.5f);
    EXPECT_NEAR(corner.y, 720.0f, 0.5f);
}

}  // namespace
