// The build-and-play area: the camera's pan, its per-frame slide and bounds, the carousel's
// slide taking the pan back; the figure's kinematic switches, throw and celebration on a point;
// the prop's body on pick-up, drop, throw and attach, and its hand-over to a point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/app/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/carousel/transition_system.h"
#include "interaction/gestures/i_transition_system.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/brick_building/build_and_play_camera_controller.h"
#include "sandbox/brick_building/build_and_play_prop.h"
#include "sandbox/brick_building/build_and_play_tokkel.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/dragging_states.h"
#include "tests/sandbox/tokkel_fixture.h"

namespace BuildAndPlayTests {

// A carousel stand-in that only raises its slide start.
class Carousel : public engine::GameBehaviour, public Tamblin::ITransitionSystem {
    ENGINE_OBJECT(Carousel, engine::GameBehaviour)
public:
    engine::Event<> started;
    engine::Event<>& OnTransitionStart() override { return started; }
    // Registers itself as the current transition system on waking and withdraws in OnDestroy, so a
    // later test does not find a carousel that is gone.
    void Awake() override { SetInstance(this, this); }
    void OnDestroy() override { ClearInstance(this); }
};

}  // namespace BuildAndPlayTests

ENGINE_REGISTER(BuildAndPlayTests::Carousel, engine::GameBehaviour, "BuildAndPlayTests.Carousel")

namespace {

using namespace engine;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::BrickBuilding::BuildAndPlayCameraController;
using Tamblin::BrickBuilding::BuildAndPlayProp;
using Tamblin::BrickBuilding::BuildAndPlayTokkel;
namespace States = Tamblin::Character::States;

// Pans a real camera through the controller, either by calling Pan directly or by sending a whole
// drag through its touch input. Positions are compared in world units: pixels divided by dpi times
// two, with the sign turned round.
class BuildAndPlayCameraTest : public testkit::WorldTest {
protected:
    void SetUp() override { camera = sandboxtest::MakeMainCamera(); }

    // Place the camera before calling this when its start matters. The bounds are set before the
    // first frame runs, and they are world x values, not distances from the start.
    BuildAndPlayCameraController* Controller(Vector2 bounds = {-1, 1}) {
        auto* controller = Spawn<BuildAndPlayCameraController>("Backdrop");
        controller->cameraBounds = bounds;
        Frames(1);
        return controller;
    }
    // A drag whose frames move the pointer by `steps` pixels in x, then the release.
    void Drag(BuildAndPlayCameraController* controller, std::initializer_list<float> steps) {
        // Each step sets the delta and moves the position by the same amount, then runs one frame.
        // No frame runs after the release, so the caller sees the camera before it starts to
        // slide, with the last step as its starting speed.
        auto* input = controller->touchInput();
        pointer->position = {500, 500};
        input->OnPointerDown(*pointer);
        pointer->dragging = true;
        input->OnBeginDrag(*pointer);
        for (float step : steps) {
            pointer->delta = {step, 0};
            pointer->position.x += step;
            Frames(1);
        }
        input->OnEndDrag(*pointer);
        pointer->dragging = false;
        input->OnPointerUp(*pointer);
    }
    float X() const { return camera->transform()->position().x; }

    Camera* camera = nullptr;
    std::shared_ptr<PointerEventData> pointer = std::make_shared<PointerEventData>();
};

TEST_F(BuildAndPlayCameraTest, APanMovesAgainstTheFingerByTheDpiWithinTheBounds) {
    struct Case {
        float dpi, pixels, bounds, expected;
    };
    // 96 px at 96 dpi over dragOffset 2 is half a unit; no dpi pans as 160; the bounds clamp.
    for (const Case c : {Case{96, 96, 1, -0.5f}, Case{0, 96, 1, -0.3f}, Case{-5, -96, 1, 0.3f},
                         Case{96, 960, 1, -1.0f}, Case{96, -960, 1, 1.0f}}) {
        Screen::SetDpi(c.dpi);
        // The previous case has moved the camera, so each case starts again from x 0.
        camera->transform()->SetPosition({0, 0, -10});
        auto* controller = Controller({-c.bounds, c.bounds});
        controller->Pan(c.pixels);
        EXPECT_NEAR(X(), c.expected, 1e-5f) << c.dpi << " dpi, " << c.pixels << " px";
        EXPECT_EQ(camera->transform()->position().y, 0.0f);
        EXPECT_EQ(camera->transform()->position().z, -10.0f);
        // Removed at once, so that the next case has a single controller moving the camera.
        Object::DestroyImmediate(controller->sceneObject());
    }
}

TEST_F(BuildAndPlayCameraTest, AfterADragTheCameraSlidesOnSlowingByAFactorEachFrame) {
    Screen::SetDpi(96);
    // Bounds this wide keep the clamp out of the sums below.
    auto* controller = Controller({-100, 100});
    Drag(controller, {4, 4, 10});
    const float unit = 1.0f / (96.0f * 2.0f);
    EXPECT_NEAR(X(), -18 * unit, 1e-5f);  // no slide while dragging
    float expected = X();
    // The first frame of the slide repeats the whole last step of 10 px, and only then does the
    // factor apply: 10, 10 * 0.85 = 8.5, 8.5 * 0.85 = 7.225.
    for (float step : {10.0f, 8.5f, 7.225f}) {
        Frames(1);
        expected -= step * unit;
        EXPECT_NEAR(X(), expected, 1e-5f);
    }
    // Until the step falls below 0.01 px: 10 * 0.85^n < 0.01 from n = 43.
    Frames(39);
    // With the three frames above, 42 have passed: 10 * 0.85^42 is about 0.0109, still over the
    // limit. One more frame brings it to about 0.0092.
    EXPECT_GT(std::abs(controller->Speed()), 0.01f);
    Frames(1);
    EXPECT_LT(std::abs(controller->Speed()), 0.01f);
    const float resting = X();
    // Compared exactly, because the slide has to end and not merely become too small to see.
    Frames(5);
    EXPECT_EQ(X(), resting);
    // The 18 px of the drag plus the sum of 43 shrinking steps, about 66.6 px, make 84.6 px. At
    // 192 px to a unit the camera rests near x -0.44.
    EXPECT_NEAR(resting, -(18 + 10 * (1 - std::pow(0.85f, 43.0f)) / 0.15f) * unit, 1e-4f);
}

TEST_F(BuildAndPlayCameraTest, ACarouselSlideStopsTheSlideAndTakesThePanBack) {
    Screen::SetDpi(96);
    auto* carousel = Spawn<BuildAndPlayTests::Carousel>("Carousel");
    // Starting away from zero shows that the pan is taken back to where the camera stood and not
    // to the world's origin.
    camera->transform()->SetPosition({80, 0, -10});
    auto* controller = Controller({78, 82});
    Drag(controller, {-20, -20});
    // The drag gives 40 px and the two slide frames 20 and 17 more, so the camera is about 0.4 to
    // the right, well inside the bounds and still moving.
    Frames(2);
    ASSERT_GT(X(), 80.0f);
    carousel->started.Invoke();
    // Checked before another frame runs: the event itself puts the camera back and clears the
    // speed. The frames after it show that no slide is left over.
    EXPECT_NEAR(X(), 80.0f, 1e-5f);
    EXPECT_EQ(controller->Speed(), 0.0f);
    Frames(5);
    EXPECT_NEAR(X(), 80.0f, 1e-5f);
}

TEST_F(BuildAndPlayCameraTest, InTheHubItPansOnlyWhileItsSubSceneIsTheCurrentOne) {
    Screen::SetDpi(96);
    auto* controller = Controller({-100, 100});
    auto* go = SceneObject::Create("Hub");
    go->SetActive(false);
    auto* carousel = go->AddComponent<Tamblin::Hub::TransitionSystem>();
    carousel->sceneReferences.emplace_back("Bricks");
    carousel->sceneReferences.emplace_back("Elsewhere");
    // The controller's own scene comes first, so it is the current one until the carousel is reset
    // to index 1.
    carousel->sceneNames = {controller->sceneObject()->scene().name(), "Elsewhere"};
    go->SetActive(true);
    Drag(controller, {-96});
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    carousel->ResetTransition(1);  // another sub-scene is current
    const float before = X();
    // The first drag left a speed behind, so this covers both a new pan and the old slide: neither
    // may move the camera while another sub-scene is current.
    Drag(controller, {-96, -96});
    Frames(5);
    EXPECT_EQ(X(), before);
    EXPECT_EQ(controller->Speed(), 0.0f);
}

class BuildAndPlayTokkelTest : public sandboxtest::TokkelTest {
protected:
    // Adds the body in the set-up callback handed to Figure. The body member points at the latest
    // figure's body, so it is valid only while that figure lives; the looping tests get a new one
    // on each pass.
    BuildAndPlayTokkel* Thrower(const Vector3& at = {}) {
        auto* figure = Figure<BuildAndPlayTokkel>(at, "Figure", [](SceneObject* root) {
            auto* body = root->AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
        });
        body = figure->Body();
        return figure;
    }
    Rigidbody* body = nullptr;
};

TEST_F(BuildAndPlayTokkelTest, AFlickInTheAirThrowsTheFigureUntilItLandsASlowReleaseDoesNot) {
    struct Case {
        float flick;
        bool thrown;
    };
    // Both cases lift the figure to the same height and differ only in how far the finger jumps
    // sideways in the last four frames, which sets the speed at release.
    for (const Case c : {Case{3.0f, true}, Case{0.2f, false}}) {
        auto* figure = Thrower({0, 0, 0});
        ASSERT_NE(body, nullptr);
        BeginDrag({0, 0, 0});
        Frames(1);
        EXPECT_TRUE(In<States::DraggingState>(figure));
        EXPECT_TRUE(body->isKinematic());
        EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
        MoveTo({0, 3, 0});
        // Ten frames with the finger still, so that the lift itself does not count as part of the
        // flick.
        Frames(10);
        MoveTo({c.flick, 3, 0});
        Frames(4);
        Release();
        EXPECT_FALSE(body->isKinematic());
        EXPECT_EQ(figure->IsTossed(), c.thrown);
        if (c.thrown) {
            // The flick is faster than a throw may be, so the speed is cut to the maximum while
            // the direction stays to the right.
            EXPECT_NEAR(body->velocity().magnitude(), figure->toss.maxMagnitude, 1e-3f);
            EXPECT_GT(body->velocity().x, 0.0f);
            EXPECT_EQ(body->velocity().z, 0.0f);
            ASSERT_TRUE(RunUntil([&] { return !figure->IsTossed(); }, 5));
            EXPECT_FALSE(figure->IsInAir());
            EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
        }
        ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 10));
        Object::DestroyImmediate(figure->sceneObject());
    }
}

TEST_F(BuildAndPlayTokkelTest, AThrowCutShortByAScenesEndLeavesNothingRunning) {
    auto* figure = Thrower({0, 0, 0});
    BeginDrag({0, 0, 0});
    Frames(1);
    MoveTo({0, 3, 0});
    Frames(10);
    MoveTo({3, 3, 0});
    Frames(4);
    Release();
    ASSERT_TRUE(figure->IsTossed());
    Object::Destroy(figure->sceneObject());  // Home mid-throw: the scene goes
    // Enough frames for anything still tied to the throw to run against the destroyed figure; it
    // would show up in the log as an exception or error.
    Frames(30);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(BuildAndPlayTokkelTest, PutOnAPointItIsKinematicAndCelebratesOnceIdleUnlessTakenOff) {
    for (bool takenOff : {false, true}) {
        auto* figure = Thrower({0, 0, 0});
        auto* point = engine::SceneObject::Create("Spot")->AddComponent<AttachPoint>();
        // Placed almost at the figure's feet, so a very short drag is enough to attach it before
        // the release.
        point->transform()->SetPosition({0.05f, 0, 0});
        figure->AddAttachPoint(point);
        BeginDrag({0, 0.2f, 0});
        MoveTo({0.05f, 0.2f, 0});
        ASSERT_TRUE(RunUntil([&] { return figure->IsAttached(); }, 2));
        Release();
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(figure->IsTossed());
        if (takenOff) {
            // An odd mass set on purpose: finding 1 again after Detach proves that taking the
            // figure off resets the body, not just its kinematic switch.
            body->SetMass(3.0f);
            figure->Detach();
            EXPECT_EQ(body->mass(), 1.0f);
            EXPECT_FALSE(body->isKinematic());
        }
        bool celebrated = false;
        // Looks at every frame because the celebration is a state that may pass. When the figure
        // was taken off, all 30 frames run and none may show it.
        for (int i = 0; i < 30 && !celebrated; ++i) {
            Frames(1);
            celebrated = In<States::CelebratingState>(figure);
        }
        EXPECT_EQ(celebrated, !takenOff);
        Object::DestroyImmediate(figure->sceneObject());
        Object::DestroyImmediate(point->sceneObject());
    }
}

class BuildAndPlayPropTest : public testkit::WorldTest {
protected:
    void SetUp() override { cam = sandboxtest::MakeMainCamera(); }
    // The object is inactive while it is set up, so a body asked for is already there when the
    // prop wakes. Without one the prop has to add its own.
    BuildAndPlayProp* Prop(const Vector3& at, bool withBody) {
        auto* prop = SpawnInactive<BuildAndPlayProp>("Brick");
        if (withBody) prop->sceneObject()->AddComponent<Rigidbody>();
        prop->transform()->SetPosition(at);
        prop->useDragOffset = false;
        prop->returnToOrigin = false;
        prop->sceneObject()->SetActive(true);
        Frames(1);
        return prop;
    }
    // Aims the one shared pointer event at a world position. Each call overwrites the last, so use
    // the result at once and do not keep two.
    PointerEventData* At(const Vector3& world) {
        return &sandboxtest::PointAt(cam, *pointer, world);
    }
    Camera* cam = nullptr;
    std::shared_ptr<PointerEventData> pointer = std::make_shared<PointerEventData>();
};

TEST_F(BuildAndPlayPropTest, PickedUpItIsKinematicLetGoItFallsOrIsThrownUntilItSlows) {
    struct Case {
        float flick;
        bool thrown;
    };
    for (const Case c : {Case{2.0f, true}, Case{0.3f, false}}) {
        for (bool withBody : {false, true}) {
            auto* prop = Prop({0, 1, 0}, withBody);
            ASSERT_NE(prop->Body(), nullptr);  // one is added when the object has none
            EXPECT_FLOAT_EQ(prop->SmoothTime(), 0.055f);
            prop->HandleDragBegin(At({0, 1, 0}));
            auto* body = prop->Body();
            EXPECT_TRUE(body->isKinematic());
            EXPECT_FALSE(body->useGravity());
            EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionZ);
            Frames(4);
            // No frame runs between this move and the release, so the whole jump counts as the
            // speed of the last moment: 2 units throw the prop, 0.3 do not.
            prop->HandleDragUpdate(At({c.flick, 1, 0}));
            prop->HandleDragEnd(At({c.flick, 1, 0}));
            EXPECT_FALSE(body->isKinematic());
            EXPECT_TRUE(body->useGravity());
            EXPECT_EQ(prop->IsTossed(), c.thrown);
            if (c.thrown) {
                EXPECT_NEAR(body->velocity().magnitude(), prop->toss.maxMagnitude, 1e-3f);
                EXPECT_EQ(body->velocity().z, 0.0f);
                // Slowed to a squared speed of 0.1 or less: stopped dead, no longer thrown.
                body->SetUseGravity(false);
                // 0.3 squared is 0.09, just under the limit. Gravity is off because a frame of
                // falling would add to the speed and could carry it over.
                body->SetVelocity({0.3f, 0, 0});
                Frames(1);
                EXPECT_FALSE(prop->IsTossed());
                EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
            }
            Object::DestroyImmediate(prop->sceneObject());
        }
    }
}

TEST_F(BuildAndPlayPropTest, AttachedOnReleaseItLosesItsBodyAndGetsOneAgainOnPickUp) {
    auto* prop = Prop({-1, 1, 0}, true);
    auto* point = Spawn<AttachPoint>("Stud");
    point->transform()->SetPosition({1, 1, 0});
    prop->AddAttachPoint(point);
    prop->HandleDragBegin(At({-1, 1, 0}));
    // The prop needs some frames to follow the finger across, so the drag is repeated until it
    // attaches, for at most 60 frames. It attaches while still held; the release comes after.
    for (int i = 0; i < 60 && !prop->IsAttached(); ++i) {
        prop->HandleDragUpdate(At({1.02f, 1, 0}));
        Frames(1);
    }
    ASSERT_TRUE(prop->IsAttached());
    prop->HandleDragEnd(At({1.02f, 1, 0}));
    EXPECT_EQ(prop->Body(), nullptr);
    EXPECT_FALSE(prop->IsTossed());
    // Body() is already null at the release, but the component itself is looked for only after a
    // frame, when its removal has taken effect.
    Frames(1);
    EXPECT_EQ(prop->GetComponent<Rigidbody>(), nullptr);
    prop->HandleDragBegin(At({1, 1, 0}));
    ASSERT_NE(prop->Body(), nullptr);
    EXPECT_TRUE(prop->Body()->isKinematic());
}

TEST_F(BuildAndPlayPropTest, AHandOverTakesTheNearestFreePointInReachElseTheDrop) {
    auto* prop = Prop({0, 1, 0}, true);
    auto* near = Spawn<AttachPoint>("Near");
    near->transform()->SetPosition({0.2f, 1, 0});
    auto* far = Spawn<AttachPoint>("Far");
    far->transform()->SetPosition({5, 1, 0});
    prop->AddAttachPoint(far);
    prop->TransferAttach();  // out of reach: dropped, under gravity
    EXPECT_FALSE(prop->IsAttached());
    ASSERT_NE(prop->Body(), nullptr);
    EXPECT_TRUE(prop->Body()->useGravity());
    // No frame has run since the drop, so the prop is still at x 0 and this point is 0.2 away.
    prop->AddAttachPoint(near);
    prop->TransferAttach();
    EXPECT_EQ(prop->CurrentAttachPoint(), near);
    // Dropping an attached prop must not make it fall: it stays on its point and gives up its body
    // instead.
    prop->Drop();
    EXPECT_EQ(prop->Body(), nullptr);  // attached: no body
}

}  // namespace
