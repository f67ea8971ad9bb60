/*
 * Switches and plays the drone's effects, each method testing its own part so that an absent one
 * is skipped. Start hides the burst and the hologram and caches the root's angles, to which Signal
 * returns after each turn. SetParts therefore belongs before Start: parts given later are neither
 * hidden nor measured.
 */
#include "levels/drone/modeler_visual_component.h"

#include "engine/content/field_codec.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Levels::Drone {

// The trail is not touched here and keeps the state it has in the scene.
void ModelerVisualComponent::Start() {
    if (auto* burst = _explodeParticles.get()) burst->sceneObject()->SetActive(false);
    if (auto* hologram = _hologram.get()) hologram->sceneObject()->SetActive(false);
    if (auto* root = _visualRoot.get()) _originalRotation = root->localEulerAngles();
}

void ModelerVisualComponent::SetParts(engine::ParticleSystem* explode,
                                      engine::ParticleSystem* hologram, engine::SceneObject* trail,
                                      engine::Transform* visualRoot) {
    _explodeParticles = explode;
    _hologram = hologram;
    _trail = trail;
    _visualRoot = visualRoot;
}

void ModelerVisualComponent::SetSounds(Audio::SoundConfig* flyToCorner,
                                       Audio::SoundConfig* flyingDown) {
    _flyToCornerSFX = flyToCorner;
    _flyingDown = flyingDown;
}

// Start left the burst's object inactive, so it is activated before playing. It is not switched
// off again here, and a later call plays it anew.
void ModelerVisualComponent::ShowExplosion() {
    auto* burst = _explodeParticles.get();
    if (!burst) return;
    burst->sceneObject()->SetActive(true);
    burst->Play(true);
}

void ModelerVisualComponent::SetHologramStatus(bool visible) {
    if (auto* hologram = _hologram.get()) hologram->sceneObject()->SetActive(visible);
}

void ModelerVisualComponent::SetTrailStatus(bool visible) {
    if (auto* trail = _trail.get()) trail->SetActive(visible);
}

// The sound follows this component's transform, so it travels with the drone during the flight.
void ModelerVisualComponent::PlayFlyToCornerSound() {
    if (auto* sound = _flyToCornerSFX.get()) sound->PlaySoundFollowAndForget(transform());
}

void ModelerVisualComponent::PlayFlyDownToCenterSound() {
    if (auto* sound = _flyingDown.get()) sound->PlaySoundFollowAndForget(transform());
}

void ModelerVisualComponent::Signal() {
    engine::Transform* root = _visualRoot.get();
    if (!root) return;
    // Ends a hint still under way, so that turns and punches do not pile up on the root.
    engine::TweenKill(root, true);
    engine::Ref<engine::Transform> ref(root);
    // The completion handler gets its own copy of the angles and a testable reference to the root,
    // so it needs nothing from this component when it runs.
    const engine::Vector3 original = _originalRotation;
    // The target is a full turn below the current angle: from y = 30 it runs to y = -330, which
    // faces the same way. The rotate mode keeps the whole turn; a shortest-way rotation would find
    // nothing to do. Restoring the cached angles at the end keeps small differences from adding up
    // over many hints.
    engine::TweenLocalRotate(root, root->localEulerAngles() - engine::Vector3(0, 360, 0), 1,
                             engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::OutQuad)
        ->OnComplete([ref, original] {
            // The cached angles are local; they agree with world ones while the parent is
            // unrotated, as in the drone's rig.
            if (ref) ref->SetEulerAngles(original);
        });
    // Runs beside the turn for the same second; one changes scale and the other rotation, so they
    // do not compete.
    engine::TweenPunchScale(root, {0.2f, 0.2f, 0.2f}, 1, 5, 1);
}

ENGINE_REGISTER(ModelerVisualComponent, engine::GameBehaviour,
                "Tamblin.Levels.Drone.ModelerVisualComponent",
                t.Field("_explodeParticles", &ModelerVisualComponent::_explodeParticles);
                t.Field("_hologram", &ModelerVisualComponent::_hologram);
                t.Field("_trail", &ModelerVisualComponent::_trail);
                t.Field("_visualRoot", &ModelerVisualComponent::_visualRoot);
                t.Field("_flyToCornerSFX", &ModelerVisualComponent::_flyToCornerSFX);
                t.Field("_flyingDown", &ModelerVisualComponent::_flyingDown))

}  // namespace Tamblin::Levels::Drone
