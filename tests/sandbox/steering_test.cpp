// The steering kit: the area's limits and edges, the ground-plane vector operations, the minimal
// agent's wrap and bounce, and the sensor fan's order and de-duplication.
#include "sandbox/ai/steering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/ai/base_agent.h"
#include "sandbox/ai/raycast_sensor.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::AI::Sensors::RaycastSensor;
using Tamblin::AI::SteeringBehaviors::AgentBounds;
using Tamblin::AI::SteeringBehaviors::BaseAgent;
using Tamblin::AI::SteeringBehaviors::SteeringExtensions;
using Tamblin::AI::SteeringBehaviors::SteeringUtils;

// Exercises the steering kit against a small world: areas, agents and sensors are spawned per test
// and their results compared with hand-worked numbers. The vector helpers are called directly.
// Agents are placed with a chosen velocity and stepped by calling their update, so one step at an
// edge can be judged alone. Sensors cast real rays at colliders, and the order of the returned
// list is part of what is checked.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SteeringTest : public testkit::WorldTest {};

TEST_F(SteeringTest, BoundsIncludeLowerEdgesExcludeUpperOnesAndFollowTheirObject) {
    auto* bounds = Spawn<AgentBounds>("Area");
    // The height of 7 plays no part: only x and z are compared with the edges, here from -2.5 up
    // to but not including 2.5.
    EXPECT_TRUE(bounds->Contains({-2.5f, 7.0f, 0.0f}));
    EXPECT_FALSE(bounds->Contains({2.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(bounds->Contains({0.0f, 0.0f, -2.5f}));
    EXPECT_FALSE(bounds->Contains({0.0f, 0.0f, 2.5f}));
    // The edges are worked out from the object's present position: 10 - 2.5 = 7.5, so x = 12 is
    // now inside and the origin is outside.
    bounds->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(bounds->XMin(), 7.5f);
    EXPECT_TRUE(bounds->Contains({12.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(bounds->Contains({0.0f, 0.0f, 0.0f}));
}

TEST_F(SteeringTest, VectorOperationsWorkOnTheGroundHeadingAndKeepTheHeight) {
    struct Case {
        Vector3 v;
        float max;
        Vector3 expected;
    };
    // {6, 0, 8} is 10 long and is halved. {0, 10, 0} shows that the height counts in the length
    // compared with the limit, while only x and z are rewritten; with no ground heading the result
    // points along +x. {1, 2, 1} is about 2.45 long and stays as it is.
    for (const Case& c : {Case{{6, 0, 8}, 5, {3, 0, 4}}, Case{{0, 10, 0}, 5, {5, 10, 0}},
                          Case{{1, 2, 1}, 5, {1, 2, 1}}}) {
        Vector3 v = c.v;
        SteeringUtils::TruncateVector(v, c.max);
        ExpectNear(v, c.expected);
    }
    Vector3 turned(3, 0, 4);
    // The angle runs from +x toward +z, so a quarter turn puts the whole ground length of 5 on z.
    SteeringUtils::SetVectorAngle(turned, Mathf::PI / 2.0f);
    ExpectNear(turned, {0, 0, 5});
    Vector3 sized(0, 2, 3);
    // Only the ground part is scaled: z goes from 3 to 6 and the height of 2 is kept.
    SteeringUtils::SetVectorMagnitude(sized, 6.0f);
    ExpectNear(sized, {0, 2, 6});

    EXPECT_EQ(SteeringExtensions::Sign({1, 0, 0}, {0, 0, 1}), 1);
    EXPECT_EQ(SteeringExtensions::Sign({1, 0, 0}, {0, 0, -1}), -1);
    // Parallel vectors give 1, not 0, so a caller can multiply by the sign without losing the
    // value.
    EXPECT_EQ(SteeringExtensions::Sign({1, 0, 0}, {1, 0, 0}), 1);
    ExpectNear(SteeringExtensions::Perp({1, 5, 2}), {-2, 0, 1});
}

TEST_F(SteeringTest, BaseAgentWrapsOrBouncesInTheSameUpdateAndTurnsTowardItsMotion) {
    auto* bounds = Spawn<AgentBounds>("Area");
    // Spawned inactive so that the area and the edge behaviour are in place before the agent first
    // wakes.
    auto* agent = SpawnInactive<BaseAgent>("Agent");
    agent->Bounds = bounds;
    agent->edgeBehavior = AgentBounds::EdgeBehavior::Wrap;
    agent->sceneObject()->SetActive(true);
    Frames(1);
    // At 60 frames a second the step is 2 / 60, about 0.033, so z would reach about 2.523 and
    // comes out at the opposite edge. The height of 3 passed in is not taken over.
    agent->ResetVelocityAndPosition({0, 0, 2}, {0, 3, 2.49f});
    EXPECT_FLOAT_EQ(agent->Position().y, 0.0f);
    agent->UpdateBehavior();  // one frame at 2 units a second crosses z = 2.5
    EXPECT_FLOAT_EQ(agent->Position().z, -2.5f);
    ExpectNear(agent->Velocity(), {0, 0, 2});
    EXPECT_GT(Vector3::Dot(agent->transform()->forward(), Vector3::forward()), 0.99f);

    agent->edgeBehavior = AgentBounds::EdgeBehavior::Bounce;
    agent->ResetVelocityAndPosition({2, 0, 0}, {2.49f, 0, 0});
    agent->UpdateBehavior();
    // A bounce puts the agent on the edge it crossed and reverses the velocity across that edge,
    // both within the one update.
    EXPECT_FLOAT_EQ(agent->Position().x, 2.5f);
    ExpectNear(agent->Velocity(), {-2, 0, 0});
    ExpectNear(agent->transform()->position(), agent->Position());

    // Too fast: truncated to its top speed before it moves.
    agent->ResetVelocityAndPosition({30, 0, 40}, {0, 0, 0});
    agent->UpdateBehavior();
    EXPECT_NEAR(agent->Velocity().magnitude(), agent->MaxSpeed, 1e-4f);
}

TEST_F(SteeringTest, AnAgentWithoutBoundsSaysSoOnceAndSkipsItsEdges) {
    auto* agent = Spawn<BaseAgent>("Lost");
    Frames(1);
    agent->ResetVelocityAndPosition({2, 0, 0}, {100, 0, 0});
    for (int i = 0; i < 3; ++i) agent->UpdateBehavior();
    EXPECT_EQ(log.Count(LogType::Error), 1) << log.Dump();
    // Lacking an area does not stop the agent: it goes on moving, and three updates log a single
    // error.
    EXPECT_GT(agent->Position().x, 100.0f);
    agent->SetIgnoreBounds(true);
    log.Clear();
    agent->UpdateBehavior();
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

class SensorTest : public testkit::WorldTest {
protected:
    SceneObject* Object(const std::string& name, const Vector3& at) {
        auto* o = SceneObject::Create(name);
        o->SetTag("Prop");
        o->transform()->SetPosition(at);
        return o;
    }
    void Ball(const std::string& name, const Vector3& at) {
        Object(name, at)->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    void Wall(const std::string& name, const Vector3& at, const Vector3& size) {
        Object(name, at)->AddComponent<BoxCollider>()->SetSize(size);
    }
    // A sensor at the origin looking along +z.
    RaycastSensor* Sensor(int raysPerDirection) {
        auto* sensor = Spawn<RaycastSensor>("Eye");
        sensor->layerMask = Physics::AllLayers;
        sensor->raysPerDirection = raysPerDirection;
        return sensor;
    }
    static Vector3 At(float degrees, float distance) {
        return Quaternion::AngleAxis(degrees, Vector3::up()) * Vector3(0, 0, distance);
    }
};

// With two rays a side the fan reaches 45 degrees in steps of 22.5. Neighbouring balls are about
// 1.95 apart and 1 across, so each ray meets its own ball, 5 - 0.5 = 4.5 away.
TEST_F(SensorTest, CentreFirstThenEachFanFromItsOutermostRayInward) {
    Ball("Centre", At(0, 5));
    Ball("Left45", At(-45, 5));
    Ball("Left22", At(-22.5f, 5));
    Ball("Right45", At(45, 5));
    Ball("Right22", At(22.5f, 5));
    std::vector<std::string> names;
    for (auto& data : Sensor(2)->CollectSensorData()) {
        names.push_back(data.Name);
        EXPECT_EQ(data.Tag, "Prop");
        EXPECT_NEAR(data.Distance, 4.5f, 1e-3f);
        EXPECT_EQ(data.TimeStamp, 0);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Centre", "Left45", "Left22", "Right45", "Right22"}));
}

TEST_F(SensorTest, NoSideRaysWithZeroPerSideAndAnObjectSeenTwiceIsListedOnce) {
    Ball("Left", At(-45, 5));
    EXPECT_TRUE(Sensor(0)->CollectSensorData().empty());

    // The wall's near face is at z = 5.5, so the centre ray finds it first, and the left ray meets
    // the ball at 4.5 before it could reach the wall behind.
    Wall("Wall", {0, 0, 6}, {30, 1, 1});
    auto seen = Sensor(1)->CollectSensorData();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Name, "Wall");
    EXPECT_EQ(seen[1].Name, "Left");  // the right ray hits the wall again: not listed

    auto* blind = Sensor(1);
    // A mask of 0 holds no layer, so the rays pass through the ball and the wall alike.
    blind->layerMask = 0;
    EXPECT_TRUE(blind->CollectSensorData().empty());
}

}  // namespace
