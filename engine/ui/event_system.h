#pragma once
// The interface's event system: which object is selected, the drag threshold, and the pointer
// routing. The current one is the first of the enabled event systems in enable order.
//
// Each frame, in the input phase right after the injected input is applied (so before every
// Update), the current event system turns the frame's pointers into events: every touch when
// any touch is down, else the mouse's left button. A pointer is ray cast at its position
// (every canvas's graphics and every enabled PhysicsRaycaster, sorted together, topmost hit
// first). Per pointer and frame:
// - press: a touch first exits and enters (below); pointer-down to the first down handler at or
//   above the hit (the press goes to it, else to the click handler there); the drag handler at
//   or above the hit is remembered and gets initialize-potential-drag;
// - release: pointer-up to the pressed object; a click when released over the click handler it
//   went down on and the press is still eligible; end-drag to the drag handler when dragging; a
//   touch then exits (the first exit handler at or above what it entered), the mouse exits and
//   enters again when it left what it entered. A cancelled touch releases without a click;
// - move (the mouse every frame, a touch while down): exit from the old entered object up to,
//   not including, the nearest object above both, deepest first; then enter from the new hit up
//   to that object, deepest first (the hit itself is entered, handler or not);
// - drag (a frame the pointer moved, with a drag handler): once it lies pixelDragThreshold or
//   more from the press (or at the first move when useDragThreshold was cleared), begin-drag,
//   then in that frame and each later moving frame a drag. A drag handler other than the pressed
//   object takes the press over: pointer-up goes to the pressed object and no click follows.
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class EventSystem : public GameBehaviour {
    ENGINE_OBJECT(EventSystem, GameBehaviour)
public:
    // Null when no event system is enabled.
    static EventSystem* current();
    // Makes `system` the current one (it moves to the front of the enabled ones).
    static void SetCurrent(EventSystem* system);

    SceneObject* currentSelectedSceneObject() const { return m_CurrentSelected.get(); }
    // Selected on Start when nothing is selected yet.
    SceneObject* firstSelectedSceneObject() const { return m_FirstSelected.get(); }
    void SetFirstSelectedSceneObject(SceneObject* go);
    void SetSelectedSceneObject(SceneObject* selected);

    // Pixels a pointer must move before a drag begins.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels; }

    // Whether the pointer with this id (a touch's touchId, or -1 for the mouse) hit an
    // interface object in the last routing, which for code in Update is this frame's. A touch
    // is known from the frame it begins through the frame it ends or is cancelled (its release
    // frame still answers for the release position); the mouse once routed, and it keeps its
    // last answer through frames when touches are routed instead. False for any other id.
    bool IsPointerOverSceneObject(int pointerId) const;
    // The pointer's record while it is known; null otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Every interface hit at the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Routes this frame's pointers (the frame's input hook calls it on the current system).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    using Pointer = std::shared_ptr<PointerEventData>;
    // Ray casts the pointer at `position` and sets its movement since the last frame.
    void Track(PointerEventData& data, const Vector2& position, bool created) const;
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool mayClick,
                      bool touch);
    // Exits what the pointer entered and enters `target` (null: exits everything).
    void ExitAndEnter(PointerEventData& data, SceneObject* target);
    void ProcessDrag(PointerEventData& data);
    void ProcessTouches();
    void ProcessMouse();

    Ref<SceneObject> m_FirstSelected;
    Ref<SceneObject> m_CurrentSelected;
    int m_DragThreshold = 10;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
