// The level's camera registry on a real rig: switching, enabling, disabling, shaking and
// waiting for blends, driven by simulated frames.
#include "levels/cameras/camera_system.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "levels/cameras/virtual_camera_component.h"
#include "levels/contracts/i_activities_provider.h"
#include "tests/kit/world_test.h"

namespace {

using Game::Levels::Internal::Systems::Cameras::CameraSystem;
using Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;

// The level-wide cameras: every camera component below it, inactive ones included.
class TestCamerasProvider
    : public QXVCore::Harrowfen::Components::ComponentBase,
      public Game::Levels::Activities::ActivitiesProviders::Interfaces::ICamerasProvider {
    ENGINE_OBJECT(TestCamerasProvider, QXVCore::Harrowfen::Components::ComponentBase)
public:
    std::vector<VirtualCameraComponent*> GetCameras() const override {
        // The true asks for inactive cameras too. MakeCamera switches its cameras off, so without
        // it Initialize would find nothing to register. The search runs anew on each call and sees
        // what is parented below this object at that moment.
        return sceneObject()->GetComponentsInChildren<VirtualCameraComponent>(true);
    }
};
ENGINE_REGISTER(TestCamerasProvider, QXVCore::Harrowfen::Components::ComponentBase,
                "LevelsTests.TestCamerasProvider")

engine::Routine WaitThenMark(Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem& s,
                             bool& done) {
    // The routine holds references, so the system and the flag must both outlive it. The flag
    // turns true in the same step in which the wait ends.
    co_await s.WaitForCameraBlendingFinished();
    done = true;
}

// A main camera with a brain, and a provider with the inactive cameras a and b below it. The tests
// read the outcome from which camera objects are active and from the system's current camera.
class CameraSystemTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        auto* cameraObject = engine::SceneObject::Create("Main Camera");
        mainCamera = cameraObject->AddComponent<engine::Camera>();
        brain = cameraObject->AddComponent<engine::CameraBrain>();
        levelCameras = Spawn<TestCamerasProvider>("LevelCameras");
        for (const char* id : {"a", "b"}) MakeCamera(id, levelCameras->transform());
        system = Spawn<CameraSystem>("Level");
        system->SetMainCamera(mainCamera);
        system->SetLevelCamerasProvider(levelCameras);
        // Comes last, since it draws on both setters above: the cameras come from the provider and
        // the brain is the one beside the main camera.
        system->Initialize();
    }

    // Builds a camera without registering it. The parent decides who sees it: below levelCameras
    // it is found by Initialize and counted by Active(), elsewhere it has to be registered by hand
    // and Active() leaves it out.
    VirtualCameraComponent* MakeCamera(const std::string& id, engine::Transform* parent) {
        auto* object = engine::SceneObject::Create("cam_" + id);
        object->transform()->SetParent(parent);
        object->AddComponent<engine::VirtualCamera>();
        auto* component = object->AddComponent<VirtualCameraComponent>();
        component->SetId(id);
        component->SetVirtualCamera(object->GetComponent<engine::VirtualCamera>());
        // Starts switched off, so a camera found active later was activated by the system.
        object->SetActive(false);
        return component;
    }

    std::set<std::string> Active() const {
        std::set<std::string> ids;
        for (auto* c : levelCameras->GetCameras())
            if (c->sceneObject()->activeSelf()) ids.insert(c->Id());
        return ids;
    }
    // An empty string stands for no current camera, which lets the case table below write that
    // outcome as "".
    std::string Current() const {
        return system->CurrentCamera() ? system->CurrentCamera()->Id() : "";
    }

    engine::Camera* mainCamera = nullptr;
    engine::CameraBrain* brain = nullptr;
    TestCamerasProvider* levelCameras = nullptr;
    CameraSystem* system = nullptr;
};

TEST_F(CameraSystemTest, InitializeRegistersInactiveLevelCamerasAndTakesTheBrain) {
    // The system was handed the camera, not the brain, so it has to have found the brain by
    // itself.
    EXPECT_EQ(system->RigBrain(), brain);
    EXPECT_TRUE(Active().empty());
    EXPECT_NE(system->SwitchToCamera("a"), nullptr);
    EXPECT_EQ(Active(), (std::set<std::string>{"a"}));
}

struct Step {
    char op;  // s switch, e enable, d disable
    const char* id;
};
struct SwitchCase {
    const char* name;
    std::vector<Step> steps;
    std::set<std::string> active;
    std::string current;
};

TEST_F(CameraSystemTest, SwitchEnableAndDisableKeepOneCurrentCamera) {
    // Enabling makes a camera current only while there is none: after enabling a and then b both
    // are active and a stays current. Disabling a then leaves b active, but b does not move up to
    // current.
    const std::vector<SwitchCase> cases = {
        {"switch replaces", {{'s', "a"}, {'s', "b"}}, {"b"}, "b"},
        {"switch to current keeps it", {{'s', "a"}, {'s', "a"}}, {"a"}, "a"},
        {"enable keeps others", {{'e', "a"}, {'e', "b"}}, {"a", "b"}, "a"},
        {"disable current clears it", {{'e', "a"}, {'e', "b"}, {'d', "a"}}, {"b"}, ""},
        {"disable other keeps current", {{'s', "a"}, {'e', "b"}, {'d', "b"}}, {"a"}, "a"},
        {"switch after enable", {{'e', "a"}, {'e', "b"}, {'s', "b"}}, {"b"}, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a clean start on the same system. The objects are switched off by hand
        // because Dispose leaves active cameras as they are, and Dispose comes before Initialize
        // so that a and b are not refused as duplicates. A leftover current camera is cleared
        // after Initialize, since DisableCamera does nothing on a disposed system.
        for (auto* camera : levelCameras->GetCameras()) camera->sceneObject()->SetActive(false);
        system->Dispose();
        system->Initialize();
        if (system->CurrentCamera()) system->DisableCamera(Current());
        for (const auto& step : c.steps) {
            if (step.op == 's') system->SwitchToCamera(step.id);
            if (step.op == 'e') system->EnableCamera(step.id);
            if (step.op == 'd') system->DisableCamera(step.id);
        }
        EXPECT_EQ(Active(), c.active);
        EXPECT_EQ(Current(), c.current);
    }
}

TEST_F(CameraSystemTest, UnknownIdsThrowNamingTheIdAndTheRegisteredOnes) {
    const std::string expected = "Unable to find cameraId: nope in [a, b]";
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have three different types and the braced list would not compile.
    for (auto call : {+[](CameraSystem& s) { s.SwitchToCamera("nope"); },
                      +[](CameraSystem& s) { s.EnableCamera("nope"); },
                      +[](CameraSystem& s) { s.DisableCamera("nope"); }}) {
        try {
            call(*system);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
    // The failed calls must not have switched on a camera on their way to the throw.
    EXPECT_TRUE(Active().empty());
}

TEST_F(CameraSystemTest, DuplicateIdIsRefusedWithAnErrorAndTheRestAreRegistered) {
    auto* activity = engine::SceneObject::Create("Activity");
    // Its parent is outside levelCameras, so the duplicate would not show up in Active(); its own
    // activeSelf is checked instead.
    auto* duplicate = MakeCamera("a", activity->transform());
    auto* fresh = MakeCamera("c", activity->transform());
    // The duplicate stands first in the list, so fresh is registered only if the loop carries on
    // after the refusal.
    EXPECT_NO_THROW(system->Register({duplicate, fresh}));
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "CameraSystem: a camera with the id \"a\" is registered already; the "
                        "one on cam_a is refused"));
    system->SwitchToCamera("c");
    EXPECT_TRUE(fresh->sceneObject()->activeSelf());
    // The id still leads to the camera registered first.
    system->SwitchToCamera("a");
    EXPECT_FALSE(duplicate->sceneObject()->activeSelf());
    EXPECT_EQ(Active(), (std::set<std::string>{"a"}));

    // The same camera twice in one call: the second entry finds nothing left to remove and must do
    // no harm.
    system->Unregister({fresh, fresh});
    EXPECT_THROW(system->SwitchToCamera("c"), std::out_of_range);
}

TEST_F(CameraSystemTest, AfterDisposalUnregisterAndDisableDoNothing) {
    system->SwitchToCamera("a");
    system->Dispose();
    EXPECT_NO_THROW(system->DisableCamera("a"));
    EXPECT_NO_THROW(system->Unregister(levelCameras->GetCameras()));
    // The camera that was on before the disposal stays on: neither Dispose nor the calls after it
    // touch the object.
    EXPECT_EQ(Active(), (std::set<std::string>{"a"}));
    // Unlike disabling, switching needs a registered camera, so on the emptied registry it still
    // throws.
    EXPECT_THROW(system->SwitchToCamera("a"), std::out_of_range);
}

TEST_F(CameraSystemTest, ShakeMovesTheCurrentCameraAndSettlesBack) {
    system->Shake();
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "No camera currently flagged as current,"));

    system->SwitchToCamera("a");
    auto* shaken = system->CurrentCamera()->transform();
    const engine::Vector3 start = shaken->position();
    system->Shake();
    Frames(3);
    EXPECT_NE(shaken->position(), start);
    // A second shake stops the first where it is, without completing it, and shakes from there.
    const engine::Vector3 mid = shaken->position();
    system->Shake();
    // Long enough for the second shake to finish. It returns to where it began, which is mid and
    // not the first start.
    Seconds(0.5);
    EXPECT_EQ(shaken->position(), mid);

    system->Shake();
    Frames(3);
    // Disabled in the middle of a shake, the camera is no longer current, so the next Shake warns.
    // With the warning from the start of the test that makes two; the shakes between them add
    // none.
    system->DisableCamera("a");
    system->Shake();
    EXPECT_EQ(log.Messages(engine::LogType::Warning).size(), 2u);
}

TEST_F(CameraSystemTest, BlendWaitTakesTwoFramesThenLastsUntilTheBlendEnds) {
    bool done = false;
    system->StartCoroutine(WaitThenMark(*system, done));
    // With no blend running the wait still takes two frames, which leaves a switch made just
    // before it the time to start its blend.
    Frames(1);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);

    system->SwitchToCamera("a");
    // Lets the brain take up a first, so that there is a camera to blend from when b follows.
    Frames(2);
    system->SwitchToCamera("b");
    done = false;
    system->StartCoroutine(WaitThenMark(*system, done));
    Frames(1);
    // Without a running blend the loop below would measure nothing, so the test stops here.
    ASSERT_TRUE(brain->IsBlending());
    // The routine looks before the brain's late update, so it ends on the frame after the
    // blend's last one.
    int frames = 1;
    int framesWithoutBlend = 0;
    // The cap turns a wait that does not end into a failure instead of a hang.
    while (!done && frames < 1000) {
        // Looked at before the frame runs, so this counts frames the routine was still waiting
        // through after the blend had ended. One is allowed, for the reason given above.
        if (!brain->IsBlending()) ++framesWithoutBlend;
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_LE(framesWithoutBlend, 1);
    // Slightly under 2 s, to leave room for the frames at both ends of the blend.
    EXPECT_GE(frames * kFrame, 1.9f);  // the default blend lasts 2 s
}

}  // namespace
