/*
 * Holds a localisation subscription while enabled and strips the button's click listeners on
 * disable and on regained focus.
 */
#include "ui/parent_centre/push_notifications_button.h"

#include "engine/content/field_codec.h"
#include "engine/l10n/localization_manager.h"

namespace Tamblin::UI {

void PushNotificationsButton::OnEnable() {
    engine::Ref<PushNotificationsButton> self = this;
    // The subscription is stored so that OnDisable can end it, which keeps each enable from adding
    // a further callback.
    localizeSubscription_ = engine::LocalizationManager::OnLocalizeEvent().Subscribe([self] {
        if (self) self->UpdateTextAndBehavior();
    });
}

void PushNotificationsButton::OnDisable() {
    localizeSubscription_.Reset();
    if (button) button->onClick().RemoveAllListeners();
}

void PushNotificationsButton::OnApplicationFocus(bool focused) {
    // Losing focus arrives here as false and leaves the listeners in place.
    if (focused && button) button->onClick().RemoveAllListeners();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::PushNotificationsButton, engine::GameBehaviour,
                "Tamblin.UI.PushNotificationsButton",
                t.Field("button", &Tamblin::UI::PushNotificationsButton::button);
                t.Field("buttonText", &Tamblin::UI::PushNotificationsButton::buttonText))
