/*
 * Places and plays a confetti burst, with its sound, where a camera ray crosses a plane. Play
 * picks the screen point and the plane, TryFindPosition does the geometry, and a failed search
 * ends Play before anything is heard or seen. The template then plays either as a new copy under
 * the root or in place.
 */
#include "levels/minigames/celebration_particles_controller.h"

#include <cmath>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/math/ray.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "levels/minigames/mini_game_audio.h"

namespace Game::Levels::MiniGames {

bool CelebrationParticlesController::TryFindPosition(const engine::Vector3& screenPosition,
                                                     const engine::Vector3& planePoint,
                                                     engine::Vector3& position) const {
    position = engine::Vector3::zero();
    if (!cam) return false;
    const engine::Ray ray = cam->ScreenPointToRay(screenPosition);
    const engine::Vector3 normal = engine::Vector3::back();
    const float denom = engine::Vector3::Dot(normal, ray.direction());
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::fabs(denom) < 1e-6f) return false;
    // With a normal of (0, 0, -1), a ray from the origin along +z and a plane point at z = 10,
    // this is -10 / -1 = 10. The normal's sign cancels out, so only the plane's orientation
    // matters.
    const float distance = engine::Vector3::Dot(planePoint - ray.origin(), normal) / denom;
    if (distance <= 0) return false;
    position = ray.origin() + ray.direction() * distance;
    return true;
}

void CelebrationParticlesController::Play() {
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    // On a 1920 by 1080 screen this is (960, 1080), since screen y grows upwards.
    const engine::Vector3 screen{engine::Screen::width() * 0.5f,
                                 static_cast<float>(engine::Screen::height()), 0};
    const engine::Vector3 planePoint = cam->transform()->position() + particlesOffset;
    engine::Vector3 point;
    if (!TryFindPosition(screen, planePoint, point)) return;
    // The sound needs only a found position, so it plays even when the template or root is
    // missing.
    if (audioManager) audioManager->OnConfettiPop();
    if (!particlesPrefab || !particlesRoot) return;
    engine::ParticleSystem* burst = particlesPrefab.get();
    if (copyTemplate) burst = engine::Instantiate(particlesPrefab.get(), particlesRoot.get());
    // Only copies move the root to the point; a template played in place keeps the root's position
    // and takes just the camera's rotation.
    if (copyTemplate) particlesRoot->SetPosition(point);
    particlesRoot->SetRotation(cam->transform()->rotation());
    // Runs after the root is posed, so the copy sits at the template's local offset and rotation
    // relative to the burst point.
    if (copyTemplate && applyPrefabLocalSettings) {
        burst->transform()->SetLocalRotation(particlesPrefab->transform()->localRotation());
        burst->transform()->SetLocalPosition(particlesPrefab->transform()->localPosition());
    }
    burst->Play();
}

}  // namespace Game::Levels::MiniGames

ENGINE_REGISTER(
    Game::Levels::MiniGames::CelebrationParticlesController, engine::GameBehaviour,
    "Game.Levels.MiniGames.CelebrationParticlesController",
    t.InjectOptional("audioManager",
                     &Game::Levels::MiniGames::CelebrationParticlesController::audioManager);
    t.Field("particlesRoot",
            &Game::Levels::MiniGames::CelebrationParticlesController::particlesRoot);
    t.Field("particlesPrefab",
            &Game::Levels::MiniGames::CelebrationParticlesController::particlesPrefab);
    t.Field("particlesOffset",
            &Game::Levels::MiniGames::CelebrationParticlesController::particlesOffset);
    t.Field("applyPrefabLocalSettings",
            &Game::Levels::MiniGames::CelebrationParticlesController::applyPrefabLocalSettings);
    t.Field("copyTemplate", &Game::Levels::MiniGames::CelebrationParticlesController::copyTemplate);
    t.Field("cam", &Game::Levels::MiniGames::CelebrationParticlesController::cam))
