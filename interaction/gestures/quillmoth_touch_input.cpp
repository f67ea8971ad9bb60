/*
 * Turns the pointer callbacks of one object into a single stream of taps, long presses, drags,
 * swipes, and touch begin and end. A press starts following one pointer in touchData_, and Update
 * adds up its held time. The touch ends in OnPointerUp when there was no drag, or else in EndDrag,
 * which also serves cancelling and lost interactivity. Both move touchData_ out before raising
 * their gestures, so a listener that calls back in finds no touch left to end twice. The live
 * flags decide what is recognised; storedSettings_ holds what SetInteractive brings back.
 */
#include "interaction/gestures/quillmoth_touch_input.h"

#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "interaction/gestures/i_transition_system.h"

namespace Tamblin::Input {

namespace {
// The event system's live record when it shares one, else a copy (a record made by a caller).
std::shared_ptr<engine::PointerEventData> Hold(engine::PointerEventData& data) {
    // Sharing the live record lets touchData_ show the position, delta and dragging state as they
    // change during the touch.
    if (auto shared = data.weak_from_this().lock()) return shared;
    return std::make_shared<engine::PointerEventData>(data);
}
}  // namespace

void QuillmothTouchInput::SetIsTappable(bool value) {
    // Live flag and stored copy change together, so the choice survives SetInteractive(false)
    // followed by SetInteractive(true).
    isTappable = storedSettings_.IsTappable = value;
}
void QuillmothTouchInput::SetIsLongPressable(bool value) {
    isLongPressable = storedSettings_.IsLongPressable = value;
}
void QuillmothTouchInput::SetIsDraggable(bool value) {
    isDraggable = storedSettings_.IsDraggable = value;
    // Dragging and swiping exclude each other. From swiping on, SetIsDraggable(true) leaves
    // dragging on and swiping off; a following SetIsDraggable(false) leaves both off, as swiping
    // is not restored.
    if (value) isSwipeable = storedSettings_.IsSwipeable = false;
}
void QuillmothTouchInput::SetIsSwipeable(bool value) {
    isSwipeable = storedSettings_.IsSwipeable = value;
    if (value) isDraggable = storedSettings_.IsDraggable = false;
}

void QuillmothTouchInput::SetInteractive(bool interactive) {
    if (interactive) {
        isTappable = storedSettings_.IsTappable;
        isLongPressable = storedSettings_.IsLongPressable;
        isDraggable = storedSettings_.IsDraggable;
        isSwipeable = storedSettings_.IsSwipeable;
        return;
    }
    // The touch is ended while the flags still stand, because EndDrag reads them: cleared first,
    // they would suppress both DragEnd and TouchEnd. The stored copy is left alone for the way
    // back.
    if (touchData_) EndDrag(*touchData_);
    isTappable = isLongPressable = isDraggable = isSwipeable = false;
}

void QuillmothTouchInput::CancelDrag() {
    if (touchData_) EndDrag(*touchData_);
}

void QuillmothTouchInput::TriggerItemDraggedOn(float value) {
    // The record is null when no touch is followed, so listeners of the two item types must accept
    // null.
    Raise(touchData_.get(), value, TouchInputType::ItemDraggedOn);
}
void QuillmothTouchInput::TriggerItemDraggedOff(float value) {
    Raise(touchData_.get(), value, TouchInputType::ItemDraggedOff);
}

void QuillmothTouchInput::ToggleOffSwiping() {
    // Acts only while dragging is on, so an object that can only swipe keeps its swipe.
    // ToggleOffDragging mirrors this.
    if (isDraggable) isSwipeable = storedSettings_.IsSwipeable = false;
}
void QuillmothTouchInput::ToggleOffDragging() {
    if (isSwipeable) isDraggable = storedSettings_.IsDraggable = false;
}

bool QuillmothTouchInput::IsFollowed(const engine::PointerEventData& data) const {
    // The pointer id is compared as well, because touchData_ may be a copy, whose address differs
    // from the caller's record.
    return touchData_ && (touchData_.get() == &data || touchData_->pointerId == data.pointerId);
}

void QuillmothTouchInput::Raise(engine::PointerEventData* data, float value, TouchInputType type) {
    OnTouch_.Invoke(data, value, type);
}

void QuillmothTouchInput::Awake() {
    // Must run before the first SetInteractive(true), which would otherwise overwrite the
    // configured flags with settings not taken from them.
    storedSettings_ = {isTappable, isLongPressable, isDraggable, isSwipeable};
}

void QuillmothTouchInput::OnEnable() {
    // A starting slide ends the followed touch, so a drag does not run on while the sub-scenes
    // move. With no carousel at this moment, nothing is subscribed.
    if (ITransitionSystem* carousel = ITransitionSystem::Instance()) {
        engine::Ref<QuillmothTouchInput> self(this);
        transitionSubscription_ = carousel->OnTransitionStart().Subscribe([self] {
            if (self) self->CancelDrag();
        });
    }
}

void QuillmothTouchInput::OnDisable() {
    transitionSubscription_.Reset();
}

// Press: follow the pointer unless one is followed already or nothing is recognised.
void QuillmothTouchInput::OnPointerDown(engine::PointerEventData& data) {
    if (touchData_ || !AnyEnabled()) return;
    pointerDownTime_ = 0;
    touchData_ = Hold(data);
    pointerDownPosition_ = data.position;
    hasFiredLongPressBegin_ = false;
    // Raised last, when the touch is fully set up, since a listener may cancel it at once.
    Raise(touchData_.get(), 0, TouchInputType::TouchBegin);
}

// The long press begins on the first frame whose held time, before this frame's share, is above
// the limit; a drag under way never turns into one.
void QuillmothTouchInput::Update() {
    if (!touchData_) return;
    if (!touchData_->dragging && !hasFiredLongPressBegin_ && isLongPressable &&
        pointerDownTime_ > TapAndSwipeDetectionTime) {
        // Set before raising, so the long press begins once per touch.
        hasFiredLongPressBegin_ = true;
        Raise(touchData_.get(), 0, TouchInputType::LongPressBegin);
    }
    // Added after the check. If the limit were 0.5 and each frame took 0.2, the checks would see
    // 0, 0.2, 0.4 and 0.6, and the long press would begin at the fourth.
    pointerDownTime_ += engine::Time::deltaTime();
}

// Release without a drag: a tap below the limit, else the end of a long press.
void QuillmothTouchInput::OnPointerUp(engine::PointerEventData& data) {
    // The release of a drag is left to OnEndDrag; a pointer that is not followed is ignored.
    if (!IsFollowed(data) || data.dragging) return;
    auto held = std::move(touchData_);
    float t = pointerDownTime_;
    // If the limit were 0.5, a release at 0.3 would be a tap with value 0.3, and one at 0.75 a
    // long-press end with value 0.25. When the matching gesture is switched off, only the touch
    // end can follow.
    if (t < TapAndSwipeDetectionTime && isTappable)
        Raise(held.get(), t, TouchInputType::Tap);
    else if (t >= TapAndSwipeDetectionTime && isLongPressable)
        Raise(held.get(), t - TapAndSwipeDetectionTime, TouchInputType::LongPressEnd);
    if (AnyEnabled()) Raise(held.get(), 0, TouchInputType::TouchEnd);
}

void QuillmothTouchInput::OnBeginDrag(engine::PointerEventData& data) {
    // Swiping alone also passes here, so that a begun long press is ended; it starts no drag, and
    // EndDrag decides about the swipe.
    if (!IsFollowed(data) || !(isDraggable || isSwipeable)) return;
    if (hasFiredLongPressBegin_ && isLongPressable)
        Raise(touchData_.get(), pointerDownTime_, TouchInputType::LongPressEnd);
    // A listener of the long-press end may have changed the flags or ended the touch.
    if (!isDraggable || !touchData_) return;
    isDragging_ = true;
    Raise(touchData_.get(), 0, TouchInputType::DragBegin);
    // Tested again because a DragBegin listener may have cancelled the drag, and then no update
    // routine may start.
    if (isDragging_ && touchData_) dragRoutine_ = StartCoroutine(DragUpdate(touchData_));
}

void QuillmothTouchInput::OnEndDrag(engine::PointerEventData& data) {
    EndDrag(data);
}

engine::Routine QuillmothTouchInput::DragUpdate(std::shared_ptr<engine::PointerEventData> data) {
    // Comparing the record as well stops a leftover routine once another touch is followed. The
    // shared pointer parameter keeps the record alive between frames.
    while (isDragging_ && touchData_ == data) {
        // The value is the squared movement: a delta of (3, 4) gives 25.
        Raise(data.get(), data->delta.sqrMagnitude(), TouchInputType::DragUpdate);
        co_await engine::NextFrame{};
    }
}

// The end-drag path: also how a followed touch is ended from outside (cancel, interactivity,
// focus loss).
void QuillmothTouchInput::EndDrag(engine::PointerEventData& data) {
    if (!IsFollowed(data)) return;
    if (dragRoutine_.running()) StopCoroutine(dragRoutine_);
    dragRoutine_ = {};
    isDragging_ = false;
    auto held = std::move(touchData_);
    // With dragging on, DragEnd is raised even when CancelDrag ends a mere press. Its value is
    // squared: from (10, 20) to (13, 24) gives 25. A swipe is considered only when dragging is off
    // and the touch was held no longer than the limit.
    if (isDraggable)
        Raise(held.get(), (pointerDownPosition_ - held->position).sqrMagnitude(),
              TouchInputType::DragEnd);
    else if (isSwipeable && pointerDownTime_ <= TapAndSwipeDetectionTime)
        CheckSwipe(*held);
    if (AnyEnabled()) Raise(held.get(), 0, TouchInputType::TouchEnd);
}

// Screen y grows upward; a tie between the axes counts as horizontal.
void QuillmothTouchInput::CheckSwipe(engine::PointerEventData& data) {
    float dy = std::abs(data.position.y - pointerDownPosition_.y);
    float dx = std::abs(data.position.x - pointerDownPosition_.x);
    // One axis reaching the threshold is enough; below it on both, no swipe is raised.
    if (dx < SwipeThreshold && dy < SwipeThreshold) return;
    // The value is the plain distance on the stronger axis, not squared. From (100, 100) to (160,
    // 140), dx is 60 and dy 40, so if 60 reaches the threshold the result is SwipeRight with 60.
    if (dy > dx)
        Raise(&data, dy,
              data.position.y > pointerDownPosition_.y ? TouchInputType::SwipeUp
                                                       : TouchInputType::SwipeDown);
    else
        Raise(&data, dx,
              data.position.x > pointerDownPosition_.x ? TouchInputType::SwipeRight
                                                       : TouchInputType::SwipeLeft);
}

// Losing focus lifts the finger: release as usual, then end a drag that release ignored.
void QuillmothTouchInput::OnApplicationFocus(bool focused) {
    if (focused || !touchData_) return;
    // This extra hold keeps the record valid while OnPointerUp moves touchData_ away.
    auto held = touchData_;
    OnPointerUp(*held);
    // The touch is still followed here when the record was dragging, because OnPointerUp then
    // returns early.
    if (touchData_) EndDrag(*touchData_);
}

}  // namespace Tamblin::Input

ENGINE_REGISTER(Tamblin::Input::QuillmothTouchInput, engine::GameBehaviour,
                "Tamblin.Input.QuillmothTouchInput",
                t.Field("isTappable", &Tamblin::Input::QuillmothTouchInput::isTappable);
                t.Field("isLongPressable", &Tamblin::Input::QuillmothTouchInput::isLongPressable);
                t.Field("isDraggable", &Tamblin::Input::QuillmothTouchInput::isDraggable);
                t.Field("isSwipeable", &Tamblin::Input::QuillmothTouchInput::isSwipeable);
                t.Field("OnTouch", &Tamblin::Input::QuillmothTouchInput::OnTouch_);
                t.Method("CancelDrag", &Tamblin::Input::QuillmothTouchInput::CancelDrag))
