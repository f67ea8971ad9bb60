#pragma once
// The base of interface controls: whether the control takes input. A selectable takes pointer
// presses even while not interactable, so nothing below it gets them.
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Selectable : public GameBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_OBJECT(Selectable, GameBehaviour)
public:
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    // Its own flag and the flags of the canvas groups that count for it (canvas_group.h).
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}

private:
    bool m_Interactable = true;
};

}  // namespace engine
