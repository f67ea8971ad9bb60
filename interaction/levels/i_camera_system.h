#pragma once
// The level's cameras: every virtual camera of the level and of the current activity by id, the
// one made current last, enabling without a switch, a shake of the current camera and a wait
// for the rig's blend. The first of the level systems; the level initialises it once its
// activities and actors are registered. Built in levels/; the contract lives here because the
// level's dragger reads it.
#include <string>
#include <vector>

#include "core/services/system.h"
#include "engine/di/di_container.h"
#include "engine/routines/routine.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine
namespace Tamblin::Levels::Systems::Cameras::VirtualCameras {
class VirtualCameraComponent;
}
namespace Game::Levels::Internal::Systems::Cameras::Targets {
class MainTargetGroup;
}

namespace Game::Levels::Internal::Systems::Cameras::Interfaces {

class ICameraSystem : public Core::Systems::Interfaces::ISystem, public engine::IInitializable {
public:
    using VirtualCameraComponent =
        ::Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;
    using MainTargetGroupType =
        ::Game::Levels::Internal::Systems::Cameras::Targets::MainTargetGroup;

    // The engine camera that renders the level.
    virtual engine::Camera* MainCamera() const = 0;
    // The rig's brain on the main camera.
    virtual engine::CameraBrain* RigBrain() const = 0;
    virtual MainTargetGroupType* MainTargetGroup() const = 0;
    // Read each frame by the dolly cameras; drags pause it.
    virtual bool IsDollyUpdating() const = 0;
    // Adds each camera under its id, in order. A duplicate id is refused with an error naming
    // it and the rest are still registered.
    virtual void Register(const std::vector<VirtualCameraComponent*>& cameras) = 0;
    // Removes each camera's id; absent ids and calls after disposal do nothing.
    virtual void Unregister(const std::vector<VirtualCameraComponent*>& cameras) = 0;
    // Deactivates the current camera and activates this one as current. An unknown id throws
    // std::out_of_range.
    virtual engine::VirtualCamera* SwitchToCamera(const std::string& cameraId) = 0;
    // Activates the camera, making it current only when none is; others stay active.
    virtual engine::VirtualCamera* EnableCamera(const std::string& cameraId) = 0;
    // Deactivates the camera and clears the current one if it was that.
    virtual void DisableCamera(const std::string& cameraId) = 0;
    // Shakes the current camera's transform; a warning when there is none.
    virtual void Shake() = 0;
    // Waits two frames, then until the brain reports no blend.
    virtual engine::Routine WaitForCameraBlendingFinished() = 0;
    virtual void SetIsDollyUpdating(bool value) = 0;
};

}  // namespace Game::Levels::Internal::Systems::Cameras::Interfaces
