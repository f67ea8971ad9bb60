/*
 * Derives the sky's angle from total game time on each update instead of accumulating it, so the
 * speed does not depend on the frame rate.
 */
#include "levels/cameras/rotate_skybox.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

namespace Game::Levels::Internal::Systems::Cameras {

// At speed 1.2 the value is 12 after 10 seconds; changing the speed to 2 at that moment makes it
// jump to 20.
void RotateSkybox::Update() {
    // A scene without a sky has nothing to turn.
    if (engine::Material* sky = engine::RenderSettings::skybox())
        sky->SetFloat("_Rotation", engine::Time::time() * RotateSpeed);
}

}  // namespace Game::Levels::Internal::Systems::Cameras

using Game::Levels::Internal::Systems::Cameras::RotateSkybox;
ENGINE_REGISTER(RotateSkybox, engine::GameBehaviour,
                "Game.Levels.Internal.Systems.Cameras.RotateSkybox",
                t.Field("RotateSpeed", &RotateSkybox::RotateSpeed))
