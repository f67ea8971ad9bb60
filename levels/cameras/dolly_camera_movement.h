#pragma once
// Slides a tracked-dolly camera along its track after its follow target (the leader): centred
// while the target is in the middle part of the activity's width, then out toward the track's
// ends as it nears the activity's edges. The middle part (the dead zone) shrinks as the target
// nears the screen's edge, so the camera starts moving before the leader leaves the view.
#include "core/views/component_base.h"
#include "engine/camera/tracked_dolly.h"
#include "engine/math/vector2.h"
#include "levels/cameras/virtual_camera_component.h"

namespace Game::Levels::Activities::Interfaces {
class IActivity;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Dolly {

class DollyCameraMovement : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(DollyCameraMovement, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using VirtualCameraComponent =
        ::Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;

    // The target's place across the activity: -1 at the left edge, +1 at the right.
    static float NormalizedTargetPosition(float x, float left, float right);
    // The dead zone for a target at viewport x.
    static float DeadZone(float viewportX, float activityBoundariesDeadZone, float screenDeadZone,
                          float maxScreenDeadZoneCompensation);
    // The normalised track position: 0.5 inside the dead zone, toward 0 or 1 beyond it.
    static float PathPosition(float normalized, float deadZone, const engine::Vector2& minMaxDolly);

    void Awake() override;
    void Update() override;

    void Configure(VirtualCameraComponent* camera, float activityBoundariesDeadZone,
                   float screenDeadZone, float maxScreenDeadZoneCompensation,
                   const engine::Vector2& minMaxDolly) {
        _virtualCamera = camera;
        _activityBoundariesDeadZone = activityBoundariesDeadZone;
        _screenDeadZone = screenDeadZone;
        _maxScreenDeadZoneCompensation = maxScreenDeadZoneCompensation;
        _minMaxDolly = minMaxDolly;
        FindDolly();
    }
    void SetActivity(Activities::Interfaces::IActivity* activity) { _activity = activity; }
    void SetCameraSystem(Interfaces::ICameraSystem* system) { _cameraSystem = system; }

private:
    void FindDolly();

    engine::Ref<VirtualCameraComponent> _virtualCamera;
    float _activityBoundariesDeadZone = 0.0f;
    float _screenDeadZone = 0.0f;
    float _maxScreenDeadZoneCompensation = 0.0f;
    engine::Vector2 _minMaxDolly{0.0f, 1.0f};
    Activities::Interfaces::IActivity* _activity = nullptr;
    Interfaces::ICameraSystem* _cameraSystem = nullptr;
    engine::Ref<engine::TrackedDolly> _dolly;
};

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Dolly
