/*
 * Puts the recogniser's limits, screen size and clock behind one interface; CurrentTime has to run
 * on the clock of the touch records' startTime, which is subtracted from it.
 */
#pragma once
// The fixed thresholds of gesture recognition.
namespace Quillmoth::Inputs {

class IInputGestureSettings {
public:
    virtual ~IInputGestureSettings() = default;
    virtual float TapTimeThreshold() const = 0;
    virtual float HoldTimeThreshold() const = 0;
    virtual float LongHoldTimeThreshold() const = 0;
    virtual float DragBeginThreshold() const = 0;
    virtual float ScreenHeight() const = 0;
    virtual float ScreenWidth() const = 0;
    virtual float CurrentTime() const = 0;
};

}  // namespace Quillmoth::Inputs
