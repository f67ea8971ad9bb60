/*
 * A press only raises mouseDown; Update then adds frame time to pointerDownTime until the hold
 * completes or the pointer lifts, and both paths clear the two through Reset.
 */
#include "ui/widgets/long_click_button.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"

void LongClickButton::Start() {
    pointerDownTime = 0;
}

void LongClickButton::OnPointerDown(engine::PointerEventData&) {
    mouseDown = true;
}

void LongClickButton::Update() {
    if (!mouseDown) return;
    pointerDownTime += engine::Time::deltaTime();
    if (pointerDownTime >= holdTime) {
        // State is cleared before the listeners run, so the next frame cannot complete the same
        // hold again. The SetFill below then works from a time of 0: with holdTime 2 and frames of
        // 0.5 s the fill goes 0.25, 0.5, 0.75, 0.
        Reset();
        OnClickFinished.Invoke();
    }
    // A hold time of 0 or less completes at once and shows no progress.
    SetFill(holdTime > 0 ? pointerDownTime / holdTime : 0.0f);
}

void LongClickButton::OnPointerUp(engine::PointerEventData&) {
    if (pointerDownTime < holdTime) OnClickIncomplete.Invoke();
    Reset();
}

void LongClickButton::Reset() {
    pointerDownTime = 0;
    mouseDown = false;
    SetFill(0);
}

void LongClickButton::SetFill(float amount) {
    if (fillImage) fillImage->SetFillAmount(amount);
}

ENGINE_REGISTER(LongClickButton, engine::GameBehaviour, "LongClickButton",
                t.Field("holdTime", &LongClickButton::holdTime);
                t.Field("fillImage", &LongClickButton::fillImage);
                t.Field("OnClickFinished", &LongClickButton::OnClickFinished);
                t.Field("OnClickIncomplete", &LongClickButton::OnClickIncomplete))
