/*
 * Keeps a fixed pool of slots, ages them once a frame and hands the living ones to the engine's
 * particle system as finished records. OnEnable has to run first, since it fetches both components
 * and sizes the two arrays the other methods share. Each LateUpdate then fills at most one free
 * slot, lowers the countdown and rebuilds the records. A slot is free when its remainingLifetime
 * is zero or less.
 */
#include "core/geometry/way_path_particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/application.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Paths {

using engine::Vector3;

void WayPathParticle::Spawn(const engine::ParticleSystem& particleSystem) {
    const auto& main = particleSystem.main();
    if (!main.loop && hasSpawned) return;
    hasSpawned = true;
    // Drawn once per life, so the particle keeps its place around the path while it travels.
    Distance = engine::Random::value();
    Rotation = engine::Random::value() * 360.0f;
    Particle.startLifetime = main.startLifetime;
    Particle.remainingLifetime = main.startLifetime;
    Particle.startColor = main.startColor;
    Particle.startSize = main.startSize;
    // The module keeps radians, a particle degrees.
    Particle.rotation = main.startRotation * engine::Mathf::Rad2Deg;
}

void WayPathParticle::SetNew() {
    // Lets a non-looping system fill the slot again.
    hasSpawned = false;
    Particle.remainingLifetime = 0;
}

float WayPathParticleSystem::SpawnInterval() const {
    // No rate (or a negative one) never comes due.
    return emissionRate > 0 ? 1.0f / emissionRate : std::numeric_limits<float>::infinity();
}

void WayPathParticleSystem::OnEnable() {
    path = GetComponent<WayPath>();
    partSystem = GetComponent<engine::ParticleSystem>();
    partSystem->emission().enabled = false;

    // A negative maxParticles would turn into a huge size_t, so it is raised to 0 first.
    auto slots = static_cast<std::size_t>(std::max(0, partSystem->main().maxParticles));
    particles.assign(slots, {});
    wayPathParticles.assign(slots, {});

    if (partSystem->main().prewarm) {
        float lifetime = partSystem->main().startLifetime;
        // What the rate emits in one lifetime, capped by the slots: rate 25 and lifetime 2 give
        // 50. At 0 the loop and its division by n never run.
        auto n = static_cast<std::size_t>(
            std::clamp(std::floor(emissionRate * lifetime), 0.0f, static_cast<float>(slots)));
        for (std::size_t k = 0; k < n; ++k) {
            auto& slot = wayPathParticles[k];
            slot.Spawn(*partSystem);
            slot.Particle.remainingLifetime =
                static_cast<float>(k) / static_cast<float>(n) * slot.Particle.startLifetime;
        }
    }
    emission = SpawnInterval();
    isPlaying = partSystem->main().playOnAwake;
}

void WayPathParticleSystem::Play() {
    for (auto& slot : wayPathParticles) slot.SetNew();
    isPlaying = true;
    emission = SpawnInterval();
}

void WayPathParticleSystem::Stop(engine::ParticleSystemStopBehavior behavior) {
    isPlaying = false;
    partSystem->Stop(true, behavior);
}

void WayPathParticleSystem::LateUpdate() {
    if (!isPlaying) return;
    if (emission <= 0) {
        // Adding the interval instead of resetting to it keeps the overshoot: at rate 25 a
        // countdown of -0.01 becomes 0.03.
        emission += SpawnInterval();
        auto free = std::find_if(
            wayPathParticles.begin(), wayPathParticles.end(),
            [](const WayPathParticle& s) { return s.Particle.remainingLifetime <= 0; });
        if (free != wayPathParticles.end()) free->Spawn(*partSystem);
    }
    float dt = engine::Application::isPlaying() ? engine::Time::deltaTime()
                                                : static_cast<float>(editorDeltaTime);
    emission -= dt;

    // Living records are packed at the front of particles; entries from count on are stale.
    std::size_t count = 0;
    for (auto& slot : wayPathParticles) UpdateParticle(slot, dt, count);
    partSystem->SetParticles(particles, static_cast<int>(count));
}

void WayPathParticleSystem::UpdateParticle(WayPathParticle& slot, float dt, std::size_t& count) {
    auto& p = slot.Particle;
    if (p.remainingLifetime <= 0) return;
    p.remainingLifetime = std::max(0.0f, p.remainingLifetime - dt);
    // A particle that expires in this frame gets no record.
    if (p.remainingLifetime <= 0) return;

    float t = 1 - p.remainingLifetime / p.startLifetime;
    Vector3 axis = path->GetDirection(t);
    float length = axis.magnitude();
    // Rodrigues' rotation of base around axis by theta: axis (1, 0, 0) gives base (0, 0, -1),
    // which 90 degrees turns to (0, 1, 0). A near-zero axis leaves the particle on the centre
    // line.
    Vector3 base = length > 1e-5f ? Vector3(axis.z, axis.y, -axis.x) / length : Vector3::zero();
    float theta = slot.Rotation * engine::Mathf::Deg2Rad;
    float cos = std::cos(theta), sin = std::sin(theta);
    Vector3 offset = base * cos + Vector3::Cross(axis, base) * sin +
                     axis * (Vector3::Dot(axis, base) * (1 - cos));

    p.position = path->GetPoint(t) + offset * (pathWidth * slot.Distance);
    p.velocity = axis;
    particles[count++] = p;
}

}  // namespace Tamblin::Paths

ENGINE_REGISTER(Tamblin::Paths::WayPathParticleSystem, engine::GameBehaviour,
                "Tamblin.Paths.WayPathParticleSystem",
                using C = Tamblin::Paths::WayPathParticleSystem;
                t.Field("emissionRate", &C::emissionRate); t.Field("pathWidth", &C::pathWidth))
