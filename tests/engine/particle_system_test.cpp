/*
 * Runs particle systems through simulated frames and checks ageing, emission, stopping and start
 * values against numbers worked out from rate, lifetime and step. Some tests switch emission off
 * and put particles in with SetParticles or Emit, which makes the counts exact; others let the
 * system emit for a set time. Particles are read as copies, so each check after a step has to
 * fetch them again.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testkit::WorldTest {
protected:
    // A playing system whose emission is in code's hands.
    ParticleSystem* Quiet() {
        auto* ps = Spawn<ParticleSystem>("Sparks");
        ps->emission().enabled = false;
        return ps;
    }
    std::vector<ParticleSystem::Particle> Particles(const ParticleSystem& ps) {
        // GetParticles fills no more than the buffer holds, so the buffer is sized to the live
        // count first.
        std::vector<ParticleSystem::Particle> out(static_cast<std::size_t>(ps.particleCount()));
        ps.GetParticles(out);
        return out;
    }
};

TEST_F(ParticleSystemTest, ParticlesAgeMoveAndDieInTheFrameLoop) {
    auto* ps = Quiet();
    ParticleSystem::Particle shortLived, longLived;
    shortLived.remainingLifetime = 0.1f;
    longLived.remainingLifetime = longLived.startLifetime = 1;
    longLived.velocity = {2, 0, 0};
    std::vector<ParticleSystem::Particle> records{shortLived, longLived, longLived};
    // The count of 2 takes just the first two of the three records. After 0.12 s the one with 0.1
    // s left is gone; the other has 1 - 0.12 = 0.88 left and has moved 2 * 0.12 = 0.24.
    ps->SetParticles(records, 2);
    EXPECT_EQ(ps->particleCount(), 2);

    Frames(6, 0.02f);  // 0.12 s
    auto live = Particles(*ps);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_NEAR(live[0].remainingLifetime, 0.88f, 1e-5f);
    EXPECT_NEAR(live[0].position.x, 0.24f, 1e-5f);

    ps->Pause();
    Frames(10);
    EXPECT_NEAR(Particles(*ps)[0].remainingLifetime, 0.88f, 1e-5f);  // paused particles stand still

    // A buffer smaller than the live count gets what fits.
    ps->SetParticles(std::vector<ParticleSystem::Particle>(5, longLived));
    std::vector<ParticleSystem::Particle> two(2);
    EXPECT_EQ(ps->GetParticles(two), 2);
}

TEST_F(ParticleSystemTest, EmissionFollowsTheRateUnlessCodeTookItOver) {
    auto* ps = Spawn<ParticleSystem>("Rain");
    // Set in radians but read back from the particle in degrees, so PI becomes 180.
    ps->main().startRotation = Mathf::PI;
    Seconds(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 10);  // 10 per second, living 5 seconds
    EXPECT_FLOAT_EQ(Particles(*ps)[0].rotation, 180);

    auto* quiet = Quiet();
    quiet->main().maxParticles = 4;
    Seconds(1, 0.1f);
    EXPECT_EQ(quiet->particleCount(), 0);
    quiet->Emit(3);
    quiet->Emit(3);
    EXPECT_EQ(quiet->particleCount(), 4);  // never past the maximum
    auto born = Particles(*quiet);
    EXPECT_NE(born[0].randomSeed, born[1].randomSeed);
    EXPECT_TRUE(born[0].velocity == Vector3(0, 0, 5));
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsWhenItsLastParticleDies) {
    auto* ps = Spawn<ParticleSystem>("Burst");
    ps->main().loop = false;
    ps->main().duration = 1;
    ps->main().startLifetime = 0.5f;
    // Emission ends after 1 s and the last particle lives up to 0.5 s more: at 1.2 s the system
    // plays without emitting, and by 1.7 s it has stopped.
    Seconds(1.2, 0.1f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    Seconds(0.5, 0.1f);
    EXPECT_TRUE(ps->isStopped());

    // Stopping emission lets the live particles finish.
    ps->Play();
    Seconds(0.3, 0.1f);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_GT(ps->particleCount(), 0);
    Seconds(0.6, 0.1f);
    EXPECT_TRUE(ps->isStopped());
}

}  // namespace

namespace {

TEST_F(ParticleSystemTest, StartColoursFallBetweenTwoAndTheSpeedFollowsItsMultiplier) {
    auto* ps = Quiet();
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    ps->main().SetStartColorBetween(red, blue);
    ps->main().startSpeed = 2;
    ps->main().startSpeedMultiplier = 3;
    ps->Emit(40);
    bool differ = false;
    for (auto& p : Particles(*ps)) {
        // Any blend of pure red and pure blue keeps r + b at 1, such as 0.75 + 0.25, and has no
        // green.
        EXPECT_FLOAT_EQ(p.startColor.r + p.startColor.b, 1.0f);
        EXPECT_FLOAT_EQ(p.startColor.g, 0.0f);
        differ |= p.startColor != Particles(*ps).front().startColor;
        EXPECT_FLOAT_EQ(p.velocity.magnitude(), 6.0f);
    }
    EXPECT_TRUE(differ);
}

TEST_F(ParticleSystemTest, TheDestroyStopActionRemovesTheObjectOnceTheLastParticleDied) {
    auto* ps = Spawn<ParticleSystem>("Puff");
    ps->main().loop = false;
    ps->main().duration = 0.1f;
    ps->main().startLifetime = 0.2f;
    ps->main().stopAction = ParticleSystemStopAction::Destroy;
    // The reference turns false once the object is destroyed, which lets the test ask about it
    // when `ps` may no longer be used.
    Ref<SceneObject> object(ps->sceneObject());
    Frames(10, 0.02f);  // emission over, particles still alive
    EXPECT_TRUE(object);
    EXPECT_TRUE(ps->isPlaying());
    Frames(15, 0.02f);
    EXPECT_FALSE(object);

    // Stopped by hand: no stop action.
    auto* kept = Spawn<ParticleSystem>("Kept");
    kept->main().stopAction = ParticleSystemStopAction::Destroy;
    Ref<SceneObject> keptObject(kept->sceneObject());
    Frames(2);
    kept->Stop();
    Frames(2);
    EXPECT_TRUE(keptObject);
}

}  // namespace
