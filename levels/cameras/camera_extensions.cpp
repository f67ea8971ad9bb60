/*
 * Projects a world point into the camera's viewport and tests it against the view's edges; objects
 * in between and the far plane play no part, so a covered point still counts as visible.
 */
#include "levels/cameras/camera_extensions.h"

#include "engine/camera/camera.h"

namespace Game::Levels::Internal::Systems::Cameras::Extensions {

bool CameraExtensions::IsVisible(const engine::Camera& camera,
                                 const engine::Vector3& worldPosition) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
           viewport.y <= 1.0f;
}

}  // namespace Game::Levels::Internal::Systems::Cameras::Extensions
