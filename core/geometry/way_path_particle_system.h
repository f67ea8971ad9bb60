#pragma once
// Takes over the emission of the particle system on its object and carries the particles along
// the WayPath beside it, spread around the path's centre line up to pathWidth: each particle
// travels from the path's start to its end over its lifetime. One slot per particle the system
// can hold; both slot arrays are made when the component is enabled and reused every frame.
// Positions handed to the particle system are world points, so content gives the system the
// world simulation space (or keeps the path's object at the origin).
#include <vector>

#include "core/geometry/way_path.h"
#include "engine/render/particle_system.h"

namespace Tamblin::Paths {

// One particle slot: the engine record plus where around the path the particle travels.
class WayPathParticle {
public:
    engine::ParticleSystem::Particle Particle;
    float Distance = 0;  // fraction of pathWidth off the centre line
    float Rotation = 0;  // degrees around the path direction
    bool hasSpawned = false;

    // A non-looping system fills each slot once.
    void Spawn(const engine::ParticleSystem& particleSystem);
    void SetNew();
};

class WayPathParticleSystem : public engine::GameBehaviour {
    ENGINE_OBJECT(WayPathParticleSystem, engine::GameBehaviour)
public:
    void OnEnable() override;
    // After every component's Update, so the records reach the system before its step.
    void LateUpdate() override;

    void Play();
    // Also the systems below it.
    void Stop(engine::ParticleSystemStopBehavior behavior =
                  engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    bool IsPlaying() const { return isPlaying; }

    float emissionRate = 25;  // particles per second; 0 spawns nothing after the prewarm
    float pathWidth = 0;
    std::vector<WayPathParticle> wayPathParticles;
    std::vector<engine::ParticleSystem::Particle> particles;
    float emission = 0;  // seconds until the next spawn
    // Set by editor tooling for previews; the running app uses the frame's delta time.
    double editorDeltaTime = 0;
    double editorTime = 0;
    engine::Ref<WayPath> path;
    engine::Ref<engine::ParticleSystem> partSystem;

private:
    float SpawnInterval() const;
    void UpdateParticle(WayPathParticle& slot, float dt, std::size_t& count);

    bool isPlaying = false;
};

}  // namespace Tamblin::Paths
