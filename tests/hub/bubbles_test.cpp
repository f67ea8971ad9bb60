// Popping bubbles: the pool, the three spawning modes, the grace time, the life, the ground pop
// and the push of a pop.
#include "hub/effects/bubbles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Hub::PoppingBubble;
using Tamblin::Hub::PoppingBubbleController;

// Builds a blower with a pool of bubbles and counts its pops. Tests drive it through the
// controller or spawn single bubbles from the pool by hand.
class BubblesTest : public testkit::WorldTest {
protected:
    PoppingBubbleController* controller = nullptr;
    std::vector<PoppingBubble*> pool;
    int pops = 0;

    void Make(int count, float emitterHeight = 2.0f) {
        auto* go = SceneObject::Create("Blower");
        // Kept inactive until the emitter, the burst and the whole pool are in place, because the
        // set-up that parks the bubbles runs from what it finds then.
        go->SetActive(false);
        controller = go->AddComponent<PoppingBubbleController>();
        auto* emitter = SceneObject::Create("Emitter")->transform();
        emitter->SetPosition({0, emitterHeight, 0});
        controller->emitterDirection = emitter;
        auto* burst = SceneObject::Create("Burst")->AddComponent<ParticleSystem>();
        burst->sceneObject()->SetActive(false);
        controller->burstPSystem = burst;
        for (int i = 0; i < count; ++i) {
            auto* b = SceneObject::Create("Bubble" + std::to_string(i));
            b->AddComponent<SphereCollider>()->SetIsTrigger(true);
            b->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* bubble = b->AddComponent<PoppingBubble>();
            // Long enough that no bubble ends by age during a test. Equal ends make the random
            // range an exact value, which the test of the life uses with 0.5.
            bubble->lifetimeRange = {100, 100};
            pool.push_back(bubble);
            controller->bubbles.emplace_back(bubble);
        }
        // Called for pops by contact, tap and ground, but not when a bubble's life runs out, so
        // `pops` and Live can differ on purpose.
        controller->OnPop = [this] { ++pops; };
        go->SetActive(true);
        Frames(1);  // the set-up parks the pool
    }
    // A bubble is in use exactly while its object is active; a parked one is inactive.
    int Live() const {
        int n = 0;
        for (auto* b : pool) n += b->sceneObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(BubblesTest, TheSetUpParksThePoolAndIgnoresCollisionsWithinIt) {
    Make(3);
    EXPECT_EQ(Live(), 0);
    auto* a = pool[0]->sceneObject()->GetComponent<Collider>();
    auto* b = pool[1]->sceneObject()->GetComponent<Collider>();
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, b));
    EXPECT_FALSE(pool[0]->IsTappable());
}

TEST_F(BubblesTest, AnAmountWaitsForFreeBubblesAndThenStopsEmitting) {
    Make(4);
    // Two more than the pool holds. Four go out and two stay owed, so the controller goes on
    // emitting. The two pops below free two bubbles, the debt is paid, and emission ends with four
    // live again.
    controller->SpawnBubblesAmount(6);
    EXPECT_TRUE(controller->IsEmitting());
    Seconds(1);
    EXPECT_EQ(Live(), 4);  // every third frame until the pool is used up
    EXPECT_TRUE(controller->IsEmitting());
    pool[1]->Pop();
    pool[2]->Pop();
    EXPECT_EQ(pops, 2);
    Seconds(0.5);
    EXPECT_EQ(Live(), 4);
    EXPECT_FALSE(controller->IsEmitting());
}

TEST_F(BubblesTest, ContinuousSpawningReplacesTheDurationModeUntilStopped) {
    Make(20);
    controller->SpawnBubblesForDuration(0.2f);
    // Takes the place of the 0.2 seconds just asked for. If the earlier mode still counted down,
    // emission would be over long before the check after one second.
    controller->SpawnBubblesContinuously();
    Seconds(1);
    EXPECT_TRUE(controller->IsEmitting());
    const int live = Live();
    EXPECT_GT(live, 10);
    // Stops new bubbles only. Those already out stay, so the number live has to be exactly the
    // same half a second later.
    controller->StopSpawning();
    Seconds(0.5);
    EXPECT_EQ(Live(), live);
    EXPECT_FALSE(controller->IsEmitting());

    controller->SpawnBubblesForDuration(0.1f);
    Seconds(0.3);
    EXPECT_FALSE(controller->IsEmitting());
}

TEST_F(BubblesTest, ContactsPopOnlyAfterTheGraceTimeTapsAlwaysAndLifeEndsSilently) {
    Make(2);
    pool[0]->Velocity = Vector3::zero();
    pool[0]->Spawn({0, 2, 0});
    EXPECT_TRUE(pool[0]->IsSpawning());
    // Within the grace time a contact is ignored, so a bubble does not burst on whatever it
    // touches as it appears. The same call pops it 1.3 seconds later. The other collider is not
    // needed, hence the null.
    pool[0]->OnTriggerEnter(nullptr);
    EXPECT_TRUE(pool[0]->sceneObject()->activeSelf());
    Seconds(1.3);
    pool[0]->OnTriggerEnter(nullptr);
    EXPECT_FALSE(pool[0]->sceneObject()->activeSelf());
    EXPECT_EQ(pops, 1);

    pool[1]->Spawn({0, 2, 0});
    pool[1]->HandleTap();  // a tap pops at once
    EXPECT_EQ(pops, 2);

    pool[0]->lifetimeRange = {0.5f, 0.5f};
    pool[0]->Spawn({0, 2, 0});
    Seconds(0.6);
    EXPECT_FALSE(pool[0]->sceneObject()->activeSelf());
    EXPECT_EQ(pops, 2);  // no burst, no call
}

TEST_F(BubblesTest, ABubbleBelowTheGroundPopsInTheFrameOfItsSpawn) {
    // At a height of 0.3 the bubble already counts as touching the ground. With a spawn every
    // third frame, four frames are enough for the one bubble.
    Make(1, 0.3f);
    controller->SpawnBubblesAmount(1);
    Frames(4);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(Live(), 0);
    auto* burst = SceneObject::Find("Bubble Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->transform()->position().y, 0.3f, 0.05f);
}

TEST_F(BubblesTest, APopPushesTheOthersByTheInverseSquareAndNotThoseOnTheSpot) {
    Make(3);
    for (auto* b : pool) b->Velocity = Vector3::zero();
    pool[0]->Spawn({1, 5, 0});
    pool[1]->Spawn({2, 5, 0});
    pool[2]->Spawn({0, 5, 0});
    // Cleared again after the spawns, so that the speeds checked below come from the push alone.
    for (auto* b : pool) b->Velocity = Vector3::zero();
    controller->Pop({0, 5, 0}, {1, 1, 1});
    // The size (1, 1, 1) has the length √3, and half of it is the push at distance 1, about 0.866.
    // At distance 2 it is divided by 2² = 4, about 0.217.
    EXPECT_NEAR(pool[0]->Velocity.x, std::sqrt(3.0f) * 0.5f, 1e-4f);
    EXPECT_NEAR(pool[1]->Velocity.x, std::sqrt(3.0f) * 0.5f / 4, 1e-4f);
    EXPECT_EQ(pool[2]->Velocity, Vector3::zero());  // on the spot: no push, no NaN
}

}  // namespace
