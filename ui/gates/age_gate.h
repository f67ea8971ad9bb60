#pragma once
// The birth-year panel: four digits, checked as a year once the fourth is in; three wrong years
// close it with a failure, a plausible adult year closes it with success after a short delay.
// The digit and delete buttons of its template call AddNumber and DeleteNumber.
#include <functional>
#include <string>

#include "app/gates/i_age_gate_service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tamblin {

class AgeGate : public engine::GameBehaviour {
    ENGINE_OBJECT(AgeGate, engine::GameBehaviour)
public:
    // The accepted ages by default: at least 18, and at most 100 years above that. The gate
    // service sets the bounds from the build's configuration.
    static constexpr int DefaultMinimumAge = 18;
    static constexpr int DefaultMaximumAgeSpan = 100;
    static constexpr int Attempts = 3;

    bool Show(std::function<void()> onSuccess, std::function<void()> onFailure);
    void AddNumber(int digit);
    void DeleteNumber();
    void CloseAgeGateWithError();
    void CloseAgeGate();
    void SetProperties(const Quillmoth::AgeGate::GateProperties& properties);

    const std::string& YearInput() const { return yearInput; }
    // The input as shown: its four places separated by single blanks.
    std::string DisplayedInput() const;
    int AttemptsRemaining() const { return attemptsRemaining; }
    bool IsOpen() const { return ageGateUI && ageGateUI->activeSelf(); }
    // The local calendar year the check uses.
    static int CurrentYear();

    engine::Ref<engine::SceneObject> ageGateUI;
    engine::Ref<engine::Transform> ageGatePanel;
    engine::Ref<engine::Text> yearInputText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> instructionText;
    engine::Ref<engine::Text> finePrintText;
    engine::Ref<engine::Image> numberPanelBG;
    float checkDelay = 0.25f;
    int minimumAge = DefaultMinimumAge;
    int maximumAgeSpan = DefaultMaximumAgeSpan;

private:
    void ShowInput();
    void CheckYear();
    void FailAttempt();
    engine::Routine SucceedAfterDelay();

    std::function<void()> onAgeGateSuccess;
    std::function<void()> onAgeGateFailure;
    std::string yearInput = "____";
    int indexOfYearInput = 0;
    int attemptsRemaining = Attempts;
    // Bumped on every open and close, so a pending delayed success of an earlier request does
    // nothing.
    int generation = 0;
};

}  // namespace Tamblin
