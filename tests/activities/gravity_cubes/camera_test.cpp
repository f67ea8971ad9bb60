// The game's cameras: the zoom cameras placed along the main camera's offset and switched by
// strength, the three focus operations on the target group, the goal view's steps with its locks
// and hidden buttons, and the walking cameras' swaps.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/camera/camera_target_group.h"
#include "engine/camera/composer.h"
#include "engine/camera/transposer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;
using gc::ThrowDistance;
using ::testing::UnorderedElementsAre;

// The tests use the composed game from the shared fixture and call the camera controller or press
// its button. What is live is read from the active flags of the camera objects and from
// CurrentCamera(), and what is framed from the members of the target group. Compose() comes first
// and a frame follows, so that the controller has started before it is asked to switch.
class GravityCubesCameraTest : public GravityCubesTest {
protected:
    static bool On(engine::VirtualCamera* camera) { return camera->sceneObject()->activeSelf(); }
    // Distinct members: a repeated focus adds a member again, and a removal takes every entry.
    std::vector<engine::Transform*> Members() const {
        std::vector<engine::Transform*> out;
        for (auto* t : targetGroup->Targets())
            if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        return out;
    }
    float WeightOf(engine::Transform* member) const {
        auto* group = targetGroup->TargetGroup();
        const int i = group->FindMember(member);
        // FindMember gives a negative index for a transform that is not in the group. The -1
        // returned then keeps the list from being indexed with it, and matches no weight a test
        // expects.
        return i < 0 ? -1 : group->m_Targets[i].weight;
    }
};

TEST_F(GravityCubesCameraTest, ZoomCamerasStandFartherOutAndSwitchByStrength) {
    Compose();
    mainCam->sceneObject()->SetActive(true);
    Frames(1);
    // The long camera's offset is worked out by the controller at its start, which is why it is
    // read after the first frame.
    const auto offset = longCam->GetComponent<engine::Transposer>()->m_FollowOffset;
    EXPECT_FLOAT_EQ(offset.x, 0);
    EXPECT_FLOAT_EQ(offset.y, 5);
    EXPECT_FLOAT_EQ(offset.z, -4);
    EXPECT_EQ(cameraController->CurrentCamera(), mainCam);

    cameraController->SwitchZoomCamera(ThrowDistance::Long);
    EXPECT_TRUE(On(longCam));
    EXPECT_FALSE(On(mainCam));
    cameraController->SwitchZoomCamera(ThrowDistance::Long);  // the same: nothing
    EXPECT_TRUE(On(longCam));
    // Short has no zoom camera of its own, so the long one stays both active and current, and
    // nothing goes dark.
    cameraController->SwitchZoomCamera(ThrowDistance::Short);  // no camera: as they are
    EXPECT_TRUE(On(longCam));
    EXPECT_EQ(cameraController->CurrentCamera(), longCam);
    // None stands for the main camera, so this is the way back from a zoom.
    cameraController->SwitchZoomCamera(ThrowDistance::None);
    EXPECT_TRUE(On(mainCam));
    EXPECT_FALSE(On(longCam));
}

TEST_F(GravityCubesCameraTest, NoMainZoomCameraOrAFlatOffsetIsAnErrorAndPlacesNothing) {
    // Two rounds: first no entry for None at all, then one whose offset {0, 0, -4} has no height.
    // Both must give exactly one error and leave the zoom camera where it was.
    for (bool withMain : {false, true}) {
        auto* object = engine::SceneObject::Create("Controller");
        // Kept inactive until the parts are set, so that the controller finds them when it starts
        // on activation.
        object->SetActive(false);
        auto* controller = object->AddComponent<gc::Camera::CameraController>();
        auto* flat = engine::SceneObject::Create("Flat")->AddComponent<engine::VirtualCamera>();
        flat->sceneObject()->AddComponent<engine::Transposer>()->m_FollowOffset = {0, 0, -4};
        auto* zoom = engine::SceneObject::Create("Zoom")->AddComponent<engine::VirtualCamera>();
        auto* zoomTransposer = zoom->sceneObject()->AddComponent<engine::Transposer>();
        // A recognisable offset: y is still 1 at the end if the controller has placed nothing.
        zoomTransposer->m_FollowOffset = {1, 1, 1};
        gc::Camera::CameraController::Parts parts;
        parts.zoomedCameras = {{ThrowDistance::Long, zoom, 2}};
        if (withMain) parts.zoomedCameras.push_back({ThrowDistance::None, flat, 0});
        controller->SetParts(parts);
        // Only messages from the activation below may count towards the single expected error.
        log.Clear();
        object->SetActive(true);
        Frames(1);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << log.Dump();
        EXPECT_THAT(log.Dump(), ::testing::HasSubstr("on Controller"));
        EXPECT_FLOAT_EQ(zoomTransposer->m_FollowOffset.y, 1);
        // Removed at once, so the second round does not run beside the first controller.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(GravityCubesCameraTest, TheFocusOperationsSwapTheGroupsMembers) {
    Compose();
    Frames(1);
    engine::Transform* robot = cameraController->vorbo();
    engine::Transform* walker = walkingRobot->transform();
    ASSERT_NE(robot, nullptr);
    // The walking robot is framed while it is active, even with the launcher robot active too.
    EXPECT_THAT(Members(), UnorderedElementsAre(walker));
    EXPECT_FLOAT_EQ(WeightOf(walker), 2);
    // The walking robot has first claim on the framing while it is active, so it is switched off
    // before the launcher robot is asked for.
    walkingRobot->SetActive(false);
    cameraController->FocusOnVorbo();
    EXPECT_THAT(Members(), UnorderedElementsAre(robot));

    auto* composer = mainCam->GetComponent<engine::Composer>();
    // The damping of 1 checked below is the value for a 360 game.
    Info()->SetIs360Game(true);
    cameraController->FocusOnBall();
    EXPECT_FLOAT_EQ(composer->m_HorizontalDamping, 1);
    EXPECT_FLOAT_EQ(composer->m_VerticalDamping, 1);
    EXPECT_THAT(Members(), UnorderedElementsAre(scene.view->freeBall()->transform()));

    // The level view keeps the ball and adds the launcher. It also halves the damping, from 1 to
    // 0.5, and points the current camera at the group.
    cameraController->FocusOnLevel();
    EXPECT_FLOAT_EQ(composer->m_HorizontalDamping, 0.5f);
    EXPECT_EQ(cameraController->CurrentCamera()->LookAt(), targetGroup->transform());
    EXPECT_THAT(Members(), UnorderedElementsAre(scene.view->freeBall()->transform(),
                                                scene.launcher->transform()));
    // The ball may be in the group more than once after two focus calls; it must be gone entirely,
    // with the launcher left.
    cameraController->RemoveBallFromCamera();
    EXPECT_THAT(Members(), UnorderedElementsAre(scene.launcher->transform()));
}

TEST_F(GravityCubesCameraTest, TheGoalViewLocksHidesTheButtonsAndEndsOnTheMainCamera) {
    Compose();
    Frames(1);
    auto* back = leave->BackButton()->sceneObject();
    auto* view = leave->ViewButton()->sceneObject();
    // Both buttons are switched on first, so that finding them off after the click proves that the
    // goal view hid them.
    back->SetActive(true);
    view->SetActive(true);
    view->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(On(goalCam));
    EXPECT_EQ(cameraController->CurrentCamera(), goalCam);
    EXPECT_TRUE(touch->locked);
    EXPECT_TRUE(Info()->isIntroPlaying());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(view->activeSelf());
    // The goal camera holds for about 3 s and the view camera for about 3 s more: the switch is
    // seen at 3.05 s, the lock still holds at 5.95 s and is gone at 6.15 s.
    Seconds(3.05);
    EXPECT_TRUE(On(viewCam));
    EXPECT_EQ(cameraController->CurrentCamera(), viewCam);
    cameraController->SwitchToViewCamera();  // ignored while the view camera is current
    Seconds(2.9);
    EXPECT_TRUE(touch->locked);
    Seconds(0.2);
    // Ended as the walking robot's crossing of the level volume: main on, walking off.
    EXPECT_FALSE(touch->locked);
    EXPECT_FALSE(On(viewCam));
    EXPECT_FALSE(On(goalCam));
    EXPECT_TRUE(On(mainCam));
    EXPECT_FALSE(On(walkingCam));
    EXPECT_EQ(cameraController->CurrentCamera(), mainCam);
    // Touch is free again before the buttons return: they are still hidden at 6.15 s and back at
    // 6.65 s.
    EXPECT_FALSE(view->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(Info()->isIntroPlaying());
}

TEST_F(GravityCubesCameraTest, TheWalkingCamerasSwapByTheirVolumes) {
    Compose();
    Frames(1);
    // Staging gives way to walking, and walking to main. Each swap turns the old camera off and
    // changes CurrentCamera() along with the flags.
    cameraController->SwitchOffStagingCamera();
    EXPECT_FALSE(On(stagingCam));
    EXPECT_TRUE(On(walkingCam));
    EXPECT_EQ(cameraController->CurrentCamera(), walkingCam);
    cameraController->SwitchMainCamera();
    EXPECT_TRUE(On(mainCam));
    EXPECT_FALSE(On(walkingCam));
    EXPECT_EQ(cameraController->CurrentCamera(), mainCam);
}

}  // namespace
