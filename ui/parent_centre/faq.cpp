/*
 * Runs one question row. Awake collects the buttons that sit with the question text and the arrow,
 * OnEnable hooks them to OnToggle and OnDisable unhooks them. A toggle flips the answer and turns
 * the arrow in the same call, which keeps the two in step.
 */
#include "ui/parent_centre/faq.h"

#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

void FAQ::Awake() {
    // A holder without a Button is passed over. The two need separate objects: a shared button
    // would be listed twice and each click would toggle twice.
    for (engine::Component* holder : {static_cast<engine::Component*>(questionText.get()),
                                      static_cast<engine::Component*>(arrow.get())})
        if (holder)
            if (auto* button = holder->sceneObject()->GetComponent<engine::Button>())
                toggleButtons.emplace_back(button);
}

void FAQ::Start() {
    // Closes the answer in Start rather than OnEnable, so a row that is hidden and shown again
    // keeps its state.
    if (answerText) answerText->sceneObject()->SetActive(false);
}

void FAQ::OnEnable() {
    engine::Ref<FAQ> self = this;
    for (auto& button : toggleButtons)
        if (button)
            button->onClick().AddListener([self] {
                if (self) self->OnToggle();
            });
}

void FAQ::OnDisable() {
    for (auto& button : toggleButtons)
        if (button) button->onClick().RemoveAllListeners();
}

void FAQ::OnToggle() {
    if (answerText) {
        engine::SceneObject* answer = answerText->sceneObject();
        answer->SetActive(!answer->activeInHierarchy());
    }
    if (arrow) {
        engine::Vector3 angles = arrow->localEulerAngles();
        // From 0 the arrow goes to 180, and from 180 the sum of 360 wraps back to 0, so the angle
        // does not grow with repeated clicks.
        angles.z = std::fmod(angles.z + 180.0f, 360.0f);
        arrow->SetLocalEulerAngles(angles);
    }
}

void FAQ::SetQuestion(const std::string& text) {
    if (questionText) questionText->SetText(text);
}

void FAQ::SetAnswer(const std::string& text) {
    if (answerText) answerText->SetText(text);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::FAQ, engine::GameBehaviour, "Tamblin.UI.FAQ",
                t.Field("questionText", &Tamblin::UI::FAQ::questionText);
                t.Field("answerText", &Tamblin::UI::FAQ::answerText);
                t.Field("answerButton", &Tamblin::UI::FAQ::answerButton);
                t.Field("arrow", &Tamblin::UI::FAQ::arrow);
                t.Method("OnToggle", &Tamblin::UI::FAQ::OnToggle))
