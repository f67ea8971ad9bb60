// The camera effects outside the rig: shakes, zooms and resets sharing one generation, offset
// changes beside them, overrides, and the tilt drift of the gyro wrapper.
#include "levels/cameras/effects/camera_effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Tamblin::Cameras::Effects::CameraEffects;
using Tamblin::Cameras::Effects::CameraGyroEffect;

namespace {

// The camera hangs under the rig that carries the effects, so its localPosition can be compared
// with CameraOffset directly.
class CameraEffectsTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        effects = Spawn<CameraEffects>("Rig");
        camera = SceneObject::Create("Camera")->transform();
        camera->SetParent(effects->transform(), false);
        effects->SetCamTransform(camera);
        // Up and back over the shake's length of 1 s, peaking in the middle.
        AnimationCurve bump(std::vector<Keyframe>{{0, 0}, {0.5f, 1}, {1, 0}});
        effects->SetShakeCurves(bump, bump);
        // With both curves at 1 in the middle, ShakeCamera(2, 1) peaks at y = 2 and z = -1, which
        // the first shake test measures.
        effects->SetShake(1, {0, 1, 0}, 1);
        // Effects take their first step inside the call, with the last frame's delta.
        Frames(1, 0.1f);
    }
    // Rest is the current CameraOffset, not zero, so the check still holds after an offset change.
    // The rotation has to be within half a degree of none as well.
    bool AtRest(float epsilon = 0.02f) const {
        return Vector3::Distance(camera->localPosition(), effects->CameraOffset()) < epsilon &&
               Quaternion::Angle(camera->localRotation(), Quaternion::identity()) < 0.5f;
    }

    CameraEffects* effects = nullptr;
    Transform* camera = nullptr;
};

TEST_F(CameraEffectsTest, TheInstanceIsTheLastCreatedOfItsWorld) {
    EXPECT_EQ(CameraEffects::Instance(), effects);
    auto* second = Spawn<CameraEffects>("Second");
    EXPECT_EQ(CameraEffects::Instance(), second);
    Object::Destroy(second->sceneObject());
    Frames(1);
    // The first instance is still alive, but destroying the newest one clears the pointer instead
    // of handing it back.
    EXPECT_EQ(CameraEffects::Instance(), nullptr);
}

TEST_F(CameraEffectsTest, AShakeFollowsItsCurvesAndEndsAtItsBase) {
    camera->SetLocalRotation(Quaternion::Euler(10, 0, 0));
    effects->ShakeCamera(2, 1);
    // The 10 degree tilt is gone before a frame has run: the call itself straightens the camera.
    EXPECT_EQ(camera->localRotation(), Quaternion::identity());
    Frames(5, 0.1f);  // u = 0.5 at the sixth step
    EXPECT_NEAR(camera->localPosition().y, 2, 1e-3f);
    EXPECT_NEAR(camera->localPosition().z, -1, 1e-3f);
    // Steps 7 to 12: the eleventh reaches u = 1, where the curves are back at 0.
    Frames(6, 0.1f);
    EXPECT_LT(camera->localPosition().magnitude(), 1e-5f);
}

TEST_F(CameraEffectsTest, AShakeWithNoMultipliersStaysAtItsBase) {
    camera->SetLocalPosition({0, 0.5f, 0});
    effects->ShakeCamera(0, 0);
    // The base is where the camera stood when the shake began, not the zero offset. Twelve frames
    // outlast the 1 s shake, so its ending is checked too.
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.1f);
        EXPECT_LT(Vector3::Distance(camera->localPosition(), {0, 0.5f, 0}), 1e-5f);
    }
}

TEST_F(CameraEffectsTest, AZoomDuringAShakeEndsItAndReturnsToRestWhenDone) {
    effects->ShakeCamera();
    Frames(3, 0.1f);
    // Only height and depth count toward the point.
    effects->ZoomFocus({5, 0, 10}, 2, 1, 0.1f, 0.1f);
    Frames(9, 0.1f);  // the zoom's last step
    // The point's z of 10 less the distance of 2 gives 8, and x is taken over whole. Were x part
    // of the direction, the stop would be near (4.1, 0, 8.2) and miss the 0.1 tolerance.
    const Vector3 target(5, 0, 8);
    EXPECT_LT(Vector3::Distance(camera->position(), target), 0.1f);
    EXPECT_FALSE(AtRest());
    Frames(30, 0.1f);
    EXPECT_TRUE(AtRest());
}

TEST_F(CameraEffectsTest, AnOffsetChangeEasesAndASupersededOneWritesNothing) {
    effects->SetCameraOffset({0, 0, -2}, 1);
    Frames(5, 0.1f);
    EXPECT_NEAR(effects->CameraOffset().z, -1, 0.01f);  // half the time, half the way
    // This starts from the halfway point. If the first change still wrote, z would be drawn on
    // toward -2 instead of settling at 0.
    effects->SetCameraOffset({0, 1, 0}, 1);
    Frames(12, 0.1f);
    EXPECT_LT(Vector3::Distance(effects->CameraOffset(), {0, 1, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(camera->localPosition(), {0, 1, 0}), 1e-5f);
    // A reset now returns to the new rest.
    camera->SetLocalPosition({3, 3, 3});
    effects->ResetCamera(0.05f);
    Frames(40, 0.1f);
    EXPECT_TRUE(AtRest());
}

TEST_F(CameraEffectsTest, OverridesPlaceTheCameraAtOnce) {
    auto* reference = SceneObject::Create("Reference")->transform();
    reference->SetPosition({4, 0, 0});
    reference->SetRotation(Quaternion::Euler(0, 90, 0));
    effects->OverrideCameraCoordinates(reference, 0.5f);
    EXPECT_LT(Vector3::Distance(camera->position(), {2, 0, 0}), 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(camera->rotation(), Quaternion::Euler(0, 45, 0)), 0, 0.1f);
    // A weight above 1 counts as 1. The camera stands at x = 2, so an unclamped 3 would carry it
    // past the reference at x = 4.
    effects->OverrideCameraCoordinates(reference, 3);
    EXPECT_LT(Vector3::Distance(camera->position(), {4, 0, 0}), 1e-5f);
    effects->OverrideCameraPositionRotation({0, 7, 0}, Quaternion::identity());
    EXPECT_LT(Vector3::Distance(camera->position(), {0, 7, 0}), 1e-5f);
}

TEST_F(CameraEffectsTest, TheGyroWrapperDriftsOnlyUntouchedButAlwaysLooksAtThePivot) {
    auto* gyro = Spawn<CameraGyroEffect>("Gyro");
    auto* wrapper = SceneObject::Create("Wrapper")->transform();
    auto* pivot = SceneObject::Create("Pivot")->transform();
    pivot->SetPosition({0, 0, 10});
    gyro->SetRig(wrapper, pivot);
    Input::SetAcceleration({0, -1, 0});  // held upright
    Frames(100, 0.02f);
    EXPECT_NEAR(wrapper->localPosition().y, 0.25f, 1e-3f);
    EXPECT_NEAR(wrapper->localPosition().x, 0, 1e-3f);
    const Vector3 kept = wrapper->localPosition();
    Input::SimulateTouch(0, TouchPhase::Began, {10, 10});
    // The tilt changes while the touch is down, so the position compared below shows that the
    // touch stops the drift.
    Input::SetAcceleration({-0.5f, 0, -1});
    pivot->SetPosition({5, 0, 10});
    Frames(20, 0.02f);
    EXPECT_LT(Vector3::Distance(wrapper->localPosition(), kept), 1e-5f);
    // The pivot moved 5 to the side during the touch, so a wrapper that had stopped aiming would
    // miss it by far more than 0.1 degrees.
    EXPECT_NEAR(Vector3::Angle(wrapper->forward(), pivot->position() - wrapper->position()), 0,
                0.1f);
}

}  // namespace
