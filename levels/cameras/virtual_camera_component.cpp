/*
 * Registers the component so that its id and rig camera can be filled from content, under field
 * names that differ from the members' own names.
 */
#include "levels/cameras/virtual_camera_component.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Systems::Cameras::VirtualCameras {

ENGINE_REGISTER(VirtualCameraComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Systems.Cameras.VirtualCameras.VirtualCameraComponent",
                t.Field("Id", &VirtualCameraComponent::_id);
                t.Field("VirtualCamera", &VirtualCameraComponent::_virtualCamera))

}  // namespace Tamblin::Levels::Systems::Cameras::VirtualCameras
