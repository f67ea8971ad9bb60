/*
 * Handles a colour button's tap and keeps its material and animator in step with its state. A
 * performed action calls OnButtonClickedRequested and then reports itself started and finished
 * within the same call, without waiting for a press clip. PressButtonAnimation sets
 * _isBeingPressed, which refuses further taps until Signal_OnPressDone or an enabling call clears
 * it.
 */
#include "activities/slime/slime_colour/color_button_action_performer.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

using Game::Interaction::Actors::Actions::ActionStatus;

bool ColorButtonActionPerformer::CanPerform(const ActionInfoPtr&) {
    return _enabled && !_isBeingPressed;
}

void ColorButtonActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    if (OnButtonClickedRequested) OnButtonClickedRequested(this);
    // The callback may have ended this action or begun another one, whose events must not be
    // raised from here.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    // A listener to Started may end the action as well, hence the second test.
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

void ColorButtonActionPerformer::PressButtonAnimation() {
    _isBeingPressed = true;
    if (!_animator) return;
    _animator->ResetTrigger(TRIGGER_PRESS);
    _animator->SetTrigger(TRIGGER_PRESS);
}

void ColorButtonActionPerformer::CrossFadeToState(float duration) {
    if (_animator)
        _animator->CrossFadeInFixedTime(_enabled ? ANIM_ENABLED : ANIM_DISABLED, duration);
}

// Shows whatever _enabled holds by now, so a disable made during the press becomes visible here,
// without a fade.
void ColorButtonActionPerformer::Signal_OnPressDone() {
    _isBeingPressed = false;
    UpdateMaterialColor();
    CrossFadeToState(0);
}

void ColorButtonActionPerformer::UpdateMaterialColor() {
    if (!_renderer || !_slimeColor) return;
    auto* material = _renderer->material();
    if (!material) return;
    const engine::Color c = _slimeColor->color;
    // With a modifier of 0.5, a red of 0.8 shows as 0.4 while the button is disabled.
    material->SetColor(_enabled ? c : c * _disableColorModifier);
}

void ColorButtonActionPerformer::SetButtonEnabledState(bool state, float animationTime) {
    _enabled = state;
    // Enabling drops a running press, so the button takes taps again even before its clip ends.
    if (state) _isBeingPressed = false;
    // A running press applies the state when its clip ends.
    else if (_isBeingPressed)
        return;
    UpdateMaterialColor();
    CrossFadeToState(animationTime);
}

void ColorButtonActionPerformer::SetColor(SlimeColor* slimeColor) {
    _slimeColor = slimeColor;
    UpdateMaterialColor();
}

using B = ColorButtonActionPerformer;
// Signal_OnPressDone is registered by name so that the press clip can reach it.
ENGINE_REGISTER(ColorButtonActionPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "Tamblin.Activities.RevavEzadi.SlimeColor.ColorButtonActionPerformer",
                t.Interface<Game::Interaction::Performers::ITappable>();
                t.Interface<Game::Interaction::Performers::IPerformerAlias>();
                t.Field("_renderer", &B::_renderer); t.Field("_animator", &B::_animator);
                t.Field("_slimeColor", &B::_slimeColor); t.Field("_enabled", &B::_enabled);
                t.Field("_disableColorModifier", &B::_disableColorModifier);
                t.Method("Signal_OnPressDone", &B::Signal_OnPressDone))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
