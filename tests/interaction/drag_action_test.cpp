// The level's dragger and the prop drag, driven by touches raised as the touch service would.
#include "interaction/performers/drag_action.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/actors/colliders/floor_collider_component.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/performers/simple_on_dragged_action.h"
#include "interaction/touch/i_touch_input_service.h"
#include "tests/interaction/actor_fixture.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/cameras.h"

namespace InteractionTests {
namespace {

using engine::Vector3;
using Game::Interaction::Actors::Colliders::CollidersProviderComponent;
using Game::Interaction::Actors::Roles::ActorRoleConfig;
using Game::Interaction::Affordances::ColliderStates;
using Game::Interaction::Performers::DragAction;
using Game::Interaction::Performers::DragActionPerformerBase;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;
using Game::Interaction::Performers::OnDraggedConfig;
using Game::Interaction::Performers::RaycastedDragContext;
using Game::Interaction::Performers::SimpleOnDraggedAction;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
using Game::Levels::Internal::Systems::Environment::FloorColliderComponent;
using ::testing::ElementsAre;

// A draggable that records where it is put.
class RecordingDraggable : public DragActionPerformerBase {
    ENGINE_OBJECT(RecordingDraggable, DragActionPerformerBase)
public:
    std::vector<RaycastedDragContext> contexts;
    std::vector<Vector3> points;
    // Ignores the action info, so a toy that is idle can be dragged by any touch, and one already
    // dragged by none.
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    void PerformAction(const ActionInfoPtr& actionInfo) override {
        DragActionPerformerBase::PerformAction(actionInfo);
        // Started is raised only if the base call left the performer busy, so a start that did not
        // take adds no Started line to the trace.
        if (IsPerforming()) RaiseActionEvent(ActionStatus::Started);
    }
    // Only records and does not move the transform, so a toy keeps its position through a drag and
    // the tests look at the points instead.
    void SetDragToPosition(TouchInfo*, Vector3 position, RaycastedDragContext context) override {
        points.push_back(position);
        contexts.push_back(context);
    }

private:
    using ActionStatus = Game::Interaction::Actors::Actions::ActionStatus;
};

// A capturer whose answers come straight from two fields, so that a test can set its rank
// directly. Calls that would constrain an object do nothing.
class Holder : public TestPerformer, public ICapturer {
    ENGINE_OBJECT(Holder, TestPerformer)
public:
    int priority = 0;
    IActor* held = nullptr;
    IActor* Actor() const override { return TestPerformer::Actor(); }
    int Priority() const override { return priority; }
    // The id is ignored: holding anything counts as capturing for every id.
    bool IsCapturing(const std::string&) const override { return held != nullptr; }
    IActor* Captured() const override { return held; }
    void SetPriority(int value) override { priority = value; }
    bool IsFull() const override { return held != nullptr; }
    engine::Transform* GetTransformForActor(IActor*) override { return nullptr; }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(ICapturable*) override {}
    void Unconstrain() override {}
};

// Being held comes down to one pointer. With a holder set, the object counts as captured and
// spoken for and passes on the holder's priority; without one it is free and reports 0.
class Held : public TestPerformer, public ICapturable {
    ENGINE_OBJECT(Held, TestPerformer)
public:
    Holder* holder = nullptr;
    IActor* Actor() const override { return TestPerformer::Actor(); }
    bool IsBeingCaptured() const override { return holder != nullptr; }
    // Asked of the holder each time, so a later SetPriority on the holder shows here at once.
    int CapturerPriority() const override { return holder ? holder->Priority() : 0; }
    ICapturer* Capturer() const override { return holder; }
    // Dibs calls change nothing, and the holder pointer stays set even after a dragger takes the
    // object. Tests of a takeover therefore look at whether the holder is still performing.
    void CallDibs(ICapturer*) override {}
    void UncallDibs() override {}
    bool WasDibsCalled() const override { return holder != nullptr; }
};

ENGINE_REGISTER(RecordingDraggable, DragActionPerformerBase, "InteractionTests.RecordingDraggable")
ENGINE_REGISTER(Holder, TestPerformer, "InteractionTests.Holder", t.Interface<ICapturer>())
ENGINE_REGISTER(Held, TestPerformer, "InteractionTests.Held", t.Interface<ICapturable>())

engine::SceneObject* Box(const std::string& name, int layer, Vector3 position, Vector3 size) {
    auto* go = engine::SceneObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
}

// A camera at (0, 2, -10) looking along +z, a floor under it, and the user actor's dragger.
class DragActionTest : public ActorFixture {
protected:
    DragActionTest() {
        auto* cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 2, -10});
        cameras->camera = cameraObject->AddComponent<engine::Camera>();
        // One unit thick and centred at y = -0.5, so its top face lies at y = 0. The ground points
        // expected below are measured from there.
        floor = Box("Floor", 10, {0, -0.5f, 0}, {40, 1, 40});
        floor->AddComponent<FloorColliderComponent>();
        // Both services are bound before the dragger is injected further down, so that they can be
        // resolved at that moment.
        container.Bind<ICameraSystem>().FromInstance(cameras).AsSingle();
        container.Bind<ITouchInputService>().FromInstance(touches).AsSingle();

        // The id is what the dragger's error names when no actor has the role, as in "Unable to
        // find IActor: draggable".
        draggableRole->SetId("draggable");
        draggableRole->SetAction(Action("onDragged"));
        draggerRole->SetId("dragger");
        draggerRole->SetAction(Action("drag"));

        auto* go = engine::SceneObject::Create("User");
        // The object stays inactive until its performers, settings and injection are in place.
        // MakeToy and MakeHolder keep the same order.
        go->SetActive(false);
        user = go->AddComponent<Actor>();
        user->SetName("actor_user");
        drag = go->AddComponent<DragAction>();
        drag->SetActionConfig(Action("drag"));
        drag->SetDraggableRole(draggableRole);
        // A holder must rank below this to lose its object: 4 gives way, while 5 and 9 keep hold.
        drag->SetPriority(5);
        // A share of the screen height. On a screen 1080 pixels high, y = 540 is 0.5 and stays
        // under 0.6, but counts as flying once a test lowers the threshold to 0.4.
        drag->SetFlyingYViewportThreshold(0.6f);
        drag->SetSkyDragOffset(3.0f);
        // Pulls a flying point back from the collider it meets: a wall face at z = -0.1 gives z =
        // -1.1.
        drag->SetSkyDragOffsetInFrontOfCollider(1.0f);
        // Lifts a point on the floor, whose top is at y = 0, to y = 0.5.
        drag->SetGroundVerticalOffset(0.5f);
        user->SetActionPerformers({drag});
        container.Inject(*user);
        container.Inject(*drag);
        go->SetActive(true);
        Record(user);
    }

    struct Toy {
        Actor* actor;
        RecordingDraggable* draggable;
    };
    // A draggable actor; with a holder, also held by it.
    Toy MakeToy(const std::string& name, Vector3 position = {}, Holder* holder = nullptr) {
        auto* go = engine::SceneObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(position);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        auto* draggable = go->AddComponent<RecordingDraggable>();
        draggable->SetActionConfig(Action("onDragged"));
        std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>> performers{
            draggable};
        // A toy without a holder gets no Held at all, so the dragger meets an object with no
        // capturable part rather than one that is merely free.
        if (holder) {
            auto* held = go->AddComponent<Held>();
            held->SetActionConfig(Action("captured"));
            held->holder = holder;
            performers.emplace_back(held);
        }
        actor->SetActionPerformers(std::move(performers));
        container.Inject(*actor);
        go->SetActive(true);
        Record(actor);
        return {actor, draggable};
    }
    Holder* MakeHolder(const std::string& name, int priority) {
        auto* go = engine::SceneObject::Create(name);
        go->SetActive(false);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        auto* holder = go->AddComponent<Holder>();
        holder->SetActionConfig(Action("capture"));
        holder->priority = priority;
        actor->SetActionPerformers({holder});
        container.Inject(*actor);
        go->SetActive(true);
        // Unlike toys and the user, holders are not passed to Record, so their events do not
        // appear in the exact trace lists that the tests compare.
        return holder;
    }
    // The context of a drag start of `toy` (null: none) by the touch.
    std::shared_ptr<ActionInfo> Start(Actor* toy, int touchId) {
        // The dragger and the dragged find each other through the roles in this info. Leaving the
        // toy out produces the case of a missing dragged actor.
        auto info = Info();
        info->SetTouchId(touchId);
        info->Add("user", user, {draggerRole});
        if (toy) info->Add("toy", toy, {draggableRole});
        return info;
    }
    // Both steps of a drag affordance: the dragger, then the dragged.
    void Drag(Toy toy, int touchId) {
        // Both steps get the same info, so they agree on the touch and on the two actors. The
        // dragger goes first, as it is the one that can refuse the drag.
        auto info = Start(toy.actor, touchId);
        user->PerformAction("drag", info);
        toy.actor->PerformAction("onDragged", info);
    }

    // Shared with the container, so the tests raise touches and read the dolly's history on the
    // same objects that the dragger works with.
    std::shared_ptr<testkit::levels::FakeCameraSystem> cameras =
        std::make_shared<testkit::levels::FakeCameraSystem>();
    std::shared_ptr<FakeTouchService> touches = std::make_shared<FakeTouchService>();
    ActorRoleConfig* draggableRole = engine::ConfigAsset::CreateInstance<ActorRoleConfig>();
    ActorRoleConfig* draggerRole = engine::ConfigAsset::CreateInstance<ActorRoleConfig>();
    engine::SceneObject* floor = nullptr;
    Actor* user = nullptr;
    DragAction* drag = nullptr;
};

TEST_F(DragActionTest, EachTouchDragsOneThingAndTwoDragsPauseTheDolly) {
    auto first = MakeToy("first");
    auto second = MakeToy("second");
    Drag(first, 1);
    // The same toy is asked for twice with only the touch id changed, so the refusal comes from
    // touch 1 being in use and not from the toy.
    EXPECT_FALSE(drag->CanPerform(Start(second.actor, 1)));  // the finger already drags
    EXPECT_TRUE(drag->CanPerform(Start(second.actor, 2)));
    EXPECT_TRUE(cameras->dolly.empty());
    Drag(second, 2);
    // One drag leaves the dolly alone. The second adds false, and dropping back to a single drag
    // adds true.
    EXPECT_THAT(cameras->dolly, ElementsAre(false));
    EXPECT_FALSE(drag->IsPerforming());  // the touch map is its only busy state

    touches->DragEnd(2);
    EXPECT_FALSE(second.draggable->IsPerforming());
    EXPECT_THAT(cameras->dolly, ElementsAre(false, true));
    touches->DragMove(2, {960, 100});
    EXPECT_TRUE(second.draggable->points.empty());  // an ended touch drags nothing
    touches->DragMove(1, {960, 100});
    // Exactly one point for one move, which also shows that the end of touch 2 left the drag of
    // touch 1 running.
    EXPECT_EQ(first.draggable->points.size(), 1u);

    drag->CancelAllDrags();
    EXPECT_FALSE(first.draggable->IsPerforming());
    EXPECT_EQ(drag->DragCount(), 0);
    // Only the last entry is checked, so it does not matter whether cancelling the one remaining
    // drag adds another true.
    EXPECT_EQ(cameras->dolly.back(), true);
    // The user's drag appears with PreStart and Started but no Finished, because it does not stay
    // busy. Finished comes from the toys, the second first, as its touch ended before the cancel.
    EXPECT_THAT(trace, ElementsAre("actor_user drag PreStart", "actor_user drag Started",
                                   "first onDragged PreStart", "first onDragged Started",
                                   "actor_user drag PreStart", "actor_user drag Started",
                                   "second onDragged PreStart", "second onDragged Started",
                                   "second onDragged Finished", "first onDragged Finished"));
}

TEST_F(DragActionTest, ARefusedDragStartLeavesNothingHeldAndTheActorReportsIt) {
    // Missing dragged actor, an actor that cannot be dragged, a holder that outranks or equals
    // the dragger: each logs its line (or nothing) and raises no Started.
    struct Case {
        const char* name;
        int holderPriority;  // -1: not held
        bool draggable;
        bool withToy;
        const char* error;  // null: silent
    };
    // In the last two rows the object belongs to a holder of priority 9 or 5, against the
    // dragger's 5. A tie goes to the holder, and losing to a holder is an ordinary outcome that
    // logs no error.
    const Case cases[] = {
        {"no_toy", -1, true, false, "Unable to find IActor: draggable"},
        {"stone", -1, false, true, "Unable to find IDraggable: in actor:stone"},
        {"outranked", 9, true, true, nullptr},
        {"equal", 5, true, true, nullptr},
    };
    // Each row uses a new touch id, so a refusal cannot come from a finger that an earlier row
    // used.
    int touch = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        log.Clear();
        Actor* toy = nullptr;
        if (c.withToy && c.draggable) {
            Holder* holder = c.holderPriority >= 0
                                 ? MakeHolder(std::string(c.name) + "_holder", c.holderPriority)
                                 : nullptr;
            toy = MakeToy(c.name, {}, holder).actor;
        } else if (c.withToy) {
            // This actor has an onDragged action but no draggable performer, so the search by role
            // finds it and the search for its draggable part fails.
            toy = MakeActor(c.name, {"onDragged"});
        }
        user->PerformAction("drag", Start(toy, ++touch));
        // PreStart comes before the checks, so a refused start still shows it, followed by
        // UnableToStart where Started would be.
        EXPECT_THAT(trace,
                    ElementsAre("actor_user drag PreStart", "actor_user drag UnableToStart"));
        EXPECT_EQ(drag->DragCount(), 0);
        if (c.error)
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.error)) << log.Dump();
        else
            EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
    }
}

TEST_F(DragActionTest, ADraggerOfHigherPriorityTakesTheObjectFromItsHolder) {
    auto* holder = MakeHolder("hand", 4);
    auto toy = MakeToy("toy", {}, holder);
    holder->Actor()->PerformAction("capture", Info());
    // The hand must be busy before the drag, or the check that it has stopped would pass without
    // any takeover.
    ASSERT_TRUE(holder->IsPerforming());

    Drag(toy, 1);
    EXPECT_FALSE(holder->IsPerforming());
    EXPECT_TRUE(toy.draggable->IsPerforming());
}

// Where the finger points: each row a screen point, the flying threshold, the scene's extra
// colliders and the dragged object's agent; the context and point the walk gives.
TEST_F(DragActionTest, TheRayWalkFindsTheKindOfPlaceUnderTheFinger) {
    // The toy stands on the straight line from the camera to the wall but has no collider from
    // MakeToy, so the ray goes past it.
    auto toy = MakeToy("toy", {0, 2, -2});
    // Centred at z = 0 and 0.2 thick, so the face toward the camera is at z = -0.1, the depth
    // expected in the wall rows.
    auto* wall = Box("Wall", 7, {0, 2, 0}, {4, 4, 0.2f});
    // Sits on the straight-ahead ray in front of the wall. When it is on, the wall behind no
    // longer counts and the point falls back to free air.
    auto* glass = Box("Glass", 14, {0, 2, -5}, {0.5f, 0.5f, 0.5f});
    glass->SetActive(false);
    struct Case {
        const char* name;
        float y;  // screen pixels from the bottom
        float threshold;
        bool wallOn, glassOn, agent;
        RaycastedDragContext context;
        Vector3 point;
        int wallLayer = 7;
    };
    // Ray through (960, 100): down toward the floor, which it meets at z = 2 / 0.47 - 10.
    const float d = std::tan(30.0f * engine::Mathf::Deg2Rad) * (100.0f / 540.0f - 1.0f);
    const Vector3 down = Vector3::Normalize({0, d, 1});
    // Falling from y = 2 takes about 4.25 units, so the ray lands near z = -5.75, well before the
    // wall.
    const float floorZ = -10.0f + 2.0f / -d;
    // The point where the ray reaches a depth of 0.3 from the camera. Dividing by dir.z turns that
    // depth into a length along a slanted ray; straight ahead dir.z is 1 and the point is (0, 2,
    // -9.7).
    auto nearPoint = [&](Vector3 dir) { return Vector3{0, 2, -10} + dir * (0.3f / dir.z); };
    const Vector3 ahead{0, 0, 1};
    // Free-air rows expect a point 7 units beyond the near point, so straight ahead gives z =
    // -2.7. In the agent row the wall is met at the same depth as before, but the height drops
    // from 2 to 0.
    const Case cases[] = {
        {"floor", 100, 0.6f, true, false, false, RaycastedDragContext::Ground, {0, 0.5f, floorZ}},
        {"floor_airborne", 100, 0.05f, true, false, false, RaycastedDragContext::Sky,
         nearPoint(down) + down * 7.0f},
        {"wall",
         540,
         0.6f,
         true,
         false,
         false,
         RaycastedDragContext::InfrontOfDragColliderRegular,
         {0, 2, -0.1f}},
        {"wall_airborne", 540, 0.4f, true, false, false, RaycastedDragContext::Sky, {0, 2, -1.1f}},
        {"wall_off", 540, 0.6f, false, false, false, RaycastedDragContext::Sky,
         nearPoint(ahead) + ahead * 7.0f},
        {"see_through", 540, 0.6f, true, true, false, RaycastedDragContext::Sky,
         nearPoint(ahead) + ahead * 7.0f},
        // The ray sees layers 6, 7, 10 and 14 only.
        {"wall_layer_6",
         540,
         0.6f,
         true,
         false,
         false,
         RaycastedDragContext::InfrontOfDragColliderRegular,
         {0, 2, -0.1f},
         6},
        {"wall_layer_5", 540, 0.6f, true, false, false, RaycastedDragContext::Sky,
         nearPoint(ahead) + ahead * 7.0f, 5},
        // Last: the agent stays.
        {"wall_agent",
         540,
         0.6f,
         true,
         false,
         true,
         RaycastedDragContext::InfrontOfColliderNavMeshAgent,
         {0, 0, -0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Threshold, wall, layer and glass are set anew for every row, so rows without an agent
        // can be reordered freely.
        drag->SetFlyingYViewportThreshold(c.threshold);
        wall->GetComponent<engine::BoxCollider>()->SetEnabled(c.wallOn);
        wall->SetLayer(c.wallLayer);
        glass->SetActive(c.glassOn);
        if (c.agent) toy.actor->sceneObject()->AddComponent<engine::NavMeshAgent>();
        Frames(1);  // colliders sync
        Vector3 point;
        EXPECT_EQ(drag->FindDragPoint({960, c.y}, toy.draggable, point), c.context);
        EXPECT_NEAR(point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(point.z, c.point.z, 1e-3f);
    }
}

TEST_F(DragActionTest, TheFreeAirPointStaysInFrontOfACameraPlacedBeyondTheOrigin) {
    // Looking back along -z from z = 5: the depth formula gives 5 - ... < 0, so the dragged
    // object's own distance (7) is used.
    auto* cameraTransform = cameras->camera->transform();
    cameraTransform->SetPosition({0, 2, 5});
    // Turned half round, the camera faces -z, which puts the toy at z = -2 exactly 7 units ahead
    // of it.
    cameraTransform->SetEulerAngles({0, 180, 0});
    auto toy = MakeToy("toy", {0, 2, -2});
    Frames(1);
    Vector3 point;
    // At y = 800 the finger is at 0.74 of the screen height, above the threshold of 0.6, and the
    // ray rises away from the floor.
    EXPECT_EQ(drag->FindDragPoint({960, 800}, toy.draggable, point), RaycastedDragContext::Sky);
    const Vector3 toPoint = point - cameraTransform->position();
    EXPECT_GT(Vector3::Dot(toPoint, cameraTransform->forward()), 0.0f);
    // The length is 7 plus the stretch to depth 0.3, which grows as the ray slants: the cosine
    // here is about 0.964, so the total is about 7.31.
    EXPECT_NEAR(toPoint.magnitude(),
                7.0f + 0.3f / Vector3::Dot(Vector3::Normalize(toPoint), cameraTransform->forward()),
                1e-3f);
}

// --- the prop drag ---

ColliderStates States(bool main, bool overlap, bool kinematic, bool gravity) {
    ColliderStates states;
    states.MainColliderOn = main;
    states.OverlapColliderOn = overlap;
    states.IsKinematic = kinematic;
    states.IsGravityEnabled = gravity;
    return states;
}

class PropDragTest : public DragActionTest {
protected:
    // The base constructor has already run, so the user, its dragger and the dragger role exist
    // and can be used here.
    PropDragTest() {
        auto* go = engine::SceneObject::Create("Prop");
        go->SetActive(false);
        prop = go->AddComponent<Actor>();
        prop->SetName("prop");
        auto* body = go->AddComponent<engine::Rigidbody>();
        colliders = go->AddComponent<CollidersProviderComponent>();
        // All three parts are assigned because GetColliderStates throws when one is missing, and
        // the drag test reads the states back.
        colliders->Rigidbody = body;
        colliders->MainCollider = go->AddComponent<engine::BoxCollider>();
        colliders->OverlapCollider = go->AddComponent<engine::BoxCollider>();
        dragged = go->AddComponent<SimpleOnDraggedAction>();
        dragged->SetActionConfig(Action("onDragged"));
        dragged->SetDraggerRole(draggerRole);
        dragged->SetCollidersProvider(colliders);
        dragged->SetConfig(config);
        // The two sets differ in all four flags, so a flag that failed to switch at the start or
        // the end of a drag would show up.
        dragged->SetOnDragStartedStates(States(false, false, true, false));
        dragged->SetOnDragFinishedStates(States(true, true, false, true));
        prop->SetActionPerformers({dragged});
        container.Inject(*prop);
        go->SetActive(true);
        // The actor's own drag events go into the same trace as its action events, so that their
        // order relative to each other is checked too.
        prop->AddOnDragStarted([this] { trace.push_back("drag started"); });
        prop->AddOnDragUpdated([this] { trace.push_back("drag updated"); });
        prop->AddOnDragEnded([this] { trace.push_back("drag ended"); });
        Record(prop);
    }

    // Member initialisers run before the constructor body, so the config already exists when it is
    // passed to the performer above.
    OnDraggedConfig* config = engine::ConfigAsset::CreateInstance<OnDraggedConfig>();
    Actor* prop = nullptr;
    CollidersProviderComponent* colliders = nullptr;
    SimpleOnDraggedAction* dragged = nullptr;
};

TEST_F(PropDragTest, ADraggedPropFollowsTheFingerWithItsCollidersSwitchedForTheDrag) {
    auto info = Start(prop, 1);
    user->PerformAction("drag", info);
    prop->PerformAction("onDragged", info);
    EXPECT_TRUE(dragged->IsBeingDragged());
    // Asked with a different touch, so the refusal comes from the prop being dragged already and
    // not from a busy finger.
    EXPECT_FALSE(dragged->CanPerform(Start(prop, 2)));
    EXPECT_EQ(colliders->GetColliderStates().ToString(),
              States(false, false, true, false).ToString());
    touches->DragMove(1, {960, 100});
    // The same screen point as in the ray walk above, where the floor is met near z = -5.75. The
    // looser bound only needs the prop to have moved toward the camera.
    EXPECT_LT(prop->transform()->position().z, -1.0f);  // on the floor in front of the camera
    EXPECT_NEAR(prop->transform()->position().y, 0.5f, 1e-3f);
    touches->DragEnd(1);
    EXPECT_FALSE(dragged->IsBeingDragged());
    EXPECT_EQ(colliders->GetColliderStates().ToString(),
              States(true, true, false, true).ToString());
    // The action's event comes before the actor's at both ends: Started, then "drag started";
    // Finished, then "drag ended". The single move gives a single update.
    EXPECT_THAT(trace,
                ElementsAre("actor_user drag PreStart", "actor_user drag Started",
                            "prop onDragged PreStart", "prop onDragged Started", "drag started",
                            "drag updated", "prop onDragged Finished", "drag ended"));
}

TEST_F(PropDragTest, APropWithoutItsDraggerLogsAndDoesNotStart) {
    auto info = Info();
    // The prop is in the info but nobody holds the dragger role, so the search for the dragger
    // comes up empty.
    info->Add("prop", prop, {draggableRole});
    prop->PerformAction("onDragged", info);
    // The text has no space after the colon, unlike the dragger's own message about a missing
    // actor.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find IActor:dragger")) << log.Dump();
    EXPECT_THAT(trace, ElementsAre("prop onDragged PreStart", "prop onDragged UnableToStart"));
    EXPECT_FALSE(dragged->IsBeingDragged());
}

TEST_F(PropDragTest, TheStrategiesTurnAndOffsetThePropAndOnlyUnknownValuesLog) {
    using R = OnDraggedConfig::RotationStrategy;
    using P = OnDraggedConfig::PositionStrategy;
    auto* t = prop->transform();
    // Shared by all rows, so only the chosen strategies and the context decide the result.
    config->RotationAngle = {0, 90, 0};
    config->PositionOffset = {1, 2, 3};
    struct Case {
        const char* name;
        R rotation;
        P position;
        RaycastedDragContext context;
        Vector3 forward;  // after Rotate, from a start facing +x
        Vector3 offset;
        const char* error;
    };
    // GlobalRotation sets the angle rather than adding it: the start is already at 90 degrees, so
    // the prop still faces +x, where adding would turn it to -z. The local offset (1, 2, 3)
    // becomes 1 * (0, 0, -1) + 2 * (0, 1, 0) + 3 * (1, 0, 0) = (3, 2, -1).
    const Case cases[] = {
        {"none", R::None, P::None, RaycastedDragContext::Ground, {1, 0, 0}, {}, nullptr},
        {"identity_global",
         R::Identity,
         P::GlobalOffset,
         RaycastedDragContext::Sky,
         {0, 0, 1},
         {1, 2, 3},
         nullptr},
        // Turned by 90 degrees about y: right is -z, forward is +x.
        {"global_local",
         R::GlobalRotation,
         P::LocalOffset,
         RaycastedDragContext::Sky,
         {1, 0, 0},
         {3, 2, -1},
         nullptr},
        {"on_ground",
         R::None,
         P::GlobalOffsetOnGround,
         RaycastedDragContext::Ground,
         {1, 0, 0},
         {1, 2, 3},
         nullptr},
        {"off_ground",
         R::None,
         P::GlobalOffsetOnGround,
         RaycastedDragContext::Sky,
         {1, 0, 0},
         {},
         nullptr},
        {"unknown_rotation",
         static_cast<R>(7),
         P::None,
         RaycastedDragContext::Sky,
         {1, 0, 0},
         {},
         "RotationStrategy not implemented: 7"},
        {"unknown_position",
         R::None,
         static_cast<P>(9),
         RaycastedDragContext::Sky,
         {1, 0, 0},
         {},
         "PositionStrategy not implemented: 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The rows share one prop and Rotate may turn it, so each row starts again from facing +x.
        t->SetEulerAngles({0, 90, 0});
        config->Rotation = c.rotation;
        config->Position = c.position;
        // Turned first, because a local offset is measured along the prop's axes after the turn.
        dragged->Rotate();
        const Vector3 offset = dragged->CalculateOffset(c.context);
        EXPECT_TRUE((t->forward() - c.forward).magnitude() < 1e-4f) << t->forward().ToString();
        EXPECT_TRUE((offset - c.offset).magnitude() < 1e-4f) << offset.ToString();
        // An unknown value logs and does not throw: the prop keeps its rotation, or the offset is
        // zero. Known strategies must log no error, even where they change nothing.
        if (c.error)
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.error)) << log.Dump();
        else
            EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
    }
}

}  // namespace
}  // namespace InteractionTests
