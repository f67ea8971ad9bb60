// The figure's head: angles from the neck's rest pose, clamped and smoothed into the animator's
// two parameters; following with override and time-out; glances that never take the camera
// twice running; looking switched off.
#include "sandbox/character/tokkel_head.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Character::TokkelHead;

// Checks how the head turns a point of interest into two animator parameters. The head measures
// angles from the neck to the point, limits them, smooths them over time and writes them as
// fractions of 90 degrees. A followed object takes the place of the random glances until it is
// replaced, times out or is destroyed. Tests place targets around a neck at height 1 and read the
// target angles, the smoothed angles or the parameters after letting time pass.
class TokkelHeadTest : public testkit::WorldTest {
protected:
    TokkelHead* head = nullptr;
    Animator* animator = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        auto* cam = SceneObject::Create("Camera");
        cam->SetTag("MainCamera");
        // Level with the neck and straight ahead of it, so that a glance at the camera needs no
        // turn.
        cam->transform()->SetPosition({0, 1, 10});
        camera = cam->AddComponent<Camera>();

        using Type = AnimatorControllerParameterType;
        auto* controller = ConfigAsset::CreateInstance<AnimatorController>();
        // The names come from the head itself, so controller and head cannot drift apart.
        controller->AddParameter(TokkelHead::kHorizontalParameter, Type::Float);
        controller->AddParameter(TokkelHead::kVerticalParameter, Type::Float);
        AnimatorState idle;
        idle.name = "Idling";
        controller->AddLayer("Base Layer").states.push_back(idle);

        auto* figure = SceneObject::Create("Figure");
        animator = figure->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        auto* neck = SceneObject::Create("Neck");
        neck->transform()->SetParent(figure->transform(), false);
        neck->transform()->SetLocalPosition({0, 1, 0});
        auto* headObject = SceneObject::Create("Head");
        // Inactive until the neck and the animator are assigned, since the head needs both once it
        // is awake.
        headObject->SetActive(false);
        headObject->transform()->SetParent(neck->transform(), false);
        head = headObject->AddComponent<TokkelHead>();
        head->neckJointTransform = neck->transform();
        head->animator = animator;
        headObject->SetActive(true);
        Frames(1);
    }
    Transform* Target(const Vector3& at) {
        auto* o = SceneObject::Create("Target");
        o->transform()->SetPosition(at);
        return o->transform();
    }
    float Horizontal() const { return animator->GetFloat(TokkelHead::kHorizontalParameter); }
    float Vertical() const { return animator->GetFloat(TokkelHead::kVerticalParameter); }
};

TEST_F(TokkelHeadTest, AnglesComeFromTheRestPoseClampedAndSmoothedIntoFractionsOf90) {
    head->SetObjectOfInterest(Target({0, 1, 5}));  // straight ahead of the neck
    Seconds(2);
    EXPECT_NEAR(head->TargetLookAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(head->TargetLookAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Horizontal(), 0.0f, 1e-3f);

    head->SetObjectOfInterest(Target({5, 1, 0}));  // 90 degrees to the side
    Frames(1);
    // The target angle is cut from 90 to 45 at once, while the smoothed value that feeds the
    // parameter lags behind. Only sizes are compared, so the test does not fix which side is
    // positive.
    EXPECT_FLOAT_EQ(std::abs(head->TargetLookAngles().y), 45.0f);
    EXPECT_LT(std::abs(Horizontal()), 0.5f);  // still on its way
    Seconds(2);
    // 45 / 90 = 0.5.
    EXPECT_NEAR(std::abs(Horizontal()), 0.5f, 1e-2f);

    // 19 up and 1 forward is a pitch of about 87 degrees. Cut to 10, it ends as 10 / 90 = 1/9.
    head->SetObjectOfInterest(Target({0, 20, 1}));  // far up: the pitch stops at 10
    Seconds(2);
    EXPECT_FLOAT_EQ(std::abs(head->TargetLookAngles().x), 10.0f);
    EXPECT_NEAR(std::abs(Vertical()), 1.0f / 9.0f, 1e-2f);
}

TEST_F(TokkelHeadTest, FollowingIsReplacedOnlyWhenOverriddenAndEndsAfterItsTimeOut) {
    auto* first = Target({0, 1, 5});
    auto* second = Target({3, 1, 5});
    head->SetTemporaryObjectOfInterest(first, 1.0f, false);
    // Without the override flag the request is dropped, as another object is already being
    // followed.
    head->SetTemporaryObjectOfInterest(second, 1.0f, false);
    EXPECT_EQ(head->ObjectOfInterest(), first);
    Seconds(0.6);
    // With the flag, the object is replaced and the second starts anew.
    head->SetTemporaryObjectOfInterest(second, 1.0f, true);
    EXPECT_EQ(head->ObjectOfInterest(), second);
    // 1.2 s since the first request but only 0.6 s since the second. If the old time-out still
    // ran, it would have ended the new following.
    Seconds(0.6);  // past the first time-out, within the restarted one
    EXPECT_EQ(head->ObjectOfInterest(), second);
    Seconds(0.6);
    EXPECT_EQ(head->ObjectOfInterest(), nullptr);

    // A time-out of 0: back to glancing within the call.
    head->SetTemporaryObjectOfInterest(first, 0.0f, true);
    EXPECT_EQ(head->ObjectOfInterest(), nullptr);

    // A followed object destroyed: glancing again at the next step.
    auto* doomed = Target({0, 1, 5});
    head->SetObjectOfInterest(doomed);
    Object::Destroy(doomed->sceneObject());
    Frames(2);
    EXPECT_EQ(head->ObjectOfInterest(), nullptr);
}

TEST_F(TokkelHeadTest, GlancesNeverTakeTheCameraTwiceRunning) {
    head->twitchMultiplier = 0.001f;  // a new glance every frame
    head->LookAround();
    // The camera stands still, so an exact match with this position tells a glance at it from the
    // others.
    const Vector3 cameraAt = camera->transform()->position();
    int atCamera = 0;
    bool last = false;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        const bool now = head->LookAtPosition() == cameraAt;
        // This holds only because each frame brings a new glance; one that lasted two frames would
        // be counted as two in a row.
        EXPECT_FALSE(now && last) << "frame " << i;
        atCamera += now ? 1 : 0;
        last = now;
    }
    // About 66 of 400 are expected, so 20 leaves ample room for chance.
    EXPECT_GT(atCamera, 20);  // about one in six
}

TEST_F(TokkelHeadTest, LookingOffZeroesBothParametersInTheFrameAndOnAgainSmoothsFromZero) {
    head->SetObjectOfInterest(Target({5, 1, 0}));
    Seconds(1);
    // Makes sure the head is well turned first, or the zeros below would prove nothing.
    ASSERT_GT(std::abs(Horizontal()), 0.3f);
    head->SetCanLookAround(false);
    Frames(1);
    EXPECT_EQ(Horizontal(), 0.0f);
    EXPECT_EQ(Vertical(), 0.0f);
    head->SetCanLookAround(true);
    Frames(1);
    // Smoothing starts again from 0. Had the old angle been kept, the value would jump straight
    // back to near 0.5.
    EXPECT_LT(std::abs(Horizontal()), 0.3f);

    // Disabled: no routine, angles and parameters zero.
    head->SetEnabled(false);
    // No frame passes in between: disabling itself clears the parameters and the smoothed angles.
    EXPECT_EQ(Horizontal(), 0.0f);
    EXPECT_EQ(head->SmoothedLookAngles(), Vector2::zero());
}

}  // namespace
