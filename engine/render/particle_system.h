#pragma once
// A particle system as state: whether it plays, emits or is paused, and the module values game
// code reads and writes (main settings, emission rate). Particles are not simulated; a host or
// test that needs a live count sets it. Like the original, a system on an active object plays
// from the start when its main module says playOnAwake, until something stops it.
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleSystemMainModule {
    ENGINE_STRUCT(ParticleSystemMainModule)
public:
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    int maxParticles = 1000;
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
    ParticleSystemMainModule& main() { return m_Main; }
    const ParticleSystemMainModule& main() const { return m_Main; }
    ParticleSystemEmissionModule& emission() { return m_Emission; }
    const ParticleSystemEmissionModule& emission() const { return m_Emission; }

    // Also the systems below it, unless withChildren is false.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmittingAndClear);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    // Playing includes the time after emission stopped while particles still live.
    bool isPlaying() const;
    bool isEmitting() const { return isPlaying() && !stopping_; }
    bool isPaused() const { return state() == State::Paused; }
    bool isStopped() const { return state() == State::Stopped; }

    int particleCount() const { return particleCount_; }
    // Host side: how many particles are alive (clamped to 0..maxParticles). When a stopping
    // system's last particle dies, it is stopped.
    void SetParticleCount(int count);

private:
    enum class State { Stopped, Playing, Paused };
    State state() const;
    template <class Fn>
    void ForEach(bool withChildren, Fn&& fn);

    ParticleSystemMainModule m_Main;
    ParticleSystemEmissionModule m_Emission;
    bool touched_ = false;  // until the first Play/Stop/Pause the main module's playOnAwake rules
    State state_ = State::Stopped;
    bool stopping_ = false;  // stopped emitting, particles still alive
    int particleCount_ = 0;
};

}  // namespace engine
