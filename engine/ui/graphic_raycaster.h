#pragma once
// The graphic ray casts of the event system: every enabled canvas casts the graphics it holds
// itself (a nested canvas holds its own, not its parent's). A graphic is hit when it takes ray
// casts (raycastTarget), is enabled on an active object, the canvas groups that count for it
// let ray casts reach it (CanvasGroup::AllowsRaycasts), its rectangle contains the screen point
// seen through the canvas's event camera (or as an overlay), the point lies in that camera's view
// (or on the screen), it faces the viewer and lies between the camera's clip planes.
//
// Depth is the graphic's draw order in its root canvas (hierarchy order, parent first), so a
// later sibling is above an earlier one. Overlay canvases rank by sorting order and then by the
// order their root canvases come in the hierarchy; camera and world canvases rank below every
// overlay, by camera depth.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Canvas;

class GraphicRaycaster {
public:
    // Places the root screen-space canvases (Canvas::PlaceOnScreen) and appends the hits at the
    // screen point, unsorted, numbering them on from the results already there. Canvases kept
    // out of the event system's casts (Canvas::eventSystemRaycasts) are left out.
    static void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results);
    // The same for the graphics one canvas holds itself (a window's own caster), topmost first.
    static void Raycast(const Canvas& canvas, const Vector2& screenPoint,
                        std::vector<RaycastResult>& results);

private:
    static void RaycastCanvases(const Canvas* only, const Vector2& screenPoint,
                                std::vector<RaycastResult>& results);
};

}  // namespace engine
