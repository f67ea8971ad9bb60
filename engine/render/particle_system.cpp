#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/scene/game_object.h"

namespace engine {

ParticleSystem::State ParticleSystem::state() const {
    if (touched_) return state_;
    auto* go = gameObject();
    return m_Main.playOnAwake && go && go->activeInHierarchy() ? State::Playing : State::Stopped;
}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren || !gameObject()) {
        fn(*this);
        return;
    }
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

bool ParticleSystem::isPlaying() const { return state() == State::Playing; }

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.touched_ = true;
        ps.state_ = State::Playing;
        ps.stopping_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        bool wasRunning = ps.state() != State::Stopped;
        ps.touched_ = true;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || ps.particleCount_ == 0 ||
            !wasRunning) {
            ps.state_ = State::Stopped;
            ps.stopping_ = false;
            ps.particleCount_ = 0;
        } else {
            ps.state_ = State::Playing;
            ps.stopping_ = true;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.touched_ = true;
        ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.SetParticleCount(0); });
}

void ParticleSystem::SetParticleCount(int count) {
    particleCount_ = std::clamp(count, 0, std::max(0, m_Main.maxParticles));
    if (particleCount_ == 0 && stopping_) {
        state_ = State::Stopped;
        stopping_ = false;
    }
}

}  // namespace engine

ENGINE_REGISTER(engine::ParticleSystemMainModule, void, "Engine.ParticleSystem.MainModule",
                t.Field("duration", &engine::ParticleSystemMainModule::duration);
                t.Field("loop", &engine::ParticleSystemMainModule::loop);
                t.Field("startDelay", &engine::ParticleSystemMainModule::startDelay);
                t.Field("startLifetime", &engine::ParticleSystemMainModule::startLifetime);
                t.Field("startSpeed", &engine::ParticleSystemMainModule::startSpeed);
                t.Field("startSize", &engine::ParticleSystemMainModule::startSize);
                t.Field("startColor", &engine::ParticleSystemMainModule::startColor);
                t.Field("gravityModifier", &engine::ParticleSystemMainModule::gravityModifier);
                t.Field("simulationSpeed", &engine::ParticleSystemMainModule::simulationSpeed);
                t.Field("playOnAwake", &engine::ParticleSystemMainModule::playOnAwake);
                t.Field("maxParticles", &engine::ParticleSystemMainModule::maxParticles))
ENGINE_REGISTER(engine::ParticleSystemEmissionModule, void, "Engine.ParticleSystem.EmissionModule",
                t.Field("enabled", &engine::ParticleSystemEmissionModule::enabled);
                t.Field("rateOverTime", &engine::ParticleSystemEmissionModule::rateOverTime);
                t.Field("rateOverDistance", &engine::ParticleSystemEmissionModule::rateOverDistance))
ENGINE_REGISTER(engine::ParticleSystem, engine::Component, "Engine.ParticleSystem",
                t.Field("main", &engine::ParticleSystem::m_Main);
                t.Field("emission", &engine::ParticleSystem::m_Emission))
