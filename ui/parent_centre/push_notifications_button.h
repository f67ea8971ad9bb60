#pragma once
// A button with no behaviour in this system: it registers an empty re-localise hook while
// enabled and drops its button's listeners when disabled and when the app regains focus.
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

class PushNotificationsButton : public engine::GameBehaviour {
    ENGINE_OBJECT(PushNotificationsButton, engine::GameBehaviour)
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    void UpdateTextAndBehavior() {}

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;

private:
    engine::Subscription localizeSubscription_;
};

}  // namespace Tamblin::UI
