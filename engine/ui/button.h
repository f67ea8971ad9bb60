#pragma once
// A push button: a click (a press and a release over it) calls onClick while the button is
// enabled on an active object and interactable.
#include "engine/events/persistent_call_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_OBJECT(Button, Selectable)
public:
    // The calls set in content first, then the listeners added in code.
    PersistentCallList& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    PersistentCallList m_OnClick;
};

}  // namespace engine
