/*
 * Turns pointer events into one of two fixed scales written to the target, which need not be the
 * object that receives the events.
 */
#include "coloring/screen/button_scale_feedback.h"

#include "engine/content/field_codec.h"

namespace QXV::UI {

void ButtonScaleFeedback::Scale(const engine::Vector3& scale) {
    if (auto* t = target.get()) t->SetLocalScale(scale);
}

void ButtonScaleFeedback::OnPointerDown(engine::PointerEventData&) {
    Scale(pressedScale);
}

void ButtonScaleFeedback::OnPointerUp(engine::PointerEventData&) {
    Scale(defaultScale);
}

// Restores the scale as soon as a press slides off the button; a later pointer-up just writes the
// same value again.
void ButtonScaleFeedback::OnPointerExit(engine::PointerEventData&) {
    Scale(defaultScale);
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::ButtonScaleFeedback, engine::GameBehaviour, "QXV.UI.ButtonScaleFeedback",
                t.Field("target", &QXV::UI::ButtonScaleFeedback::target);
                t.Field("defaultScale", &QXV::UI::ButtonScaleFeedback::defaultScale);
                t.Field("pressedScale", &QXV::UI::ButtonScaleFeedback::pressedScale))
