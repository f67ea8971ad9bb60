#pragma once
// The per-object gesture recogniser: turns the event system's pointer callbacks on its object
// into one stream of gestures (OnTouch), following one pointer at a time. A press becomes a drag
// when the event system's drag threshold is passed. What each gesture carries and when it goes
// out is stated with the recogniser's steps in the source; the orders for one pointer:
//   quick tap: TouchBegin, Tap, TouchEnd
//   held still: TouchBegin, LongPressBegin (first frame whose held time before the frame's
//     increment is above 0.3 s), LongPressEnd on release, TouchEnd
//   drag: TouchBegin, [LongPressBegin, LongPressEnd], DragBegin, DragUpdate at once and then
//     every frame, DragEnd, TouchEnd
//   swipe: TouchBegin, one swipe (released within 0.3 s, 200 px along one axis), TouchEnd
//   a drag on an object neither draggable nor swipeable: TouchBegin, TouchEnd; no tap
// Dragging and swiping exclude each other: switching one on through its setter switches the
// other off. The setters write the live flags and the stored copy that SetInteractive(true)
// brings back.
//
// Content: "Tamblin.Input.QuillmothTouchInput", fields "isTappable", "isLongPressable",
// "isDraggable", "isSwipeable", "OnTouch".
#include <memory>

#include "engine/math/vector2.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "interaction/gestures/touch_event.h"

namespace Tamblin {
class ITransitionSystem;
}

namespace Tamblin::Input {

struct TouchSettings {
    bool IsTappable = false;
    bool IsLongPressable = false;
    bool IsDraggable = false;
    bool IsSwipeable = false;
};

class QuillmothTouchInput : public engine::GameBehaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IBeginDragHandler,
                            public engine::IEndDragHandler,
                            public engine::IDragHandler {
    ENGINE_OBJECT(QuillmothTouchInput, engine::GameBehaviour)
public:
    // Seconds: the tap limit, the long-press start and the swipe limit.
    static constexpr float TapAndSwipeDetectionTime = 0.3f;
    // Pixels a swipe covers along one axis.
    static constexpr float SwipeThreshold = 200.0f;

    bool IsTappable() const { return isTappable; }
    void SetIsTappable(bool value);
    bool IsLongPressable() const { return isLongPressable; }
    void SetIsLongPressable(bool value);
    bool IsDraggable() const { return isDraggable; }
    // True also switches swiping off.
    void SetIsDraggable(bool value);
    bool IsSwipeable() const { return isSwipeable; }
    // True also switches dragging off.
    void SetIsSwipeable(bool value);
    const TouchSettings& storedSettings() const { return storedSettings_; }

    // True brings back the stored flags; false ends a followed touch through the end-drag path
    // (its events go out under the current flags), then clears the live flags.
    void SetInteractive(bool interactive);
    // Runs the end-drag path for the followed pointer, if any.
    void CancelDrag();
    void TriggerItemDraggedOn(float value);
    void TriggerItemDraggedOff(float value);
    // When draggable, switches swiping off; when swipeable, dragging off (both copies).
    void ToggleOffSwiping();
    void ToggleOffDragging();

    TouchEvent& OnTouch() { return OnTouch_; }
    // The followed pointer's record; null when none is followed.
    engine::PointerEventData* TouchData() const { return touchData_.get(); }
    bool IsDragging() const { return isDragging_; }
    float pointerDownTime() const { return pointerDownTime_; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // Movement is reported by the drag-update routine; the callback itself does nothing.
    void OnDrag(engine::PointerEventData&) override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool AnyEnabled() const { return isTappable || isLongPressable || isDraggable || isSwipeable; }
    bool IsFollowed(const engine::PointerEventData& data) const;
    void Raise(engine::PointerEventData* data, float value, TouchInputType type);
    void EndDrag(engine::PointerEventData& data);
    void CheckSwipe(engine::PointerEventData& data);
    engine::Routine DragUpdate(std::shared_ptr<engine::PointerEventData> data);

    bool isTappable = true;
    bool isLongPressable = true;
    bool isDraggable = true;
    bool isSwipeable = false;
    float pointerDownTime_ = 0;
    engine::Vector2 pointerDownPosition_;
    bool hasFiredLongPressBegin_ = false;
    TouchSettings storedSettings_;
    engine::Coroutine dragRoutine_;
    TouchEvent OnTouch_;
    std::shared_ptr<engine::PointerEventData> touchData_;
    bool isDragging_ = false;
    engine::Subscription transitionSubscription_;  // to the carousel's transitions
};

}  // namespace Tamblin::Input
