// Taps on the board: in coding mode they reach the tap listener of the object hit, and nothing
// during a transition or a run, or on an object without one.
#include <gmock/gmock.h>

#include "activities/coding/coding/board.h"
#include "activities/coding/coding/play.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/di/di_container.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/world_test.h"

namespace {

namespace vc = Game::Levels::Activities::VorboCoding;

class CodingBoardTapsTest : public testkit::WorldTest {};

// A tap is judged by the OnTouch trigger on the rock's animator. Nothing here clears that trigger,
// so both taps that must be ignored come before the one that must set it; in the other order they
// would prove nothing.
TEST_F(CodingBoardTapsTest, OnlyCodingModeTapsReachTheHitObjectsListener) {
    auto touch = std::make_shared<InteractionTests::FakeTouchService>();
    auto mode = std::make_shared<vc::InGameModeController>();
    engine::DiContainer container;
    container.Bind<Game::Interaction::Touch::ITouchInputService>().FromInstance(touch);
    // The binding is made for the interface, so the shared pointer is converted to it, while the
    // test keeps the controller type in order to call Update.
    container.Bind<vc::IGameModeProvider>().FromInstance(
        std::static_pointer_cast<vc::IGameModeProvider>(mode));
    auto* cam = engine::SceneObject::Create("Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    controller->AddParameter("OnTouch", engine::AnimatorControllerParameterType::Trigger);
    engine::AnimatorState idle;
    idle.name = "Idle";
    controller->AddLayer("Base Layer").states.push_back(idle);
    auto* rock = engine::SceneObject::Create("Rock");
    rock->transform()->SetPosition({0, 0, 10});
    rock->AddComponent<engine::BoxCollider>();
    auto* animator = rock->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    rock->AddComponent<vc::Coding::BoardObstacle>()->SetAnimator(animator);
    // The bare object has a collider but no listener. It stands three units to the side of the
    // rock, so a tap on it cannot hit the rock.
    auto* bare = engine::SceneObject::Create("Bare");
    bare->transform()->SetPosition({3, 0, 10});
    bare->AddComponent<engine::BoxCollider>();
    container.InstantiateComponentOnNewSceneObject<vc::Coding::PlayerCodingInput>("Input");
    Frames(1);
    // Projects a world point through the camera and drops the depth, so the taps follow the
    // camera's own view and no pixel positions are written into the test.
    auto at = [&](engine::Vector3 p) {
        const auto s = camera->WorldToScreenPoint(p);
        return engine::Vector2{s.x, s.y};
    };
    mode->Update(vc::GameMode::Run);
    touch->Tap(at({0, 0, 10}));
    EXPECT_FALSE(animator->IsTriggerSet("OnTouch"));
    mode->Update(vc::GameMode::Coding);
    touch->Tap(at({3, 0, 10}));  // no listener there
    EXPECT_FALSE(animator->IsTriggerSet("OnTouch"));
    touch->Tap(at({0, 0, 10}));
    EXPECT_TRUE(animator->IsTriggerSet("OnTouch"));
}

}  // namespace
