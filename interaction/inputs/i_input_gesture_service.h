#pragma once
// Gestures over the raw touch tracker: press, release, tap, long press, drag start and the
// two-finger pinch. Whoever owns it updates the touch service, then this one, once a frame.
#include <vector>

#include "core/events/event_slot.h"
#include "core/services/updatable.h"
#include "interaction/inputs/i_input_service.h"

namespace Quillmoth::Inputs {

class IInputGestureService : public IUpdatable {
public:
    using TouchRegister = Events::IEventRegister<TouchInfoPtr>;
    using PinchRegister = Events::IEventRegister<std::vector<TouchInfoPtr>>;

    virtual void UpdateGestures() = 0;
    virtual TouchRegister& Pressed() = 0;
    virtual TouchRegister& Released() = 0;
    virtual TouchRegister& Tapped() = 0;
    virtual TouchRegister& LongPressed() = 0;
    virtual TouchRegister& DragBegan() = 0;
    // With the two records.
    virtual PinchRegister& PinchBegan() = 0;
    virtual Events::IEventRegister<>& OnPinchEnded() = 0;
    // 1 at the pinch's start; grows by the change of distance over the screen height.
    virtual float GetPinchValue() const = 0;
    virtual TouchInfoPtr GetTouch(int fingerId) = 0;
    virtual IInputService& GetInputService() = 0;
};

}  // namespace Quillmoth::Inputs
