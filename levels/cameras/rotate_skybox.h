#pragma once
// Turns the scene's sky slowly: the skybox material's "_Rotation" follows game time.
#include "engine/scene/component.h"

namespace Game::Levels::Internal::Systems::Cameras {

class RotateSkybox : public engine::GameBehaviour {
    ENGINE_OBJECT(RotateSkybox, engine::GameBehaviour)
public:
    void Update() override;

    float RotateSpeed = 1.2f;
};

}  // namespace Game::Levels::Internal::Systems::Cameras
