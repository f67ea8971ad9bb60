/*
 * Ties a slider to one float kept in the settings service under kKey: enabling reads it into the
 * slider, and the slider's change callback writes it back. Without the service the slider shows
 * the default and changes are not stored.
 */
#include "ui/parent_centre/swipe_sensitivity_setting.h"

#include <any>

#include "app/settings/settings_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

namespace {
Settings::SettingsService* SettingsOrNull() {
    return Quillmoth::Core::ServiceContainer::GetService<Settings::SettingsService>();
}
}  // namespace

void SwipeSensitivitySetting::OnEnable() {
    float speed = 0;
    if (auto* settings = SettingsOrNull()) {
        const std::any value = settings->GetSetting(kKey);
        // The pointer form of any_cast gives null instead of throwing when the value is empty or
        // not a float; speed then stays 0 and the default applies.
        if (const float* stored = std::any_cast<float>(&value)) speed = *stored;
    }
    if (speed == 0) speed = defaultDragSpeed;
    // A notification here could run OnValueChanged and store the default.
    if (swipeSentivitySlider) swipeSentivitySlider->SetValueWithoutNotify(speed);
}

void SwipeSensitivitySetting::OnValueChanged() {
    if (!swipeSentivitySlider) return;
    if (auto* settings = SettingsOrNull())
        settings->StoreSetting(kKey, swipeSentivitySlider->value());
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::SwipeSensitivitySetting, engine::GameBehaviour,
                "Tamblin.UI.SwipeSensitivitySetting",
                t.Field("swipeSentivitySlider",
                        &Tamblin::UI::SwipeSensitivitySetting::swipeSentivitySlider);
                t.Field("defaultDragSpeed",
                        &Tamblin::UI::SwipeSensitivitySetting::defaultDragSpeed);
                t.Method("OnValueChanged", &Tamblin::UI::SwipeSensitivitySetting::OnValueChanged))
