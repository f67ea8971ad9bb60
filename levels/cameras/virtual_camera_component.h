#pragma once
// One virtual camera of the level by its id. The rig's camera takes part exactly while this
// component's scene object is active, so the camera system switches cameras by activating and
// deactivating objects.
#include <string>

#include "core/views/component_base.h"
#include "core/views/identifiable.h"
#include "engine/camera/virtual_camera.h"

namespace Tamblin::Levels::Systems::Cameras::VirtualCameras {

class VirtualCameraComponent : public QXVCore::Harrowfen::Components::ComponentBase,
                               public Core::Interfaces::IIdentifiable<std::string> {
    ENGINE_OBJECT(VirtualCameraComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    engine::VirtualCamera* VirtualCamera() const { return _virtualCamera.get(); }
    void SetVirtualCamera(engine::VirtualCamera* camera) { _virtualCamera = camera; }

private:
    std::string _id;
    engine::Ref<engine::VirtualCamera> _virtualCamera;
};

}  // namespace Tamblin::Levels::Systems::Cameras::VirtualCameras
