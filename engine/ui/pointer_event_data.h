#pragma once
// What the event system knows of one pointer: the mouse (id -1) or a touch (its touchId). The
// same record goes to every handler the pointer reaches, frame after frame, until the pointer
// goes.
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/raycast_result.h"

namespace engine {

// What every interface event carries: the base of the pointer's record, and all a selection
// event has.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
};

// The event system keeps its records in shared pointers, so a handler that follows a pointer past
// the call keeps the live record with `weak_from_this().lock()`.
class PointerEventData : public BaseEventData,
                         public std::enable_shared_from_this<PointerEventData> {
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
    // The drag handler at or above the press hit; once the pointer has moved past the drag
    // threshold it gets begin-drag, then a drag each frame the pointer moves, then end-drag.
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    // A drag began (past the threshold) and has not ended.
    bool dragging = false;
    // Set at each press; false lets the first movement begin the drag.
    bool useDragThreshold = true;

    // The object the pointer entered last (the hit itself, handler or not), and every object
    // from it up to the root that was told of the entry, deepest first.
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }

    // The camera of the press hit's caster (none for a screen-space overlay canvas), and the one
    // of the hit under the pointer now: what converts the pointer into a rectangle's space.
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
};

}  // namespace engine
