/*
 * Takes a birth year digit by digit, turns it into an age and reports through one of two
 * callbacks. Show resets the digits, the attempts and the callbacks; AddNumber fills the places
 * and hands a full year to CheckYear, which leads to the delayed success or to FailAttempt.
 * Routines copy the generation counter before they wait and give up if it has moved on, so a
 * closed or reopened gate is not touched by an older request.
 */
#include "ui/gates/age_gate.h"

#include <chrono>
#include <ctime>

#include "engine/content/field_codec.h"
#include "engine/core/ascii.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"

namespace Tamblin {

namespace {

constexpr float kShakeDuration = 0.5f;

}  // namespace

int AgeGate::CurrentYear() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 125 means 2025.
    return local.tm_year + 1900;
}

bool AgeGate::Show(std::function<void()> onSuccess, std::function<void()> onFailure) {
    ++generation;
    attemptsRemaining = Attempts;
    indexOfYearInput = 0;
    yearInput = "____";
    onAgeGateSuccess = std::move(onSuccess);
    onAgeGateFailure = std::move(onFailure);
    // The text is reset before the panel is activated, so the digits of an earlier request never
    // show.
    ShowInput();
    if (ageGateUI) ageGateUI->SetActive(true);
    return true;
}

std::string AgeGate::DisplayedInput() const {
    std::string shown;
    for (std::size_t i = 0; i < yearInput.size(); ++i) {
        if (i > 0) shown += ' ';
        shown += yearInput[i];
    }
    return shown;
}

void AgeGate::ShowInput() {
    if (yearInputText) yearInputText->SetText(DisplayedInput());
}

void AgeGate::AddNumber(int digit) {
    // With all four places filled, digits are ignored until a retry or a new Show sets the index
    // back to 0.
    if (indexOfYearInput >= 4 || digit < 0 || digit > 9) return;
    yearInput[static_cast<std::size_t>(indexOfYearInput)] = static_cast<char>('0' + digit);
    ShowInput();
    if (++indexOfYearInput == 4) CheckYear();
}

void AgeGate::DeleteNumber() {
    if (indexOfYearInput <= 0 || indexOfYearInput >= 4) return;  // nothing typed, or being checked
    --indexOfYearInput;
    yearInput[static_cast<std::size_t>(indexOfYearInput)] = '_';
    ShowInput();
}

void AgeGate::CheckYear() {
    // Four digits by now.
    int age = CurrentYear() - engine::Ascii::ParseInt<int>(yearInput).value_or(0);
    if (age >= minimumAge && age <= minimumAge + maximumAgeSpan) {
        StartCoroutine(SucceedAfterDelay());
    } else {
        FailAttempt();
    }
}

engine::Routine AgeGate::SucceedAfterDelay() {
    int request = generation;
    co_await engine::WaitForSeconds{checkDelay};
    if (request != generation) co_return;
    // Called through a copy, because the callback may call Show, which replaces the stored
    // function while it runs.
    auto success = onAgeGateSuccess;
    if (success) success();
    // Unless the answer opened the gate again.
    if (request == generation) CloseAgeGate();
}

void AgeGate::FailAttempt() {
    // Of three attempts, the first two failures shake the panel and the third closes the gate
    // without a shake.
    if (--attemptsRemaining <= 0) {
        CloseAgeGateWithError();
        return;
    }
    if (ageGatePanel)
        engine::TweenPunchPosition(ageGatePanel.get(), ageGatePanel->right() * 150.0f,
                                   kShakeDuration, 10, 1);
    int request = generation;
    // The lambda captures nothing: parameters are copied into the coroutine's frame, while
    // captures would die with the temporary lambda before the wait ends. The wrong year stays
    // visible, and input locked, until the shake is over.
    StartCoroutine([](AgeGate* self, int shakeRequest) -> engine::Routine {
        co_await engine::WaitForSeconds{kShakeDuration};
        if (shakeRequest != self->generation) co_return;
        self->yearInput = "____";
        self->indexOfYearInput = 0;
        self->ShowInput();
    }(this, request));
}

void AgeGate::CloseAgeGateWithError() {
    int request = generation;
    auto failure = onAgeGateFailure;
    if (failure) failure();
    // Unless the answer opened the gate again.
    if (request == generation) CloseAgeGate();
}

void AgeGate::CloseAgeGate() {
    // Moving the counter on cancels a success or a retry that is still waiting.
    ++generation;
    if (ageGateUI) ageGateUI->SetActive(false);
}

void AgeGate::SetProperties(const Quillmoth::AgeGate::GateProperties& properties) {
    if (yearInputText) yearInputText->SetColor(properties.DashColor);
    if (titleText) titleText->SetColor(properties.TextColor);
    if (instructionText) instructionText->SetColor(properties.TextColor);
    if (finePrintText) finePrintText->SetColor(properties.FinePrintColor);
    if (numberPanelBG) numberPanelBG->SetColor(properties.GradientTopColor);
}

ENGINE_REGISTER(
    AgeGate, engine::GameBehaviour, "Tamblin.AgeGate", t.Field("ageGateUI", &AgeGate::ageGateUI);
    t.Field("ageGatePanel", &AgeGate::ageGatePanel);
    t.Field("yearInputText", &AgeGate::yearInputText); t.Field("titleText", &AgeGate::titleText);
    t.Field("instructionText", &AgeGate::instructionText);
    t.Field("finePrintText", &AgeGate::finePrintText);
    t.Field("numberPanelBG", &AgeGate::numberPanelBG); t.Field("checkDelay", &AgeGate::checkDelay);
    t.Method("AddNumber", &AgeGate::AddNumber); t.Method("DeleteNumber", &AgeGate::DeleteNumber))

}  // namespace Tamblin
