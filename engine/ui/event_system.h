#pragma once
// The interface's event system: which object is selected, the drag threshold, and the pointer
// routing. The current one is the first of the enabled event systems in enable order.
//
// Each frame, in the input phase right after the injected input is applied (so before every
// Update), the current event system turns the frame's pointers into events: every touch when
// any touch is down, else the mouse's left button. A pointer is ray cast at its position
// (GraphicRaycaster, topmost hit first); a press sends pointer-down to the first down handler at
// or above the hit, a release sends pointer-up to it and a click when released over the click
// handler it went down on, and each frame a pressed pointer moves sends a drag to the drag
// handler found at the press. A cancelled touch releases without a click.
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
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool mayClick);
    void ProcessDrag(PointerEventData& data);
    void ProcessTouches();
    void ProcessMouse();

    Ref<SceneObject> m_FirstSelected;
    Ref<SceneObject> m_CurrentSelected;
    int m_DragThreshold = 10;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
