/*
 * Turns the follow target's horizontal place within the activity bounds into a position on the
 * dolly track. Update chains three pure functions: the place across the activity, the dead zone
 * adjusted by where the target appears on the main camera, and the track position from both. Awake
 * or Configure must have found the dolly first. When an object is missing or the camera system has
 * dolly updating off, the track position stays as it was.
 */
#include "levels/cameras/dolly_camera_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_bounds.h"

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Dolly {

// With left 10 and right 30, an x of 25 gives 0.5. The edges must differ, or this divides by zero;
// Update checks the width first. A target outside the edges gives a value beyond -1 or 1.
float DollyCameraMovement::NormalizedTargetPosition(float x, float left, float right) {
    return (x - left) / (right - left) * 2.0f - 1.0f;
}

float DollyCameraMovement::DeadZone(float viewportX, float activityBoundariesDeadZone,
                                    float screenDeadZone, float maxScreenDeadZoneCompensation) {
    // Maps the viewport's 0 to 1 onto -1 to 1, with 0 at the centre. With viewportX 0.75, a
    // boundary dead zone of 0.4, a screen dead zone of 1 and a maximum compensation of 0.2, s and
    // c are both 0.5 and the result is 0.3.
    const float s = viewportX * 2.0f - 1.0f;
    // A screen dead zone of 0 compensates fully as soon as the target is off centre.
    const float c = screenDeadZone != 0.0f ? std::min(std::fabs(s / screenDeadZone), 1.0f)
                                           : (s != 0.0f ? 1.0f : 0.0f);
    return activityBoundariesDeadZone - maxScreenDeadZoneCompensation * c;
}

float DollyCameraMovement::PathPosition(float normalized, float deadZone,
                                        const engine::Vector2& minMaxDolly) {
    const float magnitude = std::fabs(normalized);
    if (magnitude <= deadZone) return 0.5f;
    // Rescales the part beyond the dead zone to start from 0, so the camera leaves the centre
    // without a jump. With a dead zone of 0.2, a normalized place of -0.6 gives t = -0.5 and a
    // track position of 0.25.
    float t = (magnitude - deadZone) / (1.0f - deadZone);
    if (normalized < 0.0f) t = -t;
    // std::clamp requires an upper bound that is not below the lower one, so a reversed range such
    // as 0.8 to 0.2 collapses to 0.8. The clamp also holds targets that are outside the activity.
    return std::clamp((t + 1.0f) * 0.5f, minMaxDolly.x, std::max(minMaxDolly.x, minMaxDolly.y));
}

// Runs from both Awake and Configure, since the camera can come from content or from code. Without
// a camera the reference is cleared, and Update stops at its null test.
void DollyCameraMovement::FindDolly() {
    auto* component = _virtualCamera.get();
    auto* camera = component ? component->VirtualCamera() : nullptr;
    _dolly = camera ? camera->GetComponent<engine::TrackedDolly>() : nullptr;
}

void DollyCameraMovement::Awake() {
    FindDolly();
}

void DollyCameraMovement::Update() {
    if (!_cameraSystem || !_cameraSystem->IsDollyUpdating()) return;
    auto* dolly = _dolly.get();
    auto* component = _virtualCamera.get();
    auto* camera = component ? component->VirtualCamera() : nullptr;
    auto* target = camera ? camera->Follow() : nullptr;
    auto* mainCamera = _cameraSystem->MainCamera();
    auto* bounds = _activity ? _activity->Bounds() : nullptr;
    if (!dolly || !target || !mainCamera || !bounds) return;

    const engine::Bounds box = bounds->Bounds();
    // An area with no width gives no place across it.
    if (box.extents.x <= 0.0f) return;
    const engine::Vector3 position = target->position();
    const float n = NormalizedTargetPosition(position.x, box.center.x - box.extents.x,
                                             box.center.x + box.extents.x);
    const float d =
        DeadZone(mainCamera->WorldToViewportPoint(position).x, _activityBoundariesDeadZone,
                 _screenDeadZone, _maxScreenDeadZoneCompensation);
    dolly->SetPathPosition(PathPosition(n, d, _minMaxDolly));
}

ENGINE_REGISTER(DollyCameraMovement, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cameras.VirtualCameras.Dolly.DollyCameraMovement",
                t.Field("_virtualCamera", &DollyCameraMovement::_virtualCamera);
                t.Field("_activityBoundariesDeadZone",
                        &DollyCameraMovement::_activityBoundariesDeadZone);
                t.Field("_screenDeadZone", &DollyCameraMovement::_screenDeadZone);
                t.Field("_maxScreenDeadZoneCompensation",
                        &DollyCameraMovement::_maxScreenDeadZoneCompensation);
                t.Field("_minMaxDolly", &DollyCameraMovement::_minMaxDolly);
                t.Inject("_activity", &DollyCameraMovement::_activity);
                t.Inject("_cameraSystem", &DollyCameraMovement::_cameraSystem))

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Dolly
