#pragma once
// The package's thresholds: a tap within 0.25 s, a hold after 1 s (a long hold, 2 s, is read by
// nobody), a drag past 5 % of the smaller screen side; screen sizes in pixels; time is real time
// since start-up.
#include "interaction/inputs/i_input_gesture_settings.h"

namespace Quillmoth::Inputs {

class InputGestureSettings : public IInputGestureSettings {
public:
    float TapTimeThreshold() const override { return 0.25f; }
    float HoldTimeThreshold() const override { return 1.0f; }
    float LongHoldTimeThreshold() const override { return 2.0f; }
    float DragBeginThreshold() const override;
    float ScreenHeight() const override;
    float ScreenWidth() const override;
    float CurrentTime() const override;
};

}  // namespace Quillmoth::Inputs
