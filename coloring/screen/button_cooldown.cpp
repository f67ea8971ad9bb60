/*
 * Runs a timed lock on the button, started once in Awake and again by a click while this component
 * is active.
 */
#include "coloring/screen/button_cooldown.h"

#include "engine/content/field_codec.h"

namespace QXV::UI {

void ButtonCooldown::Awake() {
    button_ = GetComponent<engine::Button>();
    if (auto* button = button_.get()) {
        engine::Ref<ButtonCooldown> self(this);
        button->onClick().AddListener([self] {
            if (self && self->isActiveAndEnabled()) self->StartCoroutine(self->Cooldown());
        });
    }
    StartCoroutine(Cooldown());
}

engine::Routine ButtonCooldown::Cooldown() {
    if (auto* button = button_.get()) button->SetEnabled(false);
    co_await engine::WaitForSeconds(cooldown);
    // The reference is read again after the wait, because the button may have been destroyed in
    // the meantime.
    if (auto* button = button_.get()) button->SetEnabled(true);
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::ButtonCooldown, engine::GameBehaviour, "QXV.UI.ButtonCooldown",
                t.Field("cooldown", &QXV::UI::ButtonCooldown::cooldown))
