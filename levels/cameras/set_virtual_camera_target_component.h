#pragma once
// Points a virtual camera at the main target group (the party leader) on its first frame:
// follow, look-at or both.
#include "core/views/component_base.h"
#include "engine/camera/virtual_camera.h"

namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras {

class SetVirtualCameraTargetComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(SetVirtualCameraTargetComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Start() override;

    void SetCameraSystem(Interfaces::ICameraSystem* system) { _cameraSystem = system; }
    void SetVirtualCamera(engine::VirtualCamera* camera) { _virtualCamera = camera; }
    void SetTargets(bool follow, bool lookAt) {
        _setTargetFollow = follow;
        _setTargetLookAt = lookAt;
    }

private:
    Interfaces::ICameraSystem* _cameraSystem = nullptr;
    engine::Ref<engine::VirtualCamera> _virtualCamera;
    bool _setTargetFollow = false;
    bool _setTargetLookAt = false;
};

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras
