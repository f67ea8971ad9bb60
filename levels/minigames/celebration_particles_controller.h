#pragma once
// A confetti burst at the top centre of the camera's view: the camera's ray through the middle of
// the screen's top edge meets the plane through the camera's position plus the offset, facing
// the world's back. No crossing in front of the camera: no sound and no burst.
// `copyTemplate`: each burst a new copy of the template under the root (else the template, a
// scene object, plays in place); the sound goes through the game's audio.
#include <memory>

#include "engine/camera/camera.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Game::Levels::MiniGames {

class IMiniGameAudio;

class CelebrationParticlesController : public engine::GameBehaviour {
    ENGINE_OBJECT(CelebrationParticlesController, engine::GameBehaviour)
public:
    void Play();
    // Whether the camera's ray through the screen point meets the spawn plane in front of it;
    // the zero vector when not.
    bool TryFindPosition(const engine::Vector3& screenPosition, const engine::Vector3& planePoint,
                         engine::Vector3& position) const;

    void SetAudio(std::shared_ptr<IMiniGameAudio> audio) { audioManager = std::move(audio); }
    void SetCamera(engine::Camera* camera) { cam = camera; }
    void SetParticles(engine::Transform* root, engine::ParticleSystem* particles,
                      const engine::Vector3& offset) {
        particlesRoot = root;
        particlesPrefab = particles;
        particlesOffset = offset;
    }
    void SetCopyTemplate(bool copy) { copyTemplate = copy; }

private:
    std::shared_ptr<IMiniGameAudio> audioManager;
    engine::Ref<engine::Transform> particlesRoot;
    engine::Ref<engine::ParticleSystem> particlesPrefab;
    engine::Vector3 particlesOffset;
    bool applyPrefabLocalSettings = false;
    bool copyTemplate = true;
    engine::Ref<engine::Camera> cam;
};

}  // namespace Game::Levels::MiniGames
