#pragma once
// Positions on a user-interface canvas, relative to its centre in canvas units, from viewport,
// world and screen positions.
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Vimmet {

class CanvasPositioningExtensions {
public:
    using Vector3 = engine::Vector3;

    static Vector3 ViewportToCanvasPosition(const engine::Canvas* canvas,
                                            const Vector3& viewportPosition);
    // Through the scene's main camera when none is given.
    static Vector3 WorldToCanvasPosition(const engine::Canvas* canvas, const Vector3& worldPosition,
                                         const engine::Camera* camera = nullptr);
    static Vector3 ScreenToCanvasPosition(const engine::Canvas* canvas,
                                          const Vector3& screenPosition);
};

}  // namespace Vimmet
