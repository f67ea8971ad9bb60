// A spinning touchable: a tap spins it at 5 degrees a frame slowing by its friction, a drag turns
// it with the finger and a release spins it on, capped.
#include "sandbox/props/rotating_touchable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/kit/world_test.h"
#include "tests/sandbox/main_camera.h"

namespace {

using namespace engine;
using Tamblin::Props::RotatingTouchable;

class RotatingTouchableTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        cam = sandboxtest::MakeMainCamera();
        spinner = Spawn<RotatingTouchable>("Globe");
        spinner->OnRotate.Add([this](RotatingTouchable*, float degrees) { turned += degrees; });
        spinner->OnFreeRotationEnd.Add([this](RotatingTouchable*) { ++ends; });
    }
    PointerEventData* At(const Vector3& world) {
        return &sandboxtest::PointAt(cam, *pointer, world);
    }
    Camera* cam = nullptr;
    RotatingTouchable* spinner = nullptr;
    std::shared_ptr<PointerEventData> pointer = std::make_shared<PointerEventData>();
    float turned = 0;
    int ends = 0;
};

TEST_F(RotatingTouchableTest, ATapSpinsAtFiveDegreesAFrameUntilFrictionStopsIt) {
    spinner->HandleTap();
    Frames(1);
    EXPECT_NEAR(turned, 5.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(turned, 5.0f + 4.75f, 1e-4f);
    // 5 x 0.95^n falls below 0.1 after n = 77 frames.
    Frames(80);
    EXPECT_FALSE(spinner->IsRotatingFreely());
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(turned, 5.0f * (1 - std::pow(0.95f, 77.0f)) / 0.05f, 0.05f);
}

TEST_F(RotatingTouchableTest, AFingerMovingLeftTurnsItPositivelyAndAReleaseSpinsOnCapped) {
    spinner->HandleDragBegin(At({0, 0, 0}));
    spinner->HandleDragUpdate(At({-0.1f, 0, 0}));
    EXPECT_NEAR(turned, 3.5f, 1e-3f);  // 0.1 x 35
    EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 3.5f, 1e-3f);
    spinner->HandleDragEnd(At({-0.1f, 0, 0}));
    EXPECT_TRUE(spinner->IsRotatingFreely());
    Frames(1);
    EXPECT_NEAR(turned, 3.5f + 2.5f, 1e-3f);  // 0.1 x 25, under the cap of 20
    spinner->SetAllowFreeRotation(false);
    Frames(1);
    EXPECT_FALSE(spinner->IsRotatingFreely());
}

}  // namespace
