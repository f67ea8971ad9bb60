#pragma once
// The gesture recogniser of the input services package. Each UpdateGestures reads the active
// records once:
// - began: Pressed;
// - ended: Released, then Tapped when it lasted less than the tap time and moved no more than
//   the drag threshold in total; it leaves the long presses;
// - down: a long press once per touch, when held for the hold time and now nearer than the drag
//   threshold to its start; on a moving frame past the drag threshold in total, DragBegan the
//   first time (the previous position joins the path), and afterwards the previous position
//   joins the path while the movement keeps within 90 degrees of the direction from the path's
//   last point.
// Then the pinch: two records while pinching update the distance; two not pinching begin one
// when either moved this frame and lies farther than the drag threshold from its start; any
// other count ends a pinch (OnPinchEnded). Events are raised with the shared records.
#include <vector>

#include "core/events/event_slot.h"
#include "interaction/inputs/i_input_gesture_service.h"
#include "interaction/inputs/i_input_gesture_settings.h"

namespace Quillmoth::Inputs {

class InputGestureService : public IInputGestureService {
public:
    // Both must outlive the service.
    InputGestureService(IInputService& inputService, const IInputGestureSettings& settings)
        : inputService(inputService), inputGestureSettings(settings) {}

    void Update() override { UpdateGestures(); }
    void UpdateGestures() override;
    TouchRegister& Pressed() override { return onPressed; }
    TouchRegister& Released() override { return onReleased; }
    TouchRegister& Tapped() override { return onTapped; }
    TouchRegister& LongPressed() override { return onLongPressed; }
    TouchRegister& DragBegan() override { return onDragBegan; }
    PinchRegister& PinchBegan() override { return onPinchBegan; }
    Events::IEventRegister<>& OnPinchEnded() override { return onPinchEnded; }
    float GetPinchValue() const override;
    TouchInfoPtr GetTouch(int fingerId) override { return inputService.GetTouch(fingerId); }
    IInputService& GetInputService() override { return inputService; }

private:
    void UpdateDown(const TouchInfoPtr& touch);
    void UpdatePinch(const std::vector<TouchInfoPtr>& touches);

    IInputService& inputService;
    const IInputGestureSettings& inputGestureSettings;
    bool pinching = false;
    float pinchZero = 0;
    float pinchDistance = 0;
    Events::EventSlot<std::vector<TouchInfoPtr>> onPinchBegan;
    Events::EventSlot<> onPinchEnded;
    Events::EventSlot<TouchInfoPtr> onPressed, onReleased, onTapped, onLongPressed, onDragBegan;
    std::vector<TouchInfoPtr> longPresses;
};

}  // namespace Quillmoth::Inputs
