#pragma once
// Holds a virtual camera at one depth: after the body stage of each update the raw position's
// z becomes zPos; the other stages are left alone.
#include "engine/camera/virtual_camera.h"

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras {

class LockCameraZ : public engine::CameraExtension {
    ENGINE_OBJECT(LockCameraZ, engine::CameraExtension)
public:
    void PostPipelineStageCallback(engine::VirtualCamera& vcam, engine::CameraStage stage,
                                   engine::CameraState& state, float deltaTime) override;

    float zPos = 0.0f;
};

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras
