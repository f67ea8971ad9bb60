// The walking robot and the tap router: floor taps, the marker, the gags' growing odds, the
// cookies, the camera volumes and the trip to the launcher.
#include <gmock/gmock.h>

#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/input/nav_mesh_tap.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;

// Drives the tap router and the walking robot together in a composed scene with one floor box and
// one marker. Taps go in as screen points and come out as destinations or gags, while trigger
// volumes are handed straight to the walker. The tests read the result from the walker's
// destination, flags and odds and from which objects are active. SetUp has to place the boxes and
// wire the router before a test can tap.
class WalkingRobotTest : public GravityCubesTest {
protected:
    // The floor box spans x -6 to 2 and z 0 to 10, the marker x 5 to 7 and z 4 to 6, so the two
    // targets never overlap.
    void SetUp() override {
        Compose();
        floorBox = Box("Navmesh", {-2, 0, 5}, {8, 0.2f, 10});
        marker = Box("GravityCubes", {6, 0, 5}, {2, 0.2f, 2});
        // Raised to y 3 so that a destination copying this point's own height would show up in the
        // marker test.
        launcherPoint = engine::SceneObject::Create("LauncherPoint")->transform();
        launcherPoint->SetPosition({6, 3, 8});
        router = Spawn<gc::Input::NavMeshTap>("Taps");
        // The mask 1 << 10 selects layer 10, the layer TappingTheRobotRunsAGag puts the robot on.
        router->SetParts(touch, walkingRobot, launcherPoint, 1 << 10);
        Frames(1);
    }
    engine::SceneObject* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }
    // Goes through the camera because the touch source takes screen positions; the tap then meets
    // whatever lies on the camera's ray through the given point.
    void TapAt(const engine::Vector3& world) {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        touch->Tap({s.x, s.y});
    }
    // The next draw of the engine's random source, left undrawn.
    static float NextDraw() {
        // Putting the saved state back makes the code under test draw this same number, so a roll
        // can be foretold without being changed.
        const auto state = engine::Random::GetState();
        const float r = engine::Random::value();
        engine::Random::SetState(state);
        return r;
    }

    engine::SceneObject* floorBox = nullptr;
    engine::SceneObject* marker = nullptr;
    engine::Transform* launcherPoint = nullptr;
    gc::Input::NavMeshTap* router = nullptr;
};

TEST_F(WalkingRobotTest, AFloorTapSendsTheRobotThereAtItsOwnHeight) {
    TapAt({-1, 0, 4});
    EXPECT_NEAR(walker->Destination().x, -1, 1e-2);
    EXPECT_NEAR(walker->Destination().z, 4, 1e-2);
    EXPECT_FLOAT_EQ(walker->Destination().y, walkingRobot->transform()->position().y);
    TapAt({0, 6, 30});  // above the horizon: the floor ray misses, nothing further
    EXPECT_NEAR(walker->Destination().x, -1, 1e-2);
    Box("bird_on_a_stone", {-6, 0, 8}, {1, 0.2f, 1});  // named, but no bird: no reaction
    Box("launcher_base", {-6, 0, 2}, {1, 0.2f, 1});
    TapAt({-6, 0, 8});
    TapAt({-6, 0, 2});
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(WalkingRobotTest, TheMarkerSendsTheRobotToTheLauncherAndItStartsTheGameThere) {
    TapAt({6, 0, 5});
    EXPECT_TRUE(walker->isPlaying());
    EXPECT_FALSE(marker->activeSelf());
    // At the robot's height, so the 3D arrival test can pass.
    EXPECT_FLOAT_EQ(walker->Destination().y, walkingRobot->transform()->position().y);
    TapAt({-1, 0, 4});  // on the way, floor taps are ignored
    EXPECT_NEAR(walker->Destination().x, 6, 1e-3);

    // z 7.7 is 0.3 short of the launcher point's 8, so arrival has to work within a distance, not
    // on an exact match.
    walkingRobot->transform()->SetPosition({6, 0, 7.7f});
    Frames(1);
    EXPECT_FALSE(walkingRobot->activeSelf());
    EXPECT_TRUE(scene.launcher->sceneObject()->activeSelf());  // the launcher game started

    leave->QuitGame();  // back at the reset point, the marker 0.25 s later
    EXPECT_TRUE(walkingRobot->activeSelf());
    EXPECT_FALSE(walker->isPlaying());
}

// The robot is put exactly on its destination, as close as an arrival can get, and still must
// neither vanish nor start the launcher game.
TEST_F(WalkingRobotTest, AFloorDestinationEndsInWaitNotInAnArrival) {
    TapAt({-1, 0, 4});
    walkingRobot->transform()->SetPosition(walker->Destination());
    Frames(2);
    EXPECT_TRUE(walkingRobot->activeSelf());
    EXPECT_FALSE(scene.launcher->sceneObject()->activeSelf());
}

TEST_F(WalkingRobotTest, WhileEatingACookieTheMarkerDoesNotSendTheRobot) {
    // The trigger sits on a child while the body and particles are on its parent, so the walker
    // has to reach the cookie from the collider it is given.
    auto* cookie = engine::SceneObject::Create("Cookie");
    auto* body = cookie->AddComponent<engine::Rigidbody>();
    auto* crumbsSystem = cookie->AddComponent<engine::ParticleSystem>();
    crumbsSystem->main().playOnAwake = false;
    cookie->AddComponent<gcb::CookieParticles>();
    auto* overlap = engine::SceneObject::Create("OverlapCollider");
    overlap->transform()->SetParent(cookie->transform(), false);
    auto* trigger = overlap->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);

    walker->OnTriggerEnter(trigger);
    EXPECT_TRUE(walker->isEating());
    // With its collider off, the same cookie cannot set off a second meal.
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(PlaysOf("qxv_gravity_cubes_vo_bunjo_encounters_cookie"), 1);
    TapAt({6, 0, 5});
    EXPECT_FALSE(walker->isPlaying());
    EXPECT_TRUE(marker->activeSelf());

    Seconds(0.8);
    EXPECT_EQ(cookie->transform()->parent(), cookieHand);
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezePosition);
    EXPECT_FALSE(body->useGravity());
    Seconds(1.3);
    EXPECT_EQ(PlaysOf("qxv_gravity_cubes_vo_bunjo_eats_cookie"), 1);
}

// Replays the odds beside the walker's own. If the first draw is 0.3, "sometimes" runs and the
// odds become 0.05 and 0.4; if the next is 0.6, "standard" runs and they become 0.1 and 0.5.
// Twenty-one misses in a row lift the rare odds past 1, so 30 rolls are enough to reach the rare
// branch.
TEST_F(WalkingRobotTest, TheGagsOddsGrowWhileNotChosenAndResetWhenChosen) {
    float rare = 0, sometimes = 0.4f;
    for (int i = 0; i < 30; ++i) {
        // Has to be read before the roll, and holds only while the roll's first draw is the one
        // that decides.
        const float r = NextDraw();
        std::string ran;
        walker->RollAnimationDice([&] { ran = "rare"; }, [&] { ran = "sometimes"; },
                                  [&] { ran = "standard"; });
        // Both odds are limits on one draw, with rare tested first. At 0.1 and 0.5, a draw up to
        // 0.1 is rare and one above that up to 0.5 is "sometimes".
        if (r <= rare) {
            EXPECT_EQ(ran, "rare");
            rare = 0;
            sometimes += 0.1f;
        } else if (r <= sometimes) {
            EXPECT_EQ(ran, "sometimes");
            sometimes = 0.4f;
            rare += 0.05f;
        } else {
            EXPECT_EQ(ran, "standard");
            rare += 0.05f;
            sometimes += 0.1f;
        }
        EXPECT_NEAR(walker->RareProbability(), rare, 1e-4);
        EXPECT_NEAR(walker->SometimeProbability(), sometimes, 1e-4);
    }
}

TEST_F(WalkingRobotTest, TheIdleGagComesEightSecondsAfterTheLastTap) {
    Seconds(5);
    touch->Tap({1, 1});
    // The sum serves as a record of rolls: it stays put until the dice are thrown.
    const float before = walker->RareProbability() + walker->SometimeProbability();
    // 12.8 s after the start but only 7.8 s after the tap, so a timer the tap failed to restart
    // would have fired by now.
    Seconds(7.8);
    EXPECT_FLOAT_EQ(walker->RareProbability() + walker->SometimeProbability(), before);
    Seconds(0.3);
    EXPECT_TRUE(walker->isAnimating());
    EXPECT_NE(walker->RareProbability() + walker->SometimeProbability(), before);
}

TEST_F(WalkingRobotTest, TheCameraVolumesSwitchTheCameras) {
    int walking = 0, levelCamera = 0;
    hooks_.push_back(walker->OnWalkingCamera.Subscribe([&] { ++walking; }));
    hooks_.push_back(walker->OnLevelCamera.Subscribe([&] { ++levelCamera; }));
    // The colliders are passed in by hand, so where the boxes stand does not matter; their names
    // tell the volumes apart.
    walker->OnTriggerEnter(
        Box("Camera collider", {30, 0, 0}, {1, 1, 1})->GetComponent<engine::Collider>());
    walker->OnTriggerEnter(
        Box("Level coillder", {30, 0, 3}, {1, 1, 1})->GetComponent<engine::Collider>());
    walker->OnTriggerEnter(
        Box("Level collider", {30, 0, 6}, {1, 1, 1})->GetComponent<engine::Collider>());
    EXPECT_EQ(walking, 1);
    EXPECT_EQ(levelCamera, 1);
}

TEST_F(WalkingRobotTest, TappingTheRobotRunsAGag) {
    walkingRobot->SetLayer(10);
    // This spot lies over the floor box, so the robot has to win the tap against the floor behind
    // it.
    walkingRobot->transform()->SetPosition({-3, 0, 3});
    walkingRobot->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    Frames(1);
    TapAt({-3, 0.5f, 3});
    EXPECT_TRUE(walker->isAnimating());
    // From the starting sum of 0 + 0.4 each outcome moves it: standard to 0.55, "sometimes" to
    // 0.45, rare to 0.5.
    EXPECT_NE(walker->SometimeProbability() + walker->RareProbability(), 0.4f);
}

}  // namespace
