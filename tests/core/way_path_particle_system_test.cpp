/*
 * Checks the component that moves the particles of a ParticleSystem along a WayPath. Make builds
 * path, particle system and carrier on one object; the carrier then fills its slots as frames run,
 * and each live slot places its particle from the share of lifetime used up. The tests compare the
 * slots with the particle system's own count and positions, so both views have to agree after a
 * frame. Frames are 1/60 s long by default, which the spawn counts depend on.
 */
#include "core/geometry/way_path_particle_system.h"

#include <gtest/gtest.h>

#include "engine/random/random.h"
#include "tests/core/core_test.h"

using namespace Tamblin::Paths;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

class WayPathParticleSystemTest : public coretest::CoreTest {
protected:
    // The default path runs straight along x from 1 to 7; particles live 2 seconds.
    WayPathParticleSystem* Make(float rate, bool prewarm = false, int slots = 100,
                                bool loop = true) {
        auto* go = engine::SceneObject::Create("Stream");
        go->SetActive(false);  // the carrier reads its settings when enabled
        path = go->AddComponent<WayPath>();
        system = go->AddComponent<ParticleSystem>();
        system->main().startLifetime = 2;
        system->main().maxParticles = slots;
        system->main().prewarm = prewarm;
        system->main().loop = loop;
        // Added last, so the path and the particle system it works with are already on the object,
        // and switched on only after its rate is set.
        auto* carrier = go->AddComponent<WayPathParticleSystem>();
        carrier->emissionRate = rate;
        go->SetActive(true);
        return carrier;
    }
    int Spawned(const WayPathParticleSystem& c) const {
        int n = 0;
        // Adds the flags as 0 or 1. A slot keeps its flag after its particle dies, so this counts
        // spawns, not live particles.
        for (auto& slot : c.wayPathParticles) n += slot.hasSpawned;
        return n;
    }
    // Both pointers refer to the object built by the latest Make.
    WayPath* path = nullptr;
    ParticleSystem* system = nullptr;
};

TEST_F(WayPathParticleSystemTest, PrewarmFillsThePathEvenly) {
    auto* carrier = Make(25, true);
    EXPECT_FALSE(system->emission().enabled);  // emission is taken over
    ASSERT_EQ(carrier->wayPathParticles.size(), 100u);
    // 25 per second over a 2 s lifetime keeps 50 alive, so half of the 100 slots stay empty. Slot
    // k starts with k / 50 of the lifetime left.
    EXPECT_EQ(Spawned(*carrier), 50);
    EXPECT_FLOAT_EQ(carrier->wayPathParticles[10].Particle.remainingLifetime, 10.0f / 50 * 2);
    EXPECT_TRUE(carrier->IsPlaying());

    Frames(1);
    // Slot 0 started with no lifetime left; the other 49 travel spread along the path.
    EXPECT_EQ(system->particleCount(), 49);
    for (int k : {1, 25, 49}) {
        const auto& p = carrier->wayPathParticles[static_cast<std::size_t>(k)].Particle;
        // The used share of the lifetime is the position along the path, 0 at the start and 1 at
        // the end.
        float t = 1 - p.remainingLifetime / p.startLifetime;
        EXPECT_TRUE(p.position == path->GetPoint(t)) << k;  // no width: on the centre line
        // The velocity is the unit direction, not the travel speed, which would be 6 units / 2 s =
        // 3.
        EXPECT_TRUE(p.velocity == Vector3(1, 0, 0));
    }
}

TEST_F(WayPathParticleSystemTest, OneParticleAtMostPerFrameWhenItsTimeComes) {
    auto* slow = Make(25);
    Frames(3);
    EXPECT_EQ(Spawned(*slow), 0);  // 0.04 s between spawns, 1/60 s frames
    Frames(1);
    EXPECT_EQ(Spawned(*slow), 1);

    // The old stream is removed first, since Make is about to point path and system at a new
    // object.
    engine::Object::DestroyImmediate(slow->sceneObject());
    auto* fast = Make(1000);
    Frames(5);
    // At 1000 per second about 16 would be due in each frame, but one at most is spawned, and none
    // in the first frame.
    EXPECT_EQ(Spawned(*fast), 4);
    EXPECT_EQ(system->particleCount(), 4);

    engine::Object::DestroyImmediate(fast->sceneObject());
    // A rate of 0 has no finite time between spawns; nothing may appear.
    auto* none = Make(0);
    Seconds(1);
    EXPECT_EQ(Spawned(*none), 0);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(WayPathParticleSystemTest, ParticlesCircleTheCentreLineAtTheirDistance) {
    engine::Random::InitState(7);
    auto* carrier = Make(1000);
    carrier->pathWidth = 2;
    // The first frame spawns nothing, so two are needed before slot 0 is in use.
    Frames(2);
    auto& slot = carrier->wayPathParticles[0];
    ASSERT_TRUE(slot.hasSpawned);
    float t = 1 - slot.Particle.remainingLifetime / slot.Particle.startLifetime;
    Vector3 offset = slot.Particle.position - path->GetPoint(t);
    // The distance from the centre line is pathWidth x Distance.
    EXPECT_NEAR(offset.magnitude(), 2 * slot.Distance, 1e-4f);
    EXPECT_NEAR(offset.x, 0, 1e-5f);  // square to the path's direction

    // Distance and Rotation are read again each frame, so changing them moves a live particle:
    // width 2 x 1 at 90 degrees is 2 straight up.
    slot.Distance = 1;
    slot.Rotation = 90;
    Frames(1);
    // The particle aged during that frame, so its share of the path has to be worked out again.
    t = 1 - slot.Particle.remainingLifetime / slot.Particle.startLifetime;
    EXPECT_TRUE(slot.Particle.position == path->GetPoint(t) + Vector3(0, 2, 0));
}

TEST_F(WayPathParticleSystemTest, ANonLoopingSystemFillsEachSlotOnceAndStopEndsIt) {
    auto* carrier = Make(1000, false, 2, false);
    // Three frames of life, set before anything has spawned; 30 frames leave ample time for both
    // slots to live and die.
    system->main().startLifetime = 0.05f;
    Frames(30);
    EXPECT_EQ(Spawned(*carrier), 2);
    EXPECT_EQ(system->particleCount(), 0);  // both lived and died; nothing spawns again

    carrier->Play();  // fresh slots
    Frames(3);
    EXPECT_EQ(Spawned(*carrier), 2);

    carrier->Stop();
    EXPECT_FALSE(carrier->IsPlaying());
    // Stopping the carrier also stops the particle system it drives.
    EXPECT_TRUE(system->isStopped());
    Frames(3);
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace
