#pragma once
// What the event system knows of one pointer: the mouse (id -1) or a touch (its touchId). The
// same record goes to every handler the pointer reaches, frame after frame, until the pointer
// goes.
#include "engine/math/vector2.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class PointerEventData {
public:
    static constexpr int kMouseLeftId = -1;

    int pointerId = kMouseLeftId;
    Vector2 position;
    // Movement since the last frame the pointer was processed; zero in its press frame.
    Vector2 delta;
    Vector2 pressPosition;

    // The topmost hit under the pointer this frame, and the one of its press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The pointer-down handler (else the click handler) at or above the press hit.
    Ref<SceneObject> pointerPress;
    // The press hit itself, handler or not.
    Ref<SceneObject> rawPointerPress;
    // The click handler at or above the press hit; a release over the same one clicks.
    Ref<SceneObject> pointerClick;
    // The drag handler at or above the press hit; it gets a drag each frame the pointer moves.
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
