#pragma once
// The hint drone's visual: the burst when it reaches the corner, its hologram and trail, a root
// that spins and punches as its idle hint, and its flight sounds.
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Levels::Drone {

class ModelerVisualComponent : public engine::GameBehaviour {
    ENGINE_OBJECT(ModelerVisualComponent, engine::GameBehaviour)
public:
    void Start() override;

    void ShowExplosion();
    void SetHologramStatus(bool visible);
    void SetTrailStatus(bool visible);
    void PlayFlyToCornerSound();
    void PlayFlyDownToCenterSound();
    // One idle hint: a whole turn about y and a punch of the scale, both over 1 s.
    void Signal();

    void SetParts(engine::ParticleSystem* explode, engine::ParticleSystem* hologram,
                  engine::SceneObject* trail, engine::Transform* visualRoot);
    void SetSounds(Audio::SoundConfig* flyToCorner, Audio::SoundConfig* flyingDown);

private:
    engine::Ref<engine::ParticleSystem> _explodeParticles;
    engine::Ref<engine::ParticleSystem> _hologram;
    engine::Ref<engine::SceneObject> _trail;
    engine::Ref<engine::Transform> _visualRoot;
    engine::Ref<Audio::SoundConfig> _flyToCornerSFX;
    engine::Ref<Audio::SoundConfig> _flyingDown;
    engine::Vector3 _originalRotation;
};

}  // namespace Tamblin::Levels::Drone
