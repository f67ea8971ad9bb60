#pragma once
// A component that takes the ray-cast service's object events on its own object.
#include "core/events/event_slot.h"
#include "interaction/inputs/touch_info.h"

namespace engine {
class SceneObject;
}

namespace Quillmoth::Inputs {

class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual Events::IEventRegister<engine::SceneObject*>& Pressed() = 0;
    virtual Events::IEventRegister<engine::SceneObject*>& Released() = 0;
    virtual Events::IEventRegister<engine::SceneObject*>& Tapped() = 0;
    virtual Events::IEventRegister<TouchInfoPtr>& Drag() = 0;
    virtual void OnPressed() = 0;
    virtual void OnReleased() = 0;
    virtual void OnTapped() = 0;
    virtual void OnDrag(TouchInfoPtr touch) = 0;
};

}  // namespace Quillmoth::Inputs
