/*
 * Turns a press, the frames after it and the release into one outcome, completed or incomplete.
 * OnPointerDown sets _isLoading and Update adds up the time; whichever of Update and OnPointerUp
 * reaches FinishPress first clears the flag, so the other does nothing.
 */
#include "coloring/screen/hold_button.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"

void HoldButton::Awake() {
    engine::Button::Awake();
    SetFill(0);
}

void HoldButton::SetFill(float amount) {
    if (auto* mask = _loadMask.get()) mask->SetFillAmount(amount);
}

void HoldButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    // A second press during a hold is ignored, so it can't restart the timer.
    if (!isActiveAndEnabled() || !IsInteractable() || _isLoading) return;
    _isLoading = true;
    _loadTime = 0;
    m_OnStartHolding.Invoke();
}

void HoldButton::Update() {
    if (!_isLoading) return;
    _loadTime += engine::Time::deltaTime();
    // A hold time of zero skips the division, and the test below completes the press on this first
    // update.
    SetFill(_holdTime > 0 ? _loadTime / _holdTime : 1);
    if (_loadTime >= _holdTime) FinishPress();
}

void HoldButton::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    if (_isLoading) FinishPress();
}

void HoldButton::OnPointerClick(engine::PointerEventData&) {}

void HoldButton::FinishPress() {
    // Reset before the listeners run, so they see isLoading() false. _loadTime is kept because the
    // comparison below needs it: with a hold time of 0.5, release at 0.3 is incomplete and 0.5
    // completes.
    _isLoading = false;
    SetFill(0);
    if (_holdTime > _loadTime)
        m_OnIncompleteClick.Invoke();
    else
        onClick().Invoke();
    DoStateTransition(SelectionState::Normal, false);
}

ENGINE_REGISTER(HoldButton, engine::Button, "HoldButton",
                t.Field("_holdTime", &HoldButton::_holdTime);
                t.Field("_loadMask", &HoldButton::_loadMask);
                t.Field("m_OnStartHolding", &HoldButton::m_OnStartHolding);
                t.Field("m_OnIncompleteClick", &HoldButton::m_OnIncompleteClick))
