/*
 * Turns the touch records' phases into gesture events, once per UpdateGestures call. Each record
 * is handled by its phase, then the same list is checked for a pinch, so single-finger events go
 * out before pinch events. What has to be remembered between frames sits in three places: the list
 * of touches already long-pressed, the pinch flag with its distances, and the path stored in the
 * record itself.
 */
#include "interaction/inputs/input_gesture_service.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/loop/time.h"
#include "interaction/inputs/input_gesture_settings.h"

namespace Quillmoth::Inputs {

float InputGestureSettings::DragBeginThreshold() const {
    // On a 1080 by 1920 screen this gives 1080 * 0.05 = 54 pixels, in either orientation.
    return static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height())) * 0.05f;
}
float InputGestureSettings::ScreenHeight() const {
    return static_cast<float>(engine::Screen::height());
}
float InputGestureSettings::ScreenWidth() const {
    return static_cast<float>(engine::Screen::width());
}
float InputGestureSettings::CurrentTime() const {
    return engine::Time::realtimeSinceStartup();
}

void InputGestureService::UpdateGestures() {
    // The list is returned by value, so this loop and the pinch check work on one fixed set of
    // records even if a handler changes the tracker.
    std::vector<TouchInfoPtr> touches = inputService.ActiveTouches();
    for (const TouchInfoPtr& touch : touches) {
        switch (touch->phase) {
            case TouchInfo::kBegan:
                onPressed.Trigger(touch);
                break;
            case TouchInfo::kEnded:
                onReleased.Trigger(touch);
                if (touch->endTime - touch->startTime < inputGestureSettings.TapTimeThreshold() &&
                    touch->totalDistance <= inputGestureSettings.DragBeginThreshold())
                    onTapped.Trigger(touch);
                // Drops the once-only mark together with this list's share of the record.
                std::erase(longPresses, touch);
                break;
            case TouchInfo::kStill:
            case TouchInfo::kMoved:
                UpdateDown(touch);
                break;
            default:
                break;
        }
    }
    UpdatePinch(touches);
}

void InputGestureService::UpdateDown(const TouchInfoPtr& touch) {
    const float threshold = inputGestureSettings.DragBeginThreshold();
    // Measured to where the finger is now, not by the length of its way: a finger that strays and
    // comes back can still long-press, even after its drag began.
    if (inputGestureSettings.CurrentTime() - touch->startTime >=
            inputGestureSettings.HoldTimeThreshold() &&
        std::find(longPresses.begin(), longPresses.end(), touch) == longPresses.end() &&
        engine::Vector2::Distance(touch->startPosition, touch->currentPosition) < threshold) {
        longPresses.push_back(touch);
        onLongPressed.Trigger(touch);
    }
    if (touch->phase != TouchInfo::kMoved || touch->totalDistance <= threshold) return;
    engine::Vector2 previous = touch->currentPosition - touch->deltaPosition;
    // A path of exactly one point marks a drag not yet begun. The push below makes it two, so
    // DragBegan is not raised again for this record.
    if (touch->pathPositions.size() == 1) {
        onDragBegan.Trigger(touch);
        touch->pathPositions.push_back(previous);
        return;
    }
    // The path keeps the points where the movement turned by less than a right angle.
    engine::Vector2 heading = (touch->currentPosition - touch->pathPositions.back()).normalized();
    if (engine::Vector2::Angle(heading, touch->deltaPosition.normalized()) < 90.0f)
        touch->pathPositions.push_back(previous);
}

void InputGestureService::UpdatePinch(const std::vector<TouchInfoPtr>& touches) {
    if (touches.size() == 2) {
        float distance =
            engine::Vector2::Distance(touches[0]->currentPosition, touches[1]->currentPosition);
        if (pinching) {
            pinchDistance = distance;
            return;
        }
        const float threshold = inputGestureSettings.DragBeginThreshold();
        auto starts = [threshold](const TouchInfo& t) {
            return t.phase == TouchInfo::kMoved &&
                   engine::Vector2::Distance(t.startPosition, t.currentPosition) > threshold;
        };
        // One moving finger is enough; the other may rest.
        if (!starts(*touches[0]) && !starts(*touches[1])) return;
        pinching = true;
        onPinchBegan.Trigger(touches);
        pinchZero = pinchDistance = distance;
    } else if (pinching) {
        pinching = false;
        onPinchEnded.Trigger();
    }
}

float InputGestureService::GetPinchValue() const {
    // With a screen height of 1000, a pinch that began at 200 pixels and now spans 450 gives 250 /
    // 1000 + 1 = 1.25. Before the first pinch both distances are 0 and the value is 1; after a
    // pinch it keeps its last value.
    return (pinchDistance - pinchZero) / inputGestureSettings.ScreenHeight() + 1.0f;
}

}  // namespace Quillmoth::Inputs
