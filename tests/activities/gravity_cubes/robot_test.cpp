// The launcher robot: poses only while bound, runs by the speed table with their sound loop,
// the idle wave only in "Idle", the mouth's curve, and the hint arrows' timer.
#include <gmock/gmock.h>

#include "activities/gravity_cubes/board/directional_arrows.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;
using gc::ThrowDistance;

// Builds the controller that the robot and the arrows both run on in these tests. It adds
// parameters and states but no transitions, so nothing set up here uses a trigger up, and the
// tests can read one back with IsTriggerSet.
engine::AnimatorController* RobotController() {
    using Type = engine::AnimatorControllerParameterType;
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    for (const char* trigger : {"Wait", "Release", "LevelWave"})
        controller->AddParameter(trigger, Type::Trigger);
    controller->AddParameter("MouthOpen", Type::Float);
    controller->AddParameter("Action", Type::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    for (const char* name : {"Idle", "Move", "Pull1", "Pull2", "Pull3"}) {
        engine::AnimatorState state;
        state.name = name;
        state.loop = true;
        layer.states.push_back(state);
    }
    return controller;
}

// Fixture with one robot, one inactive model under it and a separate mount to bind it to. The
// tests drive the robot through its public calls, let frames or seconds pass, and then read the
// animator's state and triggers, the model's position and the log of sounds played.
class LauncherRobotTest : public testkit::WorldTest {
protected:
    LauncherRobotTest() {
        robot = Spawn<gcb::VorboController>("Vorbos");
        auto* model = engine::SceneObject::Create("Bunjo");
        model->transform()->SetParent(robot->transform(), false);
        // Starts hidden so that a test can see Prepare switch the model on.
        model->SetActive(false);
        animator = model->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(RobotController());
        robot->SetVorbos({{gcb::Vorbo::Bunjo, model->transform(), animator}});
        // Each entry starts with the run length in tiles from which it applies, then the speed in
        // tiles a second. Tiles are 3 units wide: a run of 6 units is 2 tiles, which reaches 1.5
        // and so takes speed 4.
        robot->SetMovementSpeed({{0, 2, 1}, {1.5f, 4, 1.5f}});
        mount = engine::SceneObject::Create("VorboRoot")->transform();
        mount->SetPosition({0, 1, 0});
    }
    // Asks layer 0 about each known state name in turn. "?" means the animator is in none of them,
    // so a comparison fails with a readable value.
    std::string State() const {
        for (const char* name : {"Idle", "Move", "Pull1", "Pull2", "Pull3"})
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }
    engine::Transform* Model() const { return robot->VorboTransform(); }
    static int PlaysOfRun() { return PlaysOf("qxv_gravity_cubes_vo_bunjo_running"); }
    // Counts exact key matches in the middleware's list of plays, so a test that needs the plays
    // since some moment must compare two counts.
    static int PlaysOf(const std::string& key) {
        int n = 0;
        for (const auto& play : engine::AudioMiddleware::plays()) n += play.key == key ? 1 : 0;
        return n;
    }

    gcb::VorboController* robot = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* mount = nullptr;
};

TEST_F(LauncherRobotTest, PullPosesPlayOnlyWhileBoundToTheLauncher) {
    robot->Prepare(gcb::Vorbo::Bunjo);
    EXPECT_TRUE(Model()->sceneObject()->activeSelf());
    robot->Bound(mount, true);
    EXPECT_EQ(Model()->position(), engine::Vector3(0, 1, 0));
    Frames(1);  // the animator takes the first request of a frame
    robot->UpdateTension(ThrowDistance::Medium);
    Frames(1);
    EXPECT_EQ(State(), "Pull2");
    robot->Unbound();
    EXPECT_TRUE(animator->IsTriggerSet("Release"));
    // Long comes after Unbound and must be ignored: the pose stays at the Pull2 that Medium chose
    // while the robot was bound.
    robot->UpdateTension(ThrowDistance::Long);
    Frames(1);
    EXPECT_EQ(State(), "Pull2");
}

TEST_F(LauncherRobotTest, ARunTakesTheLastSpeedEntryItsLengthReachesWithItsSoundLoop) {
    robot->Prepare(gcb::Vorbo::Bunjo);
    Frames(1);
    int started = 0, completed = 0;
    robot->GoTo(
        {6, 0, 0}, [&] { ++started; }, [&] { ++completed; }, false);
    Frames(2);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(robot->IsRunning());
    EXPECT_EQ(State(), "Move");
    // Two tiles at 4 tiles a second take 0.5 s, so the run is still going here and over after the
    // next 0.1 s. The first speed entry would need 1 s and fail the completion check.
    Seconds(0.45);
    EXPECT_EQ(completed, 0);
    EXPECT_GE(PlaysOfRun(), 2);  // every 0.2 s while it runs
    Seconds(0.1);
    EXPECT_EQ(completed, 1);  // run length 2 at 4 tiles a second
    EXPECT_NEAR(Model()->position().x, 6, 1e-3);
    EXPECT_FALSE(robot->IsRunning());
    EXPECT_TRUE(animator->IsTriggerSet("Wait"));
    // Half a second would hold at least two more repeats of a 0.2 s loop, so an unchanged count
    // shows that the loop ended with the run.
    const int plays = PlaysOfRun();
    Seconds(0.5);
    EXPECT_EQ(PlaysOfRun(), plays);
}

TEST_F(LauncherRobotTest, ANewRunKillsTheOneGoingAndImmediatelyCallsOnlyTheCompletion) {
    robot->Prepare(gcb::Vorbo::Bunjo);
    int firstDone = 0, started = 0, done = 0;
    robot->GoTo(
        {30, 0, 0}, nullptr, [&] { ++firstDone; }, false);
    // Ten tiles at 4 a second take 2.5 s, so after two frames the first run is still under way
    // when the second replaces it.
    Frames(2);
    robot->GoTo(
        {3, 0, 0}, nullptr, [&] { ++done; }, false);
    Seconds(2);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(done, 1);
    // With the last argument true, the position and the completion are checked with no frame in
    // between: both must be done inside the call, and the start callback is skipped.
    robot->GoTo(
        {-3, 0, 0}, [&] { ++started; }, [&] { ++done; }, true);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Model()->position(), engine::Vector3(-3, 0, 0));
}

TEST_F(LauncherRobotTest, WithoutASpeedEntryTheRobotIsPlacedAtOnce) {
    // The one entry begins at 5 tiles and the run is 1 tile long, so no entry applies and GoTo has
    // no speed to run with.
    robot->SetMovementSpeed({{5, 2, 1}});
    robot->Prepare(gcb::Vorbo::Bunjo);
    int done = 0;
    robot->GoTo(
        {3, 0, 0}, nullptr, [&] { ++done; }, false);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Model()->position(), engine::Vector3(3, 0, 0));
}

TEST_F(LauncherRobotTest, TheIdleWaveComesEveryEightSecondsOnlyInIdle) {
    auto* greeting = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    greeting->SetSoundKey("VO_Greeting");
    auto* voices = engine::ConfigAsset::CreateInstance<Tamblin::Audio::CharacterAudio>();
    voices->SetLine("Greeting", greeting);
    robot->SetAudio(voices);
    robot->Prepare(gcb::Vorbo::Bunjo);
    robot->Bound(mount, true);
    Frames(1);
    animator->Play("Pull1");
    // The 8 s check falls while Pull1 plays and is skipped, leaving about 0.2 s of the next count
    // gone. Adding 7.5 s gives 7.7, still short of 8; another 0.6 s gives 8.3, past it.
    Seconds(8.2);
    EXPECT_FALSE(animator->IsTriggerSet("LevelWave"));  // skipped, the count starts again
    animator->Play("Idle");
    Seconds(7.5);
    EXPECT_FALSE(animator->IsTriggerSet("LevelWave"));
    Seconds(0.6);
    EXPECT_TRUE(animator->IsTriggerSet("LevelWave"));
    EXPECT_EQ(PlaysOf("VO_Greeting"), 1);
}

TEST_F(LauncherRobotTest, TheMouthFollowsItsCurveAndClosesAfterItsDuration) {
    auto* mouth = Spawn<gcb::VorboMouthMovement>("Mouth");
    mouth->SetAnimator(animator);
    // This test does not call Prepare, so it must switch on the model that the constructor left
    // inactive.
    animator->sceneObject()->SetActive(true);
    // The curve is flat at 1, so the value read after one frame does not depend on how far along
    // the curve that frame got.
    mouth->DoMouthMovement(engine::AnimationCurve({{0, 1}, {1, 1}}), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("MouthOpen"), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(animator->GetFloat("MouthOpen"), 0);
    EXPECT_FALSE(mouth->IsMoving());
}

TEST_F(LauncherRobotTest, OneArrowTimerAtATimeAndADragStartStopsIt) {
    auto touch = std::make_shared<InteractionTests::FakeTouchService>();
    auto* arrows = Spawn<gcb::DirectionalArrows>("Arrows");
    auto* arrowAnimator = arrows->sceneObject()->AddComponent<engine::Animator>();
    arrowAnimator->SetRuntimeAnimatorController(RobotController());
    arrows->SetParts(mount, arrowAnimator);
    arrows->SetTouchInputService(touch);
    Frames(1);
    arrows->StartTimer();
    Seconds(4);
    arrows->StartTimer();  // replaces the first: nothing at its 8 s
    // Now 8.5 s after the first start and 4.5 s after the second. A surviving first timer would
    // have set Action by now; the second is due at 12 s and is checked at 12.5 s.
    Seconds(4.5);
    EXPECT_FALSE(arrowAnimator->GetBool("Action"));
    Seconds(4);
    EXPECT_TRUE(arrowAnimator->GetBool("Action"));
    touch->DragStart({0, 0}, {3, 3});
    EXPECT_FALSE(arrowAnimator->GetBool("Action"));
    EXPECT_FALSE(arrows->HasTimer());
}

}  // namespace
