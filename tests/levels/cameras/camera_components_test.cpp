// The small camera components: the main target group, the actor locator, camera targeting,
// zoom by screen shape, the dolly after the leader, the depth lock and the visibility test.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_target_group.h"
#include "engine/camera/dolly_path.h"
#include "engine/camera/tracked_dolly.h"
#include "engine/camera/virtual_camera.h"
#include "engine/loop/time.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "levels/cameras/camera_extensions.h"
#include "levels/cameras/camera_system.h"
#include "levels/cameras/camera_zoom_component.h"
#include "levels/cameras/dolly_camera_movement.h"
#include "levels/cameras/lock_camera_z.h"
#include "levels/cameras/main_target_group.h"
#include "levels/cameras/rotate_skybox.h"
#include "levels/cameras/set_virtual_camera_target_component.h"
#include "levels/cameras/target_group_actors_locator.h"
#include "levels/cameras/virtual_camera_component.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_bounds.h"
#include "tests/kit/levels/level.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace {

namespace Cams = Game::Levels::Internal::Systems::Cameras;
using Cams::VirtualCameras::Dolly::DollyCameraMovement;
using engine::Vector3;

class CameraComponentsTest : public testkit::WorldTest {
protected:
    // Makes an actor that can be found by name: it is given the name, placed, and registered with
    // the level, where the components look it up.
    Game::Interaction::Actors::Actor* MakeActor(const std::string& name, const Vector3& at) {
        auto* actor = Spawn<Game::Interaction::Actors::Actor>(name);
        actor->SetName(name);
        actor->transform()->SetPosition(at);
        level.RegisterActor(actor);
        return actor;
    }
    // Returns the members in their order. It also checks weight 1 and radius 0 for each of them,
    // so a test that compares the members covers both values too.
    std::vector<engine::Transform*> Members(const engine::CameraTargetGroup& group) const {
        std::vector<engine::Transform*> members;
        for (const auto& m : group.m_Targets) {
            EXPECT_EQ(m.weight, 1.0f);
            EXPECT_EQ(m.radius, 0.0f);
            members.push_back(m.target.get());
        }
        return members;
    }

    testkit::levels::FakeLevel level;
};

TEST_F(CameraComponentsTest, MainTargetGroupHoldsOnlyTheMainTarget) {
    auto* zinni = MakeActor("actor_character_zinni", {});
    auto* pibbo = MakeActor("actor_character_pibbo", {});
    auto* rig = Spawn<engine::CameraTargetGroup>("Targets");
    auto* group = rig->sceneObject()->AddComponent<Cams::Targets::MainTargetGroup>();
    group->SetTargetGroup(rig);
    // The group receives only names. The level turns them into actors, so it must be set before
    // any call that takes a name.
    group->SetLevel(&level);

    group->SetMainTarget("actor_character_zinni");
    EXPECT_EQ(Members(*rig), std::vector<engine::Transform*>{zinni->transform()});
    group->AddTarget("actor_character_pibbo");
    // The group holds both actors at this point. Making one of them the main target must remove
    // the other and must not list the chosen one twice.
    group->SetMainTarget("actor_character_pibbo");
    EXPECT_EQ(Members(*rig), std::vector<engine::Transform*>{pibbo->transform()});
    group->RemoveAllTargets();
    EXPECT_TRUE(rig->m_Targets.empty());

    try {
        // A name the level does not know throws and is not skipped. The actors locator in the next
        // test only logs it.
        group->AddTarget("nobody");
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Unable to find character with name nobody");
    }
    // This actor exists in the level but the group was emptied above, so removing one that is not
    // a member is an error as well.
    EXPECT_THROW(group->RemoveTarget("actor_character_zinni"), std::out_of_range);
}

TEST_F(CameraComponentsTest, ActorsLocatorAddsTheNamedActorsAndLogsTheMissing) {
    auto* a = MakeActor("a", {});
    auto* b = MakeActor("b", {});
    auto* object = engine::SceneObject::Create("Locator");
    // Kept inactive until the rig, the names and the level are set, because the search runs once
    // the object is active.
    object->SetActive(false);
    auto* rig = object->AddComponent<engine::CameraTargetGroup>();
    auto* locator = object->AddComponent<
        Tamblin::Levels::Systems::Cutscenes::Component::TargetGroup::TargetGroupActorsLocator>();
    locator->SetTargetGroup(rig);
    // The unknown name stands in the middle, so the test shows that the search goes on after it
    // and keeps the order of the list.
    locator->SetActorNames({"a", "missing", "b"});
    locator->SetLevel(&level);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(Members(*rig), (std::vector<engine::Transform*>{a->transform(), b->transform()}));
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "TargetGroupActorsLocator was unable to find: IActor: missing"));
}

TEST_F(CameraComponentsTest, CameraTargetsFollowAndLookAtTheMainGroupAsFlagged) {
    auto* system = Spawn<Cams::CameraSystem>("Level");
    auto* rig = Spawn<engine::CameraTargetGroup>("Targets");
    auto* group = rig->sceneObject()->AddComponent<Cams::Targets::MainTargetGroup>();
    group->SetTargetGroup(rig);
    // The setter gets its target through the camera system, so the group has to be there before
    // any camera object is activated.
    system->SetMainTargetGroup(group);
    struct Case {
        bool follow, lookAt;
    };
    // Each row makes a new camera, so a target set by one row cannot hide a mistake in the next.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        auto* object = engine::SceneObject::Create("Camera");
        object->SetActive(false);
        auto* vcam = object->AddComponent<engine::VirtualCamera>();
        auto* setter =
            object->AddComponent<Cams::VirtualCameras::SetVirtualCameraTargetComponent>();
        setter->SetCameraSystem(system);
        setter->SetVirtualCamera(vcam);
        setter->SetTargets(c.follow, c.lookAt);
        object->SetActive(true);
        Frames(1);
        // Both targets are the rig's transform, not an actor's, so the camera follows whatever the
        // group holds. Without its flag a target stays null.
        EXPECT_EQ(vcam->Follow(), c.follow ? rig->transform() : nullptr);
        EXPECT_EQ(vcam->LookAt(), c.lookAt ? rig->transform() : nullptr);
    }
}

TEST_F(CameraComponentsTest, ZoomEvaluatesTheCurveAtTheScreenAspect) {
    // Fixes the aspect at 1920 / 1080, about 1.778, so the result does not depend on the screen
    // the test runs on.
    engine::Screen::SetResolution(1920, 1080, true);
    auto* vcam = Spawn<engine::VirtualCamera>("Camera");
    auto* zoom =
        vcam->sceneObject()->AddComponent<Cams::VirtualCameras::Zoom::CameraZoomComponent>();
    zoom->SetVirtualCamera(vcam);
    // The curve maps aspect 1 to 30 degrees and aspect 2 to 60. At 1.778 that gives 30 + 0.778 *
    // 30, about 53.3 degrees.
    zoom->SetFovCurve(engine::AnimationCurve::Linear(1.0f, 30.0f, 2.0f, 60.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(zoom->CurrentAspectRatio(), 1.7777778f);
    EXPECT_NEAR(vcam->Lens().FieldOfView, 30.0f + 0.7777778f * 30.0f, 1e-3f);
}

// Needs no scene and no fixture: the three steps are static functions of plain numbers.
TEST(DollyCameraMovementMath, TrackPositionFollowsTheTargetAcrossTheActivity) {
    struct Case {
        const char* name;
        float x;          // target's world x in an activity from -10 to 10
        float viewportX;  // target's place on screen
        float deadZone;   // the activity's dead zone
        float screenDeadZone, compensation;
        engine::Vector2 minMax;
        float expected;
    };
    // The target's x becomes -1 to 1 across the activity, so 4 is 0.4 and 7.5 is 0.75. Up to the
    // dead zone the track stays at 0.5, and the rest is stretched over the remaining half: (0.75 -
    // 0.5) / 0.5 * 0.5 + 0.5 = 0.75. In the last row the target is 0.125 from the screen centre,
    // half of the way at which the compensation is full, so the dead zone is 0.5 - 0.4 / 2 = 0.3
    // and the result about 0.571.
    const std::vector<Case> cases = {
        {"middle stays centred", 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, {0, 1}, 0.5f},
        {"inside the dead zone", 4.0f, 0.7f, 0.5f, 0.5f, 0.0f, {0, 1}, 0.5f},
        {"right edge", 10.0f, 0.5f, 0.5f, 0.5f, 0.0f, {0, 1}, 1.0f},
        {"left edge", -10.0f, 0.5f, 0.5f, 0.5f, 0.0f, {0, 1}, 0.0f},
        {"three quarters right", 7.5f, 0.5f, 0.5f, 0.5f, 0.0f, {0, 1}, 0.75f},
        {"clamped to the track's limits", 10.0f, 0.5f, 0.5f, 0.5f, 0.0f, {0.2f, 0.8f}, 0.8f},
        {"beyond the edge clamps", -20.0f, 0.5f, 0.5f, 0.5f, 0.0f, {0, 1}, 0.0f},
        // At the screen's edge the dead zone shrinks by the whole compensation: 0.5 - 0.25.
        {"screen edge shrinks the dead zone",
         4.0f,
         1.0f,
         0.5f,
         0.5f,
         0.25f,
         {0, 1},
         (0.4f - 0.25f) / 0.75f * 0.5f + 0.5f},
        {"half way to the screen dead zone",
         4.0f,
         0.625f,
         0.5f,
         0.5f,
         0.4f,
         {0, 1},
         (0.4f - 0.3f) / 0.7f * 0.5f + 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // First the place in the activity, then the dead zone for the place on screen, then both
        // together give the track position. The second step does not depend on the first.
        const float n = DollyCameraMovement::NormalizedTargetPosition(c.x, -10.0f, 10.0f);
        const float d = DollyCameraMovement::DeadZone(c.viewportX, c.deadZone, c.screenDeadZone,
                                                      c.compensation);
        EXPECT_NEAR(DollyCameraMovement::PathPosition(n, d, c.minMax), c.expected, 1e-5f);
    }
}

// A fixed box without behaviour: the dolly needs only the extent of the activity, so the timed
// deactivation does nothing.
class AreaBounds : public Game::Levels::Activities::Bounds::Interfaces::IActivityBounds {
public:
    engine::Bounds box{Vector3(0, 0, 0), Vector3(20, 4, 20)};
    engine::Bounds Bounds() const override { return box; }
    void DeactivateForTime(float) override {}
};

// An activity that only has an area.
class AreaActivity : public testkit::levels::StubActivity {
public:
    // Active from the start, so no test has to activate it before the dolly may move.
    AreaActivity() {
        id = "area";
        active = true;
    }
    AreaBounds bounds;
    // The interface hands out a mutable pointer from a const method, so the member's constness has
    // to be cast away.
    IActivityBounds* Bounds() const override { return const_cast<AreaBounds*>(&bounds); }
};

TEST_F(CameraComponentsTest, DollyMovesWithTheLeaderWhileUpdatingIsOn) {
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    auto* mainCamera = cameraObject->AddComponent<engine::Camera>();
    // Moved back along z, so that the leader, who walks along x at depth 0, is in front of the
    // camera.
    cameraObject->transform()->SetPosition({0, 0, -30});
    auto* system = Spawn<Cams::CameraSystem>("Level");
    system->SetMainCamera(mainCamera);

    auto* leader = engine::SceneObject::Create("Leader")->transform();
    auto* object = engine::SceneObject::Create("DollyCamera");
    auto* vcam = object->AddComponent<engine::VirtualCamera>();
    // The dolly tracks whatever the virtual camera follows, so moving this transform is all the
    // test has to do.
    vcam->SetFollow(leader);
    auto* dolly = object->AddComponent<engine::TrackedDolly>();
    auto* component = object->AddComponent<
        Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent>();
    component->SetVirtualCamera(vcam);
    AreaActivity activity;
    auto* movement = object->AddComponent<DollyCameraMovement>();
    // Activity, camera system and settings are all given before the first frame, in which the
    // movement is worked out for the first time.
    movement->SetActivity(&activity);
    movement->SetCameraSystem(system);
    movement->Configure(component, 0.5f, 0.5f, 0.0f, {0, 1});

    // Far to the right of the centre, so the position ends at 1, the upper limit of the track.
    leader->SetPosition({20, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(dolly->PathPosition(), 1.0f);
    // While updating is off the dolly keeps its last position, even though the leader returns to
    // the centre.
    system->SetIsDollyUpdating(false);
    leader->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(dolly->PathPosition(), 1.0f);
    // Switching it on again is enough: the next frame takes the leader's present position and
    // reaches the middle, without any new movement.
    system->SetIsDollyUpdating(true);
    Frames(1);
    EXPECT_FLOAT_EQ(dolly->PathPosition(), 0.5f);
}

TEST_F(CameraComponentsTest, LockCameraZHoldsOnlyTheBodyStageAtTheDepth) {
    auto* vcam = Spawn<engine::VirtualCamera>("Camera");
    auto* lock = vcam->sceneObject()->AddComponent<Cams::VirtualCameras::LockCameraZ>();
    lock->zPos = -7.0f;
    // The callback is called directly, once for each stage and with a fresh state, so one stage
    // cannot leave its change to the next.
    for (auto stage : {engine::CameraStage::Body, engine::CameraStage::Aim,
                       engine::CameraStage::Noise, engine::CameraStage::Finalize}) {
        engine::CameraState state;
        state.RawPosition = {1, 2, 3};
        lock->PostPipelineStageCallback(*vcam, stage, state, 0.1f);
        // In the body stage only z is replaced, while x and y stay as they were. The other stages
        // must leave the whole position alone.
        EXPECT_EQ(state.RawPosition,
                  stage == engine::CameraStage::Body ? Vector3(1, 2, -7) : Vector3(1, 2, 3));
    }
}

TEST_F(CameraComponentsTest, IsVisibleNeedsThePointInsideTheViewAndInFront) {
    auto* camera = Spawn<engine::Camera>("Main Camera");
    struct Case {
        const char* name;
        Vector3 viewport;  // placed through the camera: x, y and depth
        bool visible;
    };
    // The edges belong to the view, so 0 and 1 are visible, while 1.01 and -0.01 lie just outside.
    const std::vector<Case> cases = {
        {"centre", {0.5f, 0.5f, 5}, true},
        {"corner, inclusive", {0.0f, 1.0f, 5}, true},
        {"right of the view", {1.01f, 0.5f, 5}, false},
        {"below the view", {0.5f, -0.01f, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The point is given in view coordinates and turned into a world position by the same
        // camera, so the rows hold for any camera position or lens.
        const Vector3 world = camera->ViewportToWorldPoint(c.viewport);
        EXPECT_EQ(Cams::Extensions::CameraExtensions::IsVisible(*camera, world), c.visible);
    }
    // Behind the camera: the mirrored projection falls inside the view, yet it is not seen.
    const Vector3 behind(0, 0, -5);
    const Vector3 projected = camera->WorldToViewportPoint(behind);
    // Checks the premise first: the point really is behind the camera. The next check would
    // otherwise pass or fail for another reason.
    EXPECT_LE(projected.z, 0.0f);
    EXPECT_FALSE(Cams::Extensions::CameraExtensions::IsVisible(*camera, behind));
}

}  // namespace

// Stands outside the unnamed namespace, whose names remain visible to the end of the file, so the
// fixture can still be used.
TEST_F(CameraComponentsTest, RotateSkyboxTurnsTheSkyWithGameTime) {
    auto* spin = Spawn<Cams::RotateSkybox>("Sky");
    Frames(1);  // no sky yet: nothing to turn, nothing fails
    engine::Material* sky = engine::Material::Create("Skybox/Cubemap");
    // The sky appears only after the component has already run for a frame, so it has to be looked
    // up while running and not just at the start.
    engine::RenderSettings::SetSkybox(sky);
    spin->RotateSpeed = 2.0f;
    Frames(30);
    // The angle comes from the total game time multiplied by the speed, not from a sum of steps
    // since the sky was set. The frame that ran without a sky therefore counts too.
    EXPECT_NEAR(sky->GetFloat("_Rotation"), engine::Time::time() * 2.0f, 1e-4f);
    // Guards the check above, which would also hold if time had stood still and both sides were 0.
    EXPECT_GT(sky->GetFloat("_Rotation"), 0.0f);
}
