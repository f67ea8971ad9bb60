#pragma once
// Small particle effects: rings shown after a delay for a while, a two-colour crumb burst, and
// copies of a particle template made one after another.
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Tamblin::Hub {

class DizzyHeadRings : public engine::GameBehaviour {
    ENGINE_OBJECT(DizzyHeadRings, engine::GameBehaviour)
public:
    void Awake() override { Hide(); }
    void OnDestroy() override { StopAllCoroutines(); }
    // Shows the effect after `delay` seconds for `duration`; an earlier show is not cancelled.
    void Show(float delay, float duration);
    // Hides it now and cancels every pending show and hide.
    void Hide();

    engine::Ref<engine::SceneObject> effectSceneObject;
};

class FoodParticles : public engine::GameBehaviour {
    ENGINE_OBJECT(FoodParticles, engine::GameBehaviour)
public:
    void Awake() override;
    void SetColors(const engine::Color& color1, const engine::Color& color2);
    void Burst(int force);

private:
    engine::Ref<engine::ParticleSystem> particles_;
};

class SceneObjectParticleBurstEmitter : public engine::GameBehaviour {
    ENGINE_OBJECT(SceneObjectParticleBurstEmitter, engine::GameBehaviour)
public:
    void Awake() override { emitDelay_ = emissionDelay; }
    void BurstEmit(int amount) { StartCoroutine(EmitRoutine(amount)); }
    engine::Routine EmitRoutine(int amt);

    engine::Ref<engine::SceneObject> particleTemplate;
    float emissionDelay = 0.2f;

private:
    float emitDelay_ = 0.2f;  // taken once: a later change of emissionDelay has no effect
};

}  // namespace Tamblin::Hub
