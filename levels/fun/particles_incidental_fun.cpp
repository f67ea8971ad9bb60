/*
 * Runs a group of particle systems as one tap effect. A tap starts a coroutine that waits for the
 * delay and then starts the systems one by one, while a stop cancels the coroutine last stored in
 * routine_ and clears the systems. Empty list entries are skipped throughout.
 */
#include "levels/fun/particles_incidental_fun.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Interaction::Objects::Performers {

using Core::Util::GDebug::GDebug;

void ParticlesIncidentalFun::PerformInteraction() {
    if (IsAnyPlaying()) StopInteraction();
    _isPerforming = true;
    routine_ = StartCoroutine(PlayAfterDelay());
}

void ParticlesIncidentalFun::StopInteraction() {
    if (routine_.valid()) StopCoroutine(routine_);
    for (const auto& system : _particleSystem)
        if (system) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

engine::Routine ParticlesIncidentalFun::PlayAfterDelay() {
    co_await engine::WaitForSeconds{_playDelay};
    // Systems may have begun playing during the wait, for example through an earlier tap's
    // routine, so their old particles are removed first.
    if (IsAnyPlaying())
        for (const auto& system : _particleSystem)
            if (system) system->Clear();
    for (const auto& system : _particleSystem) {
        if (!system) continue;
        // For a playOnAwake system, the switch of its object from inactive to active is what
        // starts it, so Play is not called.
        if (system->main().playOnAwake)
            system->sceneObject()->SetActive(true);
        else
            system->Play();
    }
}

bool ParticlesIncidentalFun::IsAnyPlaying() const {
    for (const auto& system : _particleSystem) {
        // An empty entry does not end the search: for a list of empty, idle and playing, one error
        // is logged and the answer is true.
        if (!system) {
            GDebug::LogError("[ParticlesIncidentalFun] Particle reference missing!", this);
            continue;
        }
        if (system->isPlaying()) return true;
    }
    return false;
}

void ParticlesIncidentalFun::SetParticleSystems(
    const std::vector<engine::ParticleSystem*>& systems) {
    // Replaces the whole list, so systems set earlier are no longer stopped or cleared from here.
    _particleSystem.assign(systems.begin(), systems.end());
}

ENGINE_REGISTER(ParticlesIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.ParticlesIncidentalFun",
                t.Field("_particleSystem", &ParticlesIncidentalFun::_particleSystem);
                t.Field("_playDelay", &ParticlesIncidentalFun::_playDelay))

}  // namespace Tamblin::Interaction::Objects::Performers
