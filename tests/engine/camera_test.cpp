/*
 * Converts points between world, screen and viewport space for perspective and orthographic
 * cameras, and checks picking rays, the viewport rectangle and the choice of the main camera.
 * Screen points are in pixels from the bottom left, with the distance in front of the camera as z.
 * Expected values are worked out by hand from the screen size, the field of view and the near
 * plane at 0.3.
 */
#include "engine/camera/camera.h"

#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Compares by distance, because the projections round in float and screen values reach 1920. A
// failure prints both points.
testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 2e-3f) {
    if ((a - b).magnitude() <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// On the default 1920 x 1080 screen: at depth 10 a 60 degree view is 2 * 10 * tan 30 high.
constexpr float kHalfHeight10 = 5.773503f;
// 5.773503 times 16 / 9 is about 10.264, the half width of the view at depth 10.
constexpr float kHalfWidth10 = kHalfHeight10 * 16.0f / 9.0f;

class CameraTest : public testkit::WorldTest {
protected:
    Camera* MakeCamera(const Vector3& position = {}, const Vector3& euler = {}) {
        auto* cam = Spawn<Camera>("Cam");
        cam->transform()->SetPosition(position);
        cam->transform()->SetEulerAngles(euler);
        return cam;
    }
};

TEST_F(CameraTest, PerspectiveWorldToScreenMatchesWorkedValues) {
    Camera* cam = MakeCamera();
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{0, 0, 10}, {960, 540, 10}},
        {{kHalfWidth10, kHalfHeight10, 10}, {1920, 1080, 10}},
        {{-kHalfWidth10, -kHalfHeight10, 10}, {0, 0, 10}},
        {{kHalfWidth10 / 2, 0, 5}, {1920, 540, 5}},  // half as far, half as wide
    };
    for (auto& c : cases) {
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(c.world), c.screen)) << c.world.ToString();
        // The depth in z is what makes the way back possible; the pixel alone would fix only a
        // ray.
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(c.screen), c.world)) << c.screen.ToString();
    }
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({kHalfWidth10, 0, 10}), {1, 0.5f, 10}));
    EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({0, 0, -5}).z, -5.0f);  // behind the camera
}

TEST_F(CameraTest, PlacementAndScaleOfTheCamera) {
    // Looking along +x from (1, 2, 3): its right is -z. Scale of the object plays no part.
    Camera* cam = MakeCamera({1, 2, 3}, {0, 90, 0});
    cam->transform()->SetLocalScale({3, 3, 3});
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({11, 2, 3}), {960, 540, 10}));
    // One unit towards -z is one unit to the right: 960 / 10.264 is about 93.5 pixels, so the
    // point lands near x 1053.5.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({11, 2, 2}), {960 + 960 / kHalfWidth10, 540, 10}));
    EXPECT_TRUE(Near(cam->ViewportToWorldPoint({0.5f, 1, 10}), {11, 2 + kHalfHeight10, 3}));
}

TEST_F(CameraTest, OrthographicConversions) {
    Camera* cam = MakeCamera({0, 0, -10});
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    float halfWidth = 5.0f * 16.0f / 9.0f;
    // World z 2 seen from z -10 is a depth of 12.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({halfWidth, -5, 2}), {1920, 0, 12}));
    EXPECT_TRUE(Near(cam->ScreenToWorldPoint({0, 1080, 1}), {-halfWidth, 5, -9}));
    Ray r = cam->ScreenPointToRay({0, 0, 123});
    // The ray ignores the z of 123 and starts on the near plane, at -10 + 0.3 = -9.7.
    EXPECT_TRUE(Near(r.origin(), {-halfWidth, -5, -10 + 0.3f}));
    EXPECT_TRUE(Near(r.direction(), {0, 0, 1}, 1e-5f));
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneThroughThePoint) {
    Camera* cam = MakeCamera();
    Ray centre = cam->ScreenPointToRay({960, 540, 50});
    EXPECT_TRUE(Near(centre.origin(), {0, 0, 0.3f}));
    EXPECT_TRUE(Near(centre.direction(), {0, 0, 1}, 1e-5f));
    Ray corner = cam->ScreenPointToRay({1920, 1080, 0});
    EXPECT_TRUE(
        Near(corner.direction(), Vector3(kHalfWidth10, kHalfHeight10, 10).normalized(), 1e-5f));
    // Scaling the point at depth 10 by 0.03 brings it to depth 0.3, on the near plane along the
    // same line.
    EXPECT_TRUE(Near(corner.origin(), Vector3(kHalfWidth10, kHalfHeight10, 10) * 0.03f));
}

TEST_F(CameraTest, ViewportRectSetsPixelSizeAndAspect) {
    Camera* cam = MakeCamera();
    cam->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(cam->pixelWidth(), 960);
    EXPECT_EQ(cam->pixelHeight(), 1080);
    EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 1080.0f);
    // The right half of the screen runs from 960 to 1920, so its centre is 960 + 480 = 1440.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 10}), {1440, 540, 10}));
    // A set aspect overrides the one measured from the viewport until it is reset.
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 1080.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera();
    Camera* disabled = MakeCamera();
    disabled->sceneObject()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera();
    inactive->sceneObject()->SetTag("MainCamera");
    inactive->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* tagged = MakeCamera();
    tagged->sceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    disabled->SetEnabled(true);
    // The camera enabled last wins because it was created before the other tagged one.
    EXPECT_EQ(Camera::main(), disabled);
    // Destroyed at once, so the next lookup must already pass it over without a frame in between.
    Object::DestroyImmediate(disabled->sceneObject());
    EXPECT_EQ(Camera::main(), tagged);
    (void)untagged;
}

}  // namespace
