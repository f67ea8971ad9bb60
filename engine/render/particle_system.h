#pragma once
// A particle system as state: whether it plays, emits or is paused, and the module values game
// code reads and writes (main settings, emission rate). A system on an active
// object plays from the start when its main module says playOnAwake, until something stops it.
//
// Particles are records with a minimal simulation, advanced once per frame in the render phase
// (after LateUpdate, so records handed over by scripts in LateUpdate are stepped in that frame):
// unless paused, each particle ages by the frame's delta times simulationSpeed and dies at zero
// remaining lifetime, and moves by its velocity; no gravity, shape, size or colour over life.
// While emitting with the emission module on, rateOverTime particles per second are born at the
// system's origin moving along its forward axis at startSpeed; a system that does not loop stops
// emitting after `duration` seconds; once its last particle died it runs its stop action
// (disabling or destroying its object). Particles start at startSpeed times its multiplier, in
// the start colour or one drawn between two colours. Code that takes emission over switches the
// module off and uses Emit or SetParticles. The stand-in does not prewarm its own emission;
// `prewarm` is read by code that emits itself.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// What a system does once it has stopped by itself (emission over, the last particle dead).
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

// How a particle's start colour is chosen: the one colour, or between two at random.
enum class ParticleSystemColorMode { Color = 0, TwoColors = 1 };

// Where particle positions live: the system's local space, the world, or the local space of the
// main module's customSimulationSpace transform.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };

struct ParticleSystemMainModule {
    ENGINE_STRUCT(ParticleSystemMainModule)
public:
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSpeedMultiplier = 1.0f;  // scales startSpeed
    float startSize = 1.0f;
    float startRotation = 0.0f;  // radians
    // Particles turn about three axes (Particle::rotation3D); they start turned by
    // startRotation about z.
    bool startRotation3D = false;
    Color startColor = Color::white();  // the colour, or the first of two
    Color startColorMax = Color::white();
    ParticleSystemColorMode startColorMode = ParticleSystemColorMode::Color;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    bool prewarm = false;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // The space of a Custom simulation; without one a Custom system simulates locally.
    Ref<Transform> customSimulationSpace;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    // Each particle starts with a colour between the two, drawn as it is born.
    void SetStartColorBetween(const Color& a, const Color& b) {
        startColor = a;
        startColorMax = b;
        startColorMode = ParticleSystemColorMode::TwoColors;
    }
};

struct ParticleSystemEmissionModule {
    ENGINE_STRUCT(ParticleSystemEmissionModule)
public:
    bool enabled = true;
    float rateOverTime = 10.0f;
    float rateOverDistance = 0.0f;
};

class ParticleSystem : public Component {
    ENGINE_OBJECT(ParticleSystem, Component)
public:
    // One particle. Position and velocity are in the simulation space; rotation is in degrees.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float rotation = 0.0f;
        // Euler angles in degrees (z, then x, then y), for systems with startRotation3D.
        Vector3 rotation3D;
        std::uint32_t randomSeed = 0;
    };

    ParticleSystem();

    ParticleSystemMainModule& main() { return m_Main; }
    const ParticleSystemMainModule& main() const { return m_Main; }
    ParticleSystemEmissionModule& emission() { return m_Emission; }
    const ParticleSystemEmissionModule& emission() const { return m_Emission; }

    // Also the systems below it, unless withChildren is false.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior =
                                            ParticleSystemStopBehavior::StopEmittingAndClear);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    // Playing includes the time after emission stopped while particles still live.
    bool isPlaying() const;
    bool isEmitting() const { return isPlaying() && !stopping_; }
    bool isPaused() const { return state() == State::Paused; }
    bool isStopped() const { return state() == State::Stopped; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Host side: how many particles are alive (clamped to 0..maxParticles): new ones are born
    // as by Emit, extra ones die from the end. When a stopping system's last particle dies, it
    // is stopped.
    void SetParticleCount(int count);

    // Births `count` particles with the main module's start values (up to maxParticles), whether
    // or not the system plays.
    void Emit(int count);
    // Copies live particles into `buffer`, as many as fit; returns how many were copied.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces every particle with the first `size` records of `buffer` (all of them when size
    // is negative), at most maxParticles. Records with no remaining lifetime die in the next step.
    void SetParticles(std::span<const Particle> buffer, int size = -1);

    // One simulation step; the frame loop calls it in the render phase.
    void Simulate(float deltaTime);

private:
    // The main module's stop action, once the system stopped by itself.
    void StoppedByItself();
    enum class State { Stopped, Playing, Paused };
    State state() const;
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);

    ParticleSystemMainModule m_Main;
    ParticleSystemEmissionModule m_Emission;
    bool touched_ = false;  // until the first Play/Stop/Pause the main module's playOnAwake rules
    State state_ = State::Stopped;
    bool stopping_ = false;  // stopped emitting, particles still alive
    std::vector<Particle> particles_;
    float emitDebt_ = 0.0f;  // fractions of a particle owed by the emission rate
    float playTime_ = 0.0f;  // seconds emitted since the last Play, for non-looping systems
    std::uint32_t nextSeed_ = 0;
};

}  // namespace engine
