#pragma once
// Small questions asked of the engine camera.
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace Game::Levels::Internal::Systems::Cameras::Extensions {

class CameraExtensions {
public:
    // In front of the camera and inside the view: viewport x and y in [0, 1], both ends
    // included. A point behind the camera projects into the view mirrored, so depth counts.
    static bool IsVisible(const engine::Camera& camera, const engine::Vector3& worldPosition);
};

}  // namespace Game::Levels::Internal::Systems::Cameras::Extensions
