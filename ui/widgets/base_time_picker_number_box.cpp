/*
 * Animates a number change with two texts: displayText slides out while animationText brings the
 * new value in. A button press goes to OnChange, which records animationDirection; a derived box
 * then calls SetValue, which starts Roll. The direction must be recorded before SetValue, because
 * Roll receives it as an argument. isAnimating spans the roll and blocks further writes.
 */
#include "ui/widgets/base_time_picker_number_box.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

void BaseTimePickerNumberBox::OnEnable() {
    // The listeners hold a Ref and test it, so a click after this box is destroyed does nothing.
    engine::Ref<BaseTimePickerNumberBox> self(this);
    if (plusButton)
        plusButton->onClick().AddListener([self] {
            if (self) self->OnChange(1);
        });
    if (minusButton)
        minusButton->onClick().AddListener([self] {
            if (self) self->OnChange(-1);
        });
}

void BaseTimePickerNumberBox::OnDisable() {
    // Clears the button's whole listener list, including listeners added elsewhere; without it
    // each enable would stack another step per click.
    if (plusButton) plusButton->onClick().RemoveAllListeners();
    if (minusButton) minusButton->onClick().RemoveAllListeners();
}

void BaseTimePickerNumberBox::OnDestroy() {
    StopAllCoroutines();
}

void BaseTimePickerNumberBox::SetValue(int value) {
    if (isAnimating) return;
    valueInternal = value;
    if (!sceneObject()->activeInHierarchy() || !displayText || !animationText) return;
    auto* rect = displayText->rectTransform();
    StartCoroutine(Roll(animationDirection, rect ? rect->rect().height : 0.0f));
}

engine::Routine BaseTimePickerNumberBox::Roll(int direction, float amount) {
    isAnimating = true;
    engine::Transform* display = displayText->transform();
    engine::Transform* rolling = animationText->transform();
    const engine::Vector3 displayStart = display->localPosition();
    engine::Vector3 rollingStart = rolling->localPosition();
    // With a height of 40 and the display at y 0, plus starts the new digit at -40 and moves both
    // by +40: the new one ends at 0, the old one at 40.
    rollingStart.y = displayStart.y + (direction > 0 ? -amount : amount);
    rolling->SetLocalPosition(rollingStart);
    animationText->SetText(GetDisplayValue(valueInternal));

    const engine::Vector3 shift{0, direction >= 1 ? amount : -amount, 0};
    engine::Ref<engine::Text> displayRef = displayText;
    engine::Ref<engine::Text> rollingRef = animationText;
    // Built before the await: a lambda temporary inside a co_await operand is unsafe here.
    engine::Routine move =
        Utils::DoActionForDuration(direction == 0 ? 0.0f : animationDuration, [=](float t) {
            const float k = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
            if (displayRef) displayRef->transform()->SetLocalPosition(displayStart + shift * k);
            if (rollingRef) rollingRef->transform()->SetLocalPosition(rollingStart + shift * k);
        });
    co_await std::move(move);

    if (displayText && animationText) {
        // displayText takes over the rolled-in position and text before animationText is emptied,
        // so one digit stays on show and both are ready for the next roll.
        displayText->transform()->SetLocalPosition(animationText->transform()->localPosition());
        displayText->SetText(animationText->text());
        animationText->SetText("");
    }
    isAnimating = false;
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::BaseTimePickerNumberBox, engine::GameBehaviour,
                "Tamblin.UI.BaseTimePickerNumberBox",
                using B = Tamblin::UI::BaseTimePickerNumberBox;
                t.Field("plusButton", &B::plusButton); t.Field("minusButton", &B::minusButton);
                t.Field("displayText", &B::displayText);
                t.Field("animationText", &B::animationText);
                t.Field("animationDuration", &B::animationDuration))
