#pragma once
// Scene-wide render settings, per world: the material the sky is drawn with. Nothing is drawn;
// game code and tests read it back.
#include "engine/render/material.h"

namespace engine {

class RenderSettings {
public:
    // Null: no sky.
    static Material* skybox();
    static void SetSkybox(Material* material);
};

}  // namespace engine
