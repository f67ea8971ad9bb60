/*
 * Turns viewport, world and screen positions into offsets from the middle of a canvas's rectangle.
 * World and screen input is first reduced to viewport coordinates, and the viewport method then
 * does the one scaling by the rectangle's size. Nothing is kept between calls.
 */
#include "core/extensions/canvas_positioning_extensions.h"

#include <stdexcept>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Vimmet {

using Vector3 = CanvasPositioningExtensions::Vector3;

Vector3 CanvasPositioningExtensions::ViewportToCanvasPosition(const engine::Canvas* canvas,
                                                              const Vector3& viewportPosition) {
    // The cast gives null for any other kind of transform, which ends in the exception.
    auto* rect = dynamic_cast<const engine::RectTransform*>(canvas->transform());
    if (!rect) throw std::invalid_argument("The canvas has no RectTransform");
    engine::Rect r = rect->rect();
    // On an 800 by 600 rectangle, (0.75, 0.5) gives (200, 0). Input outside 0..1 is not clamped
    // and lands outside the rectangle.
    return {(viewportPosition.x - 0.5f) * r.width, (viewportPosition.y - 0.5f) * r.height, 0.0f};
}

Vector3 CanvasPositioningExtensions::WorldToCanvasPosition(const engine::Canvas* canvas,
                                                           const Vector3& worldPosition,
                                                           const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPosition));
}

Vector3 CanvasPositioningExtensions::ScreenToCanvasPosition(const engine::Canvas* canvas,
                                                            const Vector3& screenPosition) {
    Vector3 viewport{screenPosition.x / static_cast<float>(engine::Screen::width()),
                     screenPosition.y / static_cast<float>(engine::Screen::height()), 0.0f};
    return ViewportToCanvasPosition(canvas, viewport);
}

}  // namespace Vimmet
