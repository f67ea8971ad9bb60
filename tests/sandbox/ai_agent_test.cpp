// The figure's agents: the shared behaviour dispatch and path following, the steered agent's
// forces, limits, edges and avoidance, flocking sight, and the navigation-mesh agent's braking,
// flight and wander targets.
#include "sandbox/ai/ai_agent.h"

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/ai/steering.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::AI::SteeringBehaviors::AgentBounds;
using Tamblin::AI::SteeringBehaviors::AgentObstacle;
using Tamblin::Character::AI::AiAgent;
using Tamblin::Character::AI::NavmeshAiAgent;
using Tamblin::Character::AI::SteeredAiAgent;
using Behavior = AiAgent::SteeringBehavior;

// Tests here mostly call behaviours by hand. A direct call such as Arrive or Flee leaves its
// result in SteeringForce, while UpdateBehavior also turns that force into velocity and movement
// and clears it, so the force has to be read before an update.
class SteeredAgentTest : public testkit::WorldTest {
protected:
    // The agent is set up while inactive, so its position and settings are in place when it wakes.
    // Bounds are ignored by default because an agent that heeds them without having any logs an
    // error. One frame is stepped before the agent is handed out.
    SteeredAiAgent* Agent(const Vector3& at = {}, const std::string& name = "Animal") {
        auto* agent = SpawnInactive<SteeredAiAgent>(name);
        agent->transform()->SetPosition(at);
        agent->SetIgnoreBounds(true);
        agent->Behavior = Behavior::None;
        agent->sceneObject()->SetActive(true);
        Frames(1);
        return agent;
    }
    // Seek targets and path points are transforms, not vectors, so each position needs a scene
    // object of its own.
    Transform* Point(const Vector3& at, const std::string& name = "Point") {
        auto* o = SceneObject::Create(name);
        o->transform()->SetPosition(at);
        return o->transform();
    }
};

TEST_F(SteeredAgentTest, SeekFromRestSpendsTheWholeForceLimitAndArriveSlowsInsideItsThreshold) {
    auto* agent = Agent();
    agent->Behavior = Behavior::Seek;
    agent->SeekTarget = Point({0, 0, 10});
    agent->UpdateBehavior();
    // A force of 5, exactly the limit, over a mass of 5.
    EXPECT_NEAR(agent->Velocity().magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(agent->Velocity().z, 1.0f, 1e-4f);
    // Force over mass goes into the velocity whole, 5 / 5 = 1, without the frame time; only the
    // move is scaled by it, giving 1 x kFrame.
    EXPECT_NEAR(agent->transform()->position().z, kFrame, 1e-4f);
    EXPECT_EQ(agent->SteeringForce(), Vector3::zero());  // spent each frame

    // At distance 1 within a threshold of 2 the desired speed is half the top speed.
    auto* arriving = Agent({}, "Arriving");
    // A mass of 1 and a high limit keep clamping out of the result. As the agent is at rest, the
    // force then equals the desired velocity: MaxSpeed x 1/2.
    arriving->Mass = 1.0f;
    arriving->MaxSteeringForce = 100.0f;
    arriving->Arrive({1, 0, 0});
    EXPECT_NEAR(arriving->SteeringForce().x, arriving->MaxSpeed / 2.0f, 1e-4f);
}

TEST_F(SteeredAgentTest, FleeingAThreatBeyondItsDistanceIsWanderingAndANearOnePushesAway) {
    auto* agent = Agent();
    agent->Flee({0, 0, 7});  // beyond 6: the wander circle at angle 0, the agent at rest
    EXPECT_NEAR(agent->SteeringForce().x, agent->WanderRadius, 1e-4f);
    EXPECT_NEAR(agent->SteeringForce().z, 0.0f, 1e-4f);
    // The angle changes only after it is used: this force still belongs to angle 0, and the next
    // wander starts from the new angle.
    EXPECT_NE(agent->wanderAngle, 0.0f);

    auto* near = Agent({}, "Near");
    // At distance 3, inside the 6, the threat on +z drives the agent along -z at full speed, with
    // no velocity of its own to subtract.
    near->Flee({0, 0, 3});
    EXPECT_NEAR(near->SteeringForce().z, -near->MaxSpeed, 1e-4f);
}

TEST_F(SteeredAgentTest, APathSeeksItsPointsAndArrivesAtTheLastUnlessItLoops) {
    auto* agent = Agent();
    agent->Path = {Point({0, 0, 0.5f}), Point({0, 0, 3}), Point({0, 0, 6})};
    agent->LoopPath = false;
    agent->Behavior = Behavior::FollowPath;
    agent->UpdateBehavior();  // within the threshold of the first: the second becomes current
    EXPECT_EQ(agent->pathIndex, 1);
    // The condition itself drives the agent, one UpdateBehavior per check, until the second point
    // is reached and the index moves on to the last.
    ASSERT_TRUE(RunUntil([&] {
        agent->UpdateBehavior();
        return agent->pathIndex == 2;
    }));
    // Arriving at the last point it stops there rather than running through.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        agent->UpdateBehavior();
    }
    EXPECT_EQ(agent->pathIndex, 2);
    EXPECT_NEAR(agent->Position().z, 6.0f, 0.2f);

    // LoopPath is not set here, so this part relies on its default. Standing on the last point
    // puts the agent within the threshold, and a single update takes the index from 2 back to 0.
    auto* looping = Agent({}, "Looping");
    looping->Path = agent->Path;
    looping->pathIndex = 2;
    looping->SetPosition({0, 0, 6});
    looping->Behavior = Behavior::FollowPath;
    looping->UpdateBehavior();
    EXPECT_EQ(looping->pathIndex, 0);

    // With no points there is nothing to index; the agent must stay at rest.
    auto* empty = Agent({}, "Empty");
    empty->Behavior = Behavior::FollowPath;
    empty->UpdateBehavior();
    EXPECT_EQ(empty->Velocity(), Vector3::zero());
}

TEST_F(SteeredAgentTest, EdgesWrapKeepingVelocityOrBounceNegatingItAndNoneStopsTheAgent) {
    auto* bounds = Spawn<AgentBounds>("Area");
    for (auto edge : {AgentBounds::EdgeBehavior::Wrap, AgentBounds::EdgeBehavior::Bounce}) {
        auto* agent = Agent();
        agent->Bounds = bounds;
        agent->SetIgnoreBounds(false);
        agent->EdgeBehavior = edge;
        agent->Behavior = Behavior::Seek;
        agent->SeekTarget = Point({100, 0, 0});
        // The velocity comes first and the position second. From 2.45, a speed of about 5 covers
        // roughly 0.083 in a frame of 1/60 s, which carries the agent past the edge at 2.5 in one
        // update.
        agent->ResetVelocityAndPosition({5, 0, 0}, {2.45f, 0, 0});
        agent->UpdateBehavior();
        // Wrapping puts the agent on the opposite edge still heading +x; bouncing holds it on the
        // edge it crossed and turns its velocity round.
        if (edge == AgentBounds::EdgeBehavior::Wrap) {
            EXPECT_FLOAT_EQ(agent->Position().x, -2.5f);
            EXPECT_GT(agent->Velocity().x, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(agent->Position().x, 2.5f);
            EXPECT_LT(agent->Velocity().x, 0.0f);
        }
    }
    auto* idle = Agent();
    idle->ResetVelocityAndPosition({3, 0, 0}, {});
    idle->UpdateBehavior();
    EXPECT_EQ(idle->Velocity(), Vector3::zero());
}

TEST_F(SteeredAgentTest, WithoutBoundsOneErrorAndTheEdgesAreSkipped) {
    auto* agent = Agent();
    // Undoes what Agent() set while Bounds stays unset. Five updates must log one error in total,
    // not one each.
    agent->SetIgnoreBounds(false);
    agent->Behavior = Behavior::Wander;
    for (int i = 0; i < 5; ++i) agent->UpdateBehavior();
    EXPECT_EQ(log.Count(LogType::Error), 1) << log.Dump();
}

TEST_F(SteeredAgentTest, AnObstacleAheadPushesSidewaysByNearnessAndOneBehindOrAsideNot) {
    auto* obstacle = Spawn<AgentObstacle>("Rock");
    obstacle->transform()->SetPosition({0, 0, 2});
    struct Case {
        Vector3 velocity;
        float expectedSideways;
    };
    // Heading +z at distance 2, radius 4 and buffer 1.5: 5 x (1 - 4/16).
    for (const Case& c : {Case{{0, 0, 1}, 0.75f * 5.0f}, Case{{0, 0, -1}, 0.0f}}) {
        auto* agent = Agent();
        agent->AddObstacle(obstacle);
        // Added twice on purpose: the list must keep a single entry.
        agent->AddObstacle(obstacle);
        ASSERT_EQ(agent->obstacles.size(), 1u);
        // Ahead and behind are judged from the velocity, so this call decides on which side of the
        // agent the rock lies.
        agent->ResetVelocityAndPosition(c.velocity, {});
        agent->Avoid();
        // For a rock dead ahead either side will do, so only the size of the push is checked: 5 x
        // 0.75 = 3.75.
        EXPECT_NEAR(std::abs(agent->SteeringForce().x), c.expectedSideways, 1e-3f);
        EXPECT_NEAR(agent->SteeringForce().z, 0.0f, 1e-3f);
    }
    // Too far ahead for the avoid distance.
    obstacle->transform()->SetPosition({0, 0, 4.5f});
    auto* far = Agent();
    far->AddObstacle(obstacle);
    far->ResetVelocityAndPosition({0, 0, 1}, {});
    far->Avoid();
    EXPECT_EQ(far->SteeringForce(), Vector3::zero());
    far->RemoveObstacle(obstacle);
    EXPECT_EQ(far->GetNearestObstacle(), nullptr);
}

TEST_F(SteeredAgentTest, FlockingSeesSteeredMatesInRangeAndAheadAndFleesTheTooClose) {
    auto* self = Agent();
    auto* ahead = Agent({0, 0, 1}, "Ahead");
    auto* behind = Agent({0, 0, -3}, "Behind");
    auto* far = Agent({0, 0, 20}, "Far");
    self->ResetVelocityAndPosition({0, 0, 1}, {});
    EXPECT_TRUE(self->IsInSight(*ahead));
    EXPECT_FALSE(self->IsInSight(*behind));
    EXPECT_FALSE(self->IsInSight(*far));
    EXPECT_TRUE(self->IsTooClose(*ahead));
    self->ResetVelocityAndPosition({}, {});
    EXPECT_TRUE(self->IsInSight(*behind));  // at rest it sees all round

    // The group may contain the agent itself. The second add of the same mate is ignored, which
    // leaves three entries.
    self->AddFlockingTargets({self, ahead, far});
    self->AddFlockingTarget(ahead);
    EXPECT_EQ(self->flockingGroup.size(), 3u);
    self->Flock(self->flockingGroup);
    // Flee the too-close mate, then seek it: the two cancel; no mate's velocity to match.
    EXPECT_NEAR(self->SteeringForce().z, 0.0f, 1e-4f);

    // At x = 50 the only mate is out of range, and a flock with nobody in sight falls back to
    // wandering.
    auto* alone = Agent({50, 0, 0}, "Alone");
    alone->Flock({ahead});
    EXPECT_NEAR(alone->SteeringForce().x, alone->WanderRadius, 1e-4f);  // wandered
}

class NavmeshAgentTest : public testkit::WorldTest {
protected:
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, and it reaches from -20 to
    // 20 on x and z. It has to exist before the mesh is built, and the explicit build lets its
    // success be asserted.
    void SetUp() override {
        auto* floor = SceneObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        auto* surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
        surface->SetBuildOnEnable(false);
        ASSERT_TRUE(surface->BuildNavMesh());
    }
    // The mesh agent is assigned while the object is inactive, so the reference is there on
    // waking. Tests still call Setup before giving it a target.
    NavmeshAiAgent* Agent() {
        auto* o = SceneObject::Create("Figure");
        o->SetActive(false);
        auto* mesh = o->AddComponent<NavMeshAgent>();
        auto* agent = o->AddComponent<NavmeshAiAgent>();
        agent->agent = mesh;
        agent->Behavior = Behavior::None;
        o->SetActive(true);
        Frames(1);
        return agent;
    }
};

TEST_F(NavmeshAgentTest, SeekBrakesOffArriveBrakesOnAndTeardownStopsTheMeshAgent) {
    auto* agent = Agent();
    agent->Setup();
    EXPECT_TRUE(agent->Agent()->enabled());
    agent->Seek({5, 0, 0});
    EXPECT_FALSE(agent->Agent()->autoBraking());
    agent->Arrive({5, 0, 0});
    EXPECT_TRUE(agent->Agent()->autoBraking());
    Frames(30);
    agent->UpdateBehavior();
    // The mesh agent moves the transform while frames run; after UpdateBehavior, Position() must
    // agree with it exactly.
    EXPECT_EQ(agent->Position(), agent->transform()->position());
    agent->Teardown();
    EXPECT_FALSE(agent->Agent()->enabled());
}

TEST_F(NavmeshAgentTest, FleeMirrorsTheThreatThroughTheFigureOrWandersWhenItIsFar) {
    auto* agent = Agent();
    agent->Setup();
    agent->Flee({2, 0, 0});
    Frames(1);
    // The threat at x = 2 is mirrored through the figure at 0, giving -2. The tolerance allows for
    // small shifts of the figure or the destination.
    EXPECT_NEAR(agent->Agent()->destination().x, -2.0f, 0.2f);

    // This target is far from the figure and 0 of 10 seconds have passed, so neither reason for a
    // new one applies. An unchanged target shows that Flee took the wander path without choosing
    // again.
    agent->wanderTarget = {100, 0, 100};
    agent->elapsedWanderFocusTime = 0.0f;
    agent->wanderFocusTimer = 10.0f;
    agent->Flee({20, 0, 0});  // beyond 6: a wander step, not yet time for a new target
    EXPECT_EQ(agent->wanderTarget, Vector3(100, 0, 100));
}

TEST_F(NavmeshAgentTest, ANewWanderTargetNearTheOldOneOrAfterTheFocusTime) {
    auto* agent = Agent();
    agent->Setup();
    agent->wanderTarget = {100, 0, 100};
    agent->wanderFocusTimer = 0.5f;
    agent->elapsedWanderFocusTime = 0.0f;
    agent->Wander();
    EXPECT_EQ(agent->wanderTarget, Vector3(100, 0, 100));
    // Bringing the elapsed time up to the timer's value is enough to end the focus. The new target
    // lies within 10 of the figure, the elapsed time restarts at 0 and the timer is drawn anew
    // between 0 and 3.
    agent->elapsedWanderFocusTime = 0.5f;
    agent->Wander();  // focus time over
    EXPECT_LE(Vector3::Distance(agent->wanderTarget, agent->transform()->position()), 10.0f);
    EXPECT_EQ(agent->elapsedWanderFocusTime, 0.0f);
    EXPECT_GE(agent->wanderFocusTimer, 0.0f);
    EXPECT_LE(agent->wanderFocusTimer, 3.0f);

    // Within 0.1 of the target: a fresh one at once.
    agent->wanderFocusTimer = 10.0f;
    // The target is placed on the figure while the timer still has most of its 10 seconds left, so
    // only nearness can trigger the change. A timer of at most 3 afterwards shows that it was
    // drawn again too.
    agent->wanderTarget = agent->transform()->position();
    agent->Wander();
    EXPECT_NE(agent->wanderTarget, agent->transform()->position());
    EXPECT_LE(agent->wanderFocusTimer, 3.0f);
}

TEST_F(NavmeshAgentTest, WithoutAMeshAgentOneErrorAndNothingMoves) {
    // No NavMeshAgent is added here. Setup, Seek and Teardown must all cope with that, and the
    // waking and the three calls together may log only one error.
    auto* agent = SpawnInactive<NavmeshAiAgent>("Figure");
    agent->sceneObject()->SetActive(true);
    Frames(1);
    agent->Setup();
    agent->Seek({1, 0, 0});
    agent->Teardown();
    EXPECT_EQ(log.Count(LogType::Error), 1) << log.Dump();
}

}  // namespace
