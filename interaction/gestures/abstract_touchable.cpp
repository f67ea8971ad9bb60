/*
 * Passes the gesture stream of one touch input on to the events and virtual handlers of a
 * touchable component. OnCreated finds or adds the touch input and subscribes HandleTouch to it;
 * OnDestroyed drops that subscription. The flag methods forward to the same touch input, so until
 * creation the getters answer false and the setters change nothing there. The tappable variant
 * runs the same creation and then narrows the input to taps.
 */
#include "interaction/gestures/abstract_touchable.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "interaction/gestures/abstract_tappable.h"

namespace Tamblin::Input {

void AbstractTouchable::OnCreated() {
    // A touchable always has its touch input: one is added when the object has none.
    touchInput_ = sceneObject()->GetComponent<QuillmothTouchInput>();
    if (!touchInput_) touchInput_ = sceneObject()->AddComponent<QuillmothTouchInput>();
    // The listener holds an engine reference and tests it before each call, so a gesture raised
    // after this component is destroyed is dropped and does not reach a dead object.
    engine::Ref<AbstractTouchable> self(this);
    listener_ = touchInput_->OnTouch().Subscribe(
        [self](engine::PointerEventData* data, float value, TouchInputType type) {
            if (self) self->HandleTouch(data, value, type);
        });
}

void AbstractTouchable::OnDestroyed() {
    listener_.Reset();
}

void AbstractTouchable::SetIsTouchable(bool value) {
    // Stored before the touch input is told, because switching off can end a followed touch and
    // raise its last gestures inside the next call. Listeners of those already read the new value.
    isTouchable = value;
    if (touchInput_) touchInput_->SetInteractive(value);
}

void AbstractTouchable::CancelDrag() {
    if (touchInput_) touchInput_->CancelDrag();
}

bool AbstractTouchable::IsTappable() const {
    return touchInput_ && touchInput_->IsTappable();
}
void AbstractTouchable::SetIsTappable(bool value) {
    if (touchInput_) touchInput_->SetIsTappable(value);
}
bool AbstractTouchable::IsLongPressable() const {
    return touchInput_ && touchInput_->IsLongPressable();
}
void AbstractTouchable::SetIsLongPressable(bool value) {
    if (touchInput_) touchInput_->SetIsLongPressable(value);
}
bool AbstractTouchable::IsDraggable() const {
    return touchInput_ && touchInput_->IsDraggable();
}
// Switching dragging on makes the touch input switch swiping off, and the reverse holds for
// SetIsSwipeable. Switching either off leaves the other as it was.
void AbstractTouchable::SetIsDraggable(bool value) {
    if (touchInput_) touchInput_->SetIsDraggable(value);
}
bool AbstractTouchable::IsSwipeable() const {
    return touchInput_ && touchInput_->IsSwipeable();
}
void AbstractTouchable::SetIsSwipeable(bool value) {
    if (touchInput_) touchInput_->SetIsSwipeable(value);
}
bool AbstractTouchable::IsDragging() const {
    return touchInput_ && touchInput_->IsDragging();
}

// Each gesture: its event first, then its handler.
void AbstractTouchable::HandleTouch(engine::PointerEventData* data, float value,
                                    TouchInputType type) {
    // The value goes on only for long-press ends and swipes. For a tap or a drag update the touch
    // input sends one too, but neither the event nor the handler receives it.
    switch (type) {
        case TouchInputType::Tap:
            OnTap.Invoke(this);
            HandleTap();
            break;
        case TouchInputType::DragBegin:
            OnDragBegin.Invoke(this, data);
            HandleDragBegin(data);
            break;
        case TouchInputType::DragUpdate:
            OnDragUpdate.Invoke(this, data);
            HandleDragUpdate(data);
            break;
        case TouchInputType::DragEnd:
            OnDragEnd.Invoke(this, data);
            HandleDragEnd(data);
            break;
        case TouchInputType::LongPressBegin:
            OnLongPressBegin.Invoke(this);
            HandleLongPressBegin();
            break;
        case TouchInputType::LongPressEnd:
            OnLongPressEnd.Invoke(this, value);
            HandleLongPressEnd(value);
            break;
        // The four directions share one event and one handler, so the type must be passed along to
        // tell them apart. The value is the distance along the stronger axis.
        case TouchInputType::SwipeUp:
        case TouchInputType::SwipeDown:
        case TouchInputType::SwipeLeft:
        case TouchInputType::SwipeRight:
            OnSwipe.Invoke(this, value, type);
            HandleSwipe(value, type);
            break;
        case TouchInputType::TouchBegin:
            OnTouchBegin.Invoke(this, data);
            HandleTouchBegin(data);
            break;
        case TouchInputType::TouchEnd:
            OnTouchEnd.Invoke(this, data);
            HandleTouchEnd(data);
            break;
        // Named one by one without a default label, so a compiler that checks enum switches can
        // point out a newly added type.
        case TouchInputType::None:
        case TouchInputType::ItemDraggedOn:
        case TouchInputType::ItemDraggedOff:
            break;
    }
}

void AbstractTappable::OnCreated() {
    // The base must run first, since it obtains the touch input that the next line reads. The
    // setters write the stored copy as well, so making the object untouchable and touchable again
    // brings back taps alone.
    AbstractTouchable::OnCreated();
    if (QuillmothTouchInput* input = touchInput()) {
        input->SetIsSwipeable(false);
        input->SetIsDraggable(false);
        input->SetIsLongPressable(false);
        input->SetIsTappable(true);
    }
}

}  // namespace Tamblin::Input

ENGINE_REGISTER(Tamblin::Input::AbstractTouchable, engine::GameBehaviour,
                "Tamblin.Input.AbstractTouchable",
                t.Field("isTouchable", &Tamblin::Input::AbstractTouchable::isTouchable))
ENGINE_REGISTER(Tamblin::Input::AbstractTappable, Tamblin::Input::AbstractTouchable,
                "Tamblin.Input.AbstractTappable")
