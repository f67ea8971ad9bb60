#pragma once
// The interface's event system: which object is selected and the drag threshold. The current one
// is the first of the enabled event systems in enable order. Pointer routing comes later.
#include "engine/scene/component.h"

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

    // Whether the pointer with this id (a touch's touchId, or -1 for the mouse) is over an
    // interface object that takes ray casts.
    bool IsPointerOverSceneObject(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Ref<SceneObject> m_FirstSelected;
    Ref<SceneObject> m_CurrentSelected;
    int m_DragThreshold = 10;
};

}  // namespace engine
