/*
 * Drives a hero's ground movement over a navigation mesh and checks the events it raises, the
 * state it leaves and the results of awaited walks. The base fixture lays the floor, and each test
 * then builds its hero with the options it needs. A trace records events only from its creation,
 * so one made before a walk sees its start while one made during it sees just the rest. Awaited
 * results are checked apart from the events, because a walk can end well without arriving. The
 * last tests swap in a priority system, then a character that carves the mesh while standing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tasks/cancellation.h"
#include "levels/heroes/consts.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

using engine::Vector3;
using HeroParts::GroundMovementData;
using HeroParts::Mode;
using Events = std::vector<std::string>;

class GroundMovementTest : public testkit::WorldTest {
protected:
    void SetUp() override { MakeFloor(); }
    // Forces the agent on whatever the caller passes. A second call overwrites `hero` and does not
    // itself destroy the earlier object, so a test that builds in a loop must keep its heroes
    // apart or remove them.
    void Build(HeroOptions options = {}) {
        options.withAgent = true;
        hero = MakeHero(options);
        Frames(1);  // the agent lands on the mesh
    }
    Vector3 Position() const { return hero.object->transform()->position(); }
    // Tells only that the task completed within the time limit; a walk that ended with false
    // counts too, so callers check the result separately.
    bool Ended(const engine::Task<bool>& task) {
        return RunUntil([&] { return task.IsCompleted(); }, 10.0);
    }
    TestHero hero;
};

TEST_F(GroundMovementTest, AWalkArrivesBeforeItEnds) {
    Build();
    // Made before the walk so that "start" and "changed" are caught as well.
    MovementTrace trace(hero.movement);
    auto task = hero.movement->GoToPositionAsync({5, 0, 0});
    EXPECT_TRUE(hero.movement->IsMoving());
    EXPECT_FLOAT_EQ(hero.movement->RunSpeedFactor(), 1.0f);
    ASSERT_TRUE(Ended(task));
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(trace.events, (Events{"start", "changed", "reached", "end"}));
    EXPECT_LT(Vector3::Distance(Position(), {5, 0, 0}),
              hero.groundConfig->ReachDestinationThreshold);
}

TEST_F(GroundMovementTest, AStopWithinTheForceStopButBeyondTheThresholdIsNoArrival) {
    Build();
    // The hero now halts about one unit short, which is outside the reach threshold. "reached" is
    // therefore missing, yet the task gives true: its result says that the walk ended, not that
    // the hero arrived.
    hero.groundConfig->DistanceToForceStop = 1.0f;
    MovementTrace trace(hero.movement);
    auto task = hero.movement->GoToPositionAsync({5, 0, 0});
    ASSERT_TRUE(Ended(task));
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(trace.events, (Events{"start", "changed", "end"}));
}

TEST_F(GroundMovementTest, AStopExactlyAtTheArrivalThresholdArrivesAndJustBeyondItDoesNot) {
    for (bool atThreshold : {true, false}) {
        SCOPED_TRACE(atThreshold);
        // The two heroes use lanes eight units apart, so the first one cannot get in the way of
        // the second.
        const float z = atThreshold ? -4.0f : 4.0f;
        Build({.position = {0, 0, z}});
        // The target is 2 units away, less than this 3, so the very first step already stops the
        // hero.
        hero.groundConfig->DistanceToForceStop = 3.0f;
        // Standing still (speed factor 0), the first step stops inside the force-stop distance.
        hero.movement->SetGroundDestination(GroundMovementData({2, 0, z}, 0.0f));
        ASSERT_TRUE(hero.movement->IsMoving());
        // Measured to the end of the agent's path rather than to the requested point, since the
        // two may differ slightly and the threshold below has to match to the last bit.
        const float distance = Vector3::Distance(Position(), hero.agent->pathEndPosition());
        // Guards against a path that ends at the hero's feet, where a distance near zero would
        // make the threshold cases meaningless.
        ASSERT_GT(distance, 1.0f);
        // An equal threshold must count as arrival, so the comparison is inclusive. nextafter
        // toward zero gives the closest float below the distance, the smallest change that must
        // turn arrival into a plain stop.
        hero.groundConfig->ReachDestinationThreshold =
            atThreshold ? distance : std::nextafter(distance, 0.0f);
        // The walk has already begun, so "start" and "changed" are not in the expected lists.
        MovementTrace trace(hero.movement);
        Frames(1);
        EXPECT_FALSE(hero.movement->IsMoving());
        EXPECT_EQ(trace.events, atThreshold ? (Events{"reached", "end"}) : (Events{"end"}));
    }
}

TEST_F(GroundMovementTest, CancellingEndsTheWalkInTheNextStep) {
    Build();
    hero.movement->GoToPosition({5, 0, 0});
    Seconds(0.3);
    MovementTrace trace(hero.movement);
    hero.movement->CancelDestination();
    // Cancelling only marks the walk; the movement step that follows does the stopping and raises
    // "end", without "reached".
    EXPECT_TRUE(hero.movement->IsMoving());
    Frames(1);
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_EQ(trace.events, (Events{"end"}));
}

TEST_F(GroundMovementTest, AStuckHeroStopsWithoutArrivingAndTheAwaitEndsTrue) {
    Build();
    // The last argument slows the hero so much that it counts as stuck.
    auto task = hero.movement->GoToPositionAsync({5, 0, 0}, {}, 0.05f);
    MovementTrace trace(hero.movement);
    // The two waits bracket the stuck check: still moving after 0.35 seconds, stopped by about
    // 0.45.
    Seconds(0.35);
    EXPECT_TRUE(hero.movement->IsMoving());
    Seconds(0.1);
    ASSERT_TRUE(task.IsCompleted());
    // Being stuck ends the await like any other stop of the same walk, so the result is true
    // although the target was not reached.
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(trace.events, (Events{"end"}));
    EXPECT_TRUE(
        log.Has("[GroundMovementHandler::Update] Character (Hero) is stuck. Cancelling "
                "destination and stopping movement"));
}

TEST_F(GroundMovementTest, SpeedAndAccelerationScaleWithTheRecordAndTheModifier) {
    Build();
    hero.movement->SetGroundDestination(GroundMovementData({5, 0, 0}, 2.0f, 0.5f));
    // The agent's own speed of 3.5 times the record's factor 2.0 gives 7.0; the modifier of 0.5
    // leaves the speed alone.
    EXPECT_FLOAT_EQ(hero.agent->speed(), 7.0f);
    EXPECT_FLOAT_EQ(hero.agent->acceleration(), 4.0f);
    // With the default factor the speed falls back to 3.5. Scaling the agent's current value
    // instead would keep it at 7.0 and let factors pile up from walk to walk.
    hero.movement->SetGroundDestination(GroundMovementData({-5, 0, 0}));
    EXPECT_FLOAT_EQ(hero.agent->speed(), 3.5f) << "the agent's own speed is read once";
}

TEST_F(GroundMovementTest, ATargetOffTheMeshMovesNothingAndTheAwaitEndsFalse) {
    Build();
    MovementTrace trace(hero.movement);
    auto task = hero.movement->GoToPositionAsync({100, 0, 0});
    // No frame has passed: the failure completes the task within the call itself.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_FALSE(hero.movement->IsMoving());
    // "changed" is raised even for a target that is refused, but no "start" or "end" comes with
    // it.
    EXPECT_EQ(trace.events, (Events{"changed"}));
    EXPECT_TRUE(
        log.Has("[GroundMovementHandler::SetDestination] Agent: (Hero) unable to "
                "SamplePosition for (TargetPos : " +
                Vector3(100, 0, 0).ToString() + ")"));
}

TEST_F(GroundMovementTest, AnAgentOffTheMeshMovesNothing) {
    // The hero hangs 30 units above the floor while the target is one that other tests reach, so
    // the refusal is due to the agent's position.
    Build({.position = {0, 30, 0}});
    hero.movement->GoToPosition({5, 0, 0});
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_TRUE(
        log.Has("[GroundMovementHandler::SetDestination] Attempted to SetDestination in an "
                "agent that is not (isOnNavMesh)"));
}

TEST_F(GroundMovementTest, AwaitsEndByWhoSentTheHeroWhere) {
    Build();
    auto first = hero.movement->GoToPositionAsync({5, 0, 0});
    // Asking again for the same target must not end the first await; both finish with the one
    // walk.
    auto same = hero.movement->GoToPositionAsync({5, 0, 0});
    Frames(2);
    EXPECT_FALSE(first.IsCompleted());
    engine::CancellationTokenSource source;
    auto cancelled = hero.movement->GoToPositionAsync({5, 0, 0}, source.Token());
    // Cancels this await only. The two earlier awaits share the walk and still end with true.
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(hero.movement->IsMoving()) << "the token does not stop the hero";
    ASSERT_TRUE(Ended(first));
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(same.GetResult());

    auto sentAway = hero.movement->GoToPositionAsync({-5, 0, 0});
    // A different target replaces the walk, so the earlier await ends at once with false, before
    // any frame passes.
    hero.movement->GoToPosition({0, 0, 5});
    ASSERT_TRUE(sentAway.IsCompleted());
    EXPECT_FALSE(sentAway.GetResult());
}

TEST_F(GroundMovementTest, ADraggedHeroIgnoresUndraggedDestinations) {
    Build();
    hero.drag->SetDragged(true);
    MovementTrace trace(hero.movement);
    hero.movement->GoToPosition({5, 0, 0});
    // The refusal comes before "changed", unlike a target off the mesh, which still raises it.
    EXPECT_TRUE(trace.events.empty());
    // The last argument marks the destination as meant for a dragged hero, which lets it through.
    hero.movement->SetGroundDestination(GroundMovementData({5, 0, 0}, 1.0f, 1.0f, true));
    EXPECT_EQ(trace.events, (Events{"start", "changed"}));
}

TEST_F(GroundMovementTest, TravelPosesLastTheWalkOnlyForZinniAndPibbo) {
    using Tamblin::Levels::Characters::AnimationConsts;
    struct Case {
        const char* name;
        std::string_view pose;
        // Whether the pose is expected during the walk. The Bunjo row looks at Pibbo's pose and
        // expects it to stay off.
        bool posed;
    };
    for (const Case& c : {Case{"actor_character_zinni", AnimationConsts::IsZinniFlyingIdle, true},
                          Case{"actor_character_pibbo", AnimationConsts::IsPibboSkating, true},
                          Case{"actor_character_bunjo", AnimationConsts::IsPibboSkating, false}}) {
        SCOPED_TRACE(c.name);
        Build({.name = c.name});
        // Sent twice on purpose: repeating the walk must not drop the pose, and a single end must
        // still clear it.
        hero.movement->GoToPositionWithSpecialAbility({3, 0, 0});
        hero.movement->GoToPositionWithSpecialAbility({3, 0, 0});
        EXPECT_EQ(hero.animator->GetBool(c.pose), c.posed);
        ASSERT_TRUE(RunUntil([&] { return !hero.movement->IsMoving(); }));
        EXPECT_FALSE(hero.animator->GetBool(c.pose));
        // Clears the floor for the next character, which starts at the same place.
        engine::Object::DestroyImmediate(hero.object);
    }
}

TEST_F(GroundMovementTest, TurningTowardItsOwnPositionPassesAZeroFacing) {
    Build();
    // The direction from a point to itself is the zero vector, and it must arrive in the rotation
    // data as it is, with the data still created.
    hero.movement->RotateTowardPosition(Position());
    ASSERT_NE(hero.ground->CurrentRotationData(), nullptr);
    EXPECT_EQ(hero.ground->CurrentRotationData()->TargetForwardVector, Vector3::zero());
}

TEST_F(GroundMovementTest, AnEmptyHandlerSlotIsAnErrorAndChangesNothing) {
    Build({.withWarp = false});
    MovementTrace trace(hero.movement);
    hero.movement->SetWarpDestination(HeroParts::WarpMovementData({3, 0, 0}));
    // The missing handler is found before the mode switches, so the hero stays in Ground and no
    // event is raised.
    EXPECT_EQ(hero.movement->CurrentMode(), Mode::Ground);
    EXPECT_TRUE(trace.events.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[CharacterMovement::SetDestination] actor_character_bunjo has no Warp "
                        "handler"));
}

// Registers while current; only the event for its own actor sets the agent's priority.
class RecordingPrioritySystem
    : public Game::Levels::Internal::Systems::PrioritySystem::IActorsPrioritySystem {
public:
    void AddOnActorPrioritySetEvent(OnActorPrioritySet handler) override {
        event.Add(std::move(handler));
    }
    void RemoveOnActorPrioritySetEvent(const OnActorPrioritySet& handler) override {
        event.Remove(handler);
    }
    void Register(const std::string& name) override { calls.push_back("register " + name); }
    void Unregister(const std::string& name) override { calls.push_back("unregister " + name); }
    // Stores the state as text, such as "other moving", so that registrations and reports form one
    // ordered list.
    void UpdateActorState(const std::string& name, bool moving) override {
        calls.push_back(name + (moving ? " moving" : " still"));
    }
    void Dispose() override {}
    // Public so that the test can raise the event itself with a name, a priority and a flag.
    Quillmoth::Core::DelegateList<const std::string&, int, bool> event;
    std::vector<std::string> calls;
};

TEST_F(GroundMovementTest, ThePriorityVariantRegistersReportsAndAppliesItsOwnPriority) {
    auto priorities = std::make_shared<RecordingPrioritySystem>();
    Build({.priority = true, .prioritySystem = priorities});
    EXPECT_TRUE(hero.body->isKinematic());
    // Both events name other actors, so the agent keeps its 50. Only the later one with the hero's
    // own name may change it, to 7.
    priorities->event.Invoke(std::string("actor_character_zinni"), 3, false);
    priorities->event.Invoke(std::string("other"), 4, true);
    EXPECT_EQ(hero.agent->avoidancePriority(), 50);
    priorities->event.Invoke(std::string("actor_character_bunjo"), 7, false);
    EXPECT_EQ(hero.agent->avoidancePriority(), 7);

    hero.movement->GoToPosition({2, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !hero.movement->IsMoving(); }));
    // Moving to a free destination leaves Ground mode, which must both release the agent and
    // unregister the actor.
    hero.movement->SetFreeDestination(HeroParts::FreeMovementData({0, 3, 0}, false));
    EXPECT_FALSE(hero.agent->enabled()) << "leaving Ground releases the agent";
    const auto& calls = priorities->calls;
    // Stops the test before the fixed indexes below could read past the end. The unregister call
    // is looked up at the back, so further reports in between are allowed.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front(), "register actor_character_bunjo");
    EXPECT_EQ(calls[1], "actor_character_bunjo moving");
    EXPECT_EQ(calls[2], "actor_character_bunjo still");
    EXPECT_EQ(calls.back(), "unregister actor_character_bunjo");
}

}  // namespace
}  // namespace LevelsTests

namespace LevelsTests {
namespace {

// Repeats the ground setup but keeps the surface, which the hero's options need in order to carve.
// While standing the hero is an obstacle with its agent off; while walking the two are swapped.
class CarvingMovementTest : public GroundMovementTest {
protected:
    void SetUp() override { surface = MakeFloor(); }
    engine::NavMeshSurface* surface = nullptr;
};

TEST_F(CarvingMovementTest, AStandingCharacterCarvesAndWalksOnceTheMeshIsReady) {
    Build({.carvingSurface = surface});
    EXPECT_FALSE(hero.agent->enabled());
    EXPECT_TRUE(hero.obstacle->enabled());
    hero.movement->GoToPosition({4, 0, 0});
    // Movement does not begin within the call: the hole left by the obstacle has to close first,
    // so the test waits up to 3 seconds for it.
    ASSERT_TRUE(RunUntil([&] { return hero.movement->IsMoving(); }, 3.0));
    EXPECT_TRUE(hero.agent->enabled());
    EXPECT_FALSE(hero.obstacle->enabled());
    ASSERT_TRUE(RunUntil([&] { return !hero.movement->IsMoving(); }));
    EXPECT_FALSE(hero.agent->enabled());
    EXPECT_TRUE(hero.obstacle->enabled());
}

TEST_F(CarvingMovementTest, AnInvalidPositionKeepsTheObstacleAndAWrongRecordIsLogged) {
    Build({.position = {0, 30, 0}, .carvingSurface = surface});
    hero.movement->GoToPosition({4, 0, 0});
    // Long enough for the wait for a valid position to give up and log its error.
    Seconds(2.5);
    EXPECT_FALSE(hero.movement->IsMoving());
    EXPECT_TRUE(hero.obstacle->enabled());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Agent: Hero unable to WaitForPositionToBeValid: " +
                                                    Vector3(0, 30, 0).ToString()));

    // Back on the mesh, so that the position check no longer stands in the way of the wrong
    // record.
    hero.object->transform()->SetPosition({0, 0, 0});
    // Goes straight to the ground handler, because the movement component would pass a warp record
    // to the warp handler instead.
    hero.ground->SetDestination(HeroParts::WarpMovementData({1, 0, 0}));
    Seconds(0.5);
    EXPECT_TRUE(log.Matches("SetDestination Expected GroundMovementData"));
}

}  // namespace
}  // namespace LevelsTests
