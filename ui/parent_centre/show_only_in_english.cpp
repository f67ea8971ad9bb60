/*
 * Awake looks up the Text on the same object, and OnEnable switches that component alone, leaving
 * the object itself active.
 */
#include "ui/parent_centre/show_only_in_english.h"

#include "engine/content/field_codec.h"
#include "engine/l10n/localization_manager.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

void ShowOnlyInEnglish::Awake() {
    text = sceneObject()->GetComponent<engine::Text>();
}

void ShowOnlyInEnglish::OnEnable() {
    // On an object without a Text this does nothing.
    if (text) text->SetEnabled(engine::LocalizationManager::CurrentLanguage() == "English");
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ShowOnlyInEnglish, engine::GameBehaviour,
                "Tamblin.UI.ShowOnlyInEnglish")
