/*
 * Hands the main group's transform to a virtual camera once, at start. The camera holds the
 * group's transform rather than an actor's, so later changes of members need no new call here. The
 * camera system is injected, while the camera and the two switches are content fields.
 */
#include "levels/cameras/set_virtual_camera_target_component.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/cameras/main_target_group.h"

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras {

void SetVirtualCameraTargetComponent::Start() {
    // Any link of this chain may be null; the first gap ends the method with the camera's targets
    // unchanged.
    auto* mainGroup = _cameraSystem ? _cameraSystem->MainTargetGroup() : nullptr;
    auto* group = mainGroup ? mainGroup->TargetGroup() : nullptr;
    auto* camera = _virtualCamera.get();
    if (!group || !camera) return;
    // The switches are independent, and with both at their default of false the camera is left
    // alone.
    if (_setTargetFollow) camera->SetFollow(group->transform());
    if (_setTargetLookAt) camera->SetLookAt(group->transform());
}

ENGINE_REGISTER(SetVirtualCameraTargetComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cameras.VirtualCameras."
                "SetVirtualCameraTargetComponent",
                t.Inject("_cameraSystem", &SetVirtualCameraTargetComponent::_cameraSystem);
                t.Field("_virtualCamera", &SetVirtualCameraTargetComponent::_virtualCamera);
                t.Field("_setTargetFollow", &SetVirtualCameraTargetComponent::_setTargetFollow);
                t.Field("_setTargetLookAt", &SetVirtualCameraTargetComponent::_setTargetLookAt))

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras
