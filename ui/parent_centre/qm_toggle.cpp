/*
 * Shows a stored on/off setting and writes changes back, with each subclass supplying only its
 * key. Enabling calls the subclass's EvaluateToggleState, which passes the key to Evaluate. A
 * change goes through ToggleValueChanged to Store, which ends by evaluating again.
 */
#include "ui/parent_centre/qm_toggle.h"

#include <any>

#include "app/settings/settings_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

namespace {
Settings::SettingsService* SettingsOrNull() {
    return Quillmoth::Core::ServiceContainer::GetService<Settings::SettingsService>();
}
}  // namespace

void QMToggle::OnEnable() {
    EvaluateToggleState();
}

void QMToggle::Evaluate(const char* key) {
    // Off is the fallback for a missing service and for a value that is not a bool: the pointer
    // form of any_cast gives null on another type, where the reference form would throw.
    bool on = false;
    if (auto* settings = SettingsOrNull()) {
        const std::any value = settings->GetSetting(key);
        if (const bool* flag = std::any_cast<bool>(&value)) on = *flag;
    }
    // Set silently, so showing a value does not report a change and store it again.
    if (toggle) toggle->SetIsOnWithoutNotify(on);
    if (toggleOnImage) toggleOnImage->sceneObject()->SetActive(on);
    if (toggleOffImage) toggleOffImage->sceneObject()->SetActive(!on);
}

void QMToggle::Store(const char* key, bool value) {
    if (auto* settings = SettingsOrNull()) settings->StoreSetting(key, value);
    // Reads the setting back, so the switch shows what the service holds and not what was asked
    // for. With no service it returns to off.
    EvaluateToggleState();
}

void CrossPromoButtonVisibility::Start() {
    sceneObject()->SetActive(true);
}

}  // namespace Tamblin::UI

// The two methods are registered on the base only; being virtual, they run the subclass's override
// when called through these pointers.
ENGINE_REGISTER(Tamblin::UI::QMToggle, engine::GameBehaviour, "Tamblin.UI.QMToggle",
                t.Field("toggle", &Tamblin::UI::QMToggle::toggle);
                t.Field("toggleOnImage", &Tamblin::UI::QMToggle::toggleOnImage);
                t.Field("toggleOffImage", &Tamblin::UI::QMToggle::toggleOffImage);
                t.Method("ToggleValueChanged", &Tamblin::UI::QMToggle::ToggleValueChanged);
                t.Method("EvaluateToggleState", &Tamblin::UI::QMToggle::EvaluateToggleState))
ENGINE_REGISTER(Tamblin::UI::MusicToggle, Tamblin::UI::QMToggle, "Tamblin.UI.MusicToggle")
ENGINE_REGISTER(Tamblin::UI::EnglishVOToggle, Tamblin::UI::QMToggle, "Tamblin.UI.EnglishVOToggle")
ENGINE_REGISTER(Tamblin::UI::ComingSoonToggle, Tamblin::UI::QMToggle, "Tamblin.UI.ComingSoonToggle")
ENGINE_REGISTER(Tamblin::UI::CrossPromoVisibilityToggle, Tamblin::UI::QMToggle,
                "Tamblin.UI.CrossPromoVisibilityToggle")
ENGINE_REGISTER(Tamblin::UI::CrossPromoButtonVisibility, engine::GameBehaviour,
                "Tamblin.UI.CrossPromoButtonVisibility")
