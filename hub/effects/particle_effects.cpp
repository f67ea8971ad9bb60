/*
 * Shows, colours and spawns small particle effects, with the timing kept in coroutines on the
 * component itself. Missing effect objects, particle systems or templates are passed over without
 * an error.
 */
#include "hub/effects/particle_effects.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Hub {

// The hide timer starts only once the effect is on: Show(1, 3) turns it on after 1 second and off
// after 4.
void DizzyHeadRings::Show(float delay, float duration) {
    StartCoroutine(Utils::DoAfter(delay, [this, duration] {
        if (auto* effect = effectSceneObject.get()) effect->SetActive(true);
        StartCoroutine(Utils::DoAfter(duration, [this] { Hide(); }));
    }));
}

void DizzyHeadRings::Hide() {
    // This also drops shows still waiting, so when several overlap, the first hide ends them all.
    StopAllCoroutines();
    if (auto* effect = effectSceneObject.get()) effect->SetActive(false);
}

void FoodParticles::Awake() {
    particles_ = sceneObject()->GetComponent<engine::ParticleSystem>();
}

void FoodParticles::SetColors(const engine::Color& color1, const engine::Color& color2) {
    if (auto* ps = particles_.get()) ps->main().SetStartColorBetween(color1, color2);
}

void FoodParticles::Burst(int force) {
    auto* ps = particles_.get();
    if (!ps) return;
    // The force sets how fast particles start, not how many there are, and is set before Play so
    // that this burst uses it.
    ps->main().startSpeedMultiplier = static_cast<float>(force);
    ps->Play();
}

engine::Routine SceneObjectParticleBurstEmitter::EmitRoutine(int amt) {
    for (int i = 0; i < amt; ++i) {
        if (auto* original = particleTemplate.get()) engine::Instantiate(original, transform());
        co_await engine::WaitForSeconds{emitDelay_};
    }
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::DizzyHeadRings, engine::GameBehaviour, "Tamblin.Hub.DizzyHeadRings",
                t.Field("effectSceneObject", &Tamblin::Hub::DizzyHeadRings::effectSceneObject);
                t.Method("Hide", &Tamblin::Hub::DizzyHeadRings::Hide))
ENGINE_REGISTER(Tamblin::Hub::FoodParticles, engine::GameBehaviour, "Tamblin.Hub.FoodParticles")
ENGINE_REGISTER(Tamblin::Hub::SceneObjectParticleBurstEmitter, engine::GameBehaviour,
                "Tamblin.Hub.SceneObjectParticleBurstEmitter",
                t.Field("particleTemplate",
                        &Tamblin::Hub::SceneObjectParticleBurstEmitter::particleTemplate);
                t.Field("emissionDelay",
                        &Tamblin::Hub::SceneObjectParticleBurstEmitter::emissionDelay);
                t.Method("BurstEmit", &Tamblin::Hub::SceneObjectParticleBurstEmitter::BurstEmit))
