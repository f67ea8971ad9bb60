#pragma once
// The settings section's list of languages: one entry per enabled language of the localisation
// package, in its order, with a divider between entries; the entries share a toggle group, the
// current language's entry on. Choosing another entry closes the list, switches the language
// (remembered for later launches) and raises LanguageSelected with its name.
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Tamblin::UI {

// One entry: its label shows the translation of "Languages/" + its language name.
class LanguageSelectButton : public engine::GameBehaviour {
    ENGINE_OBJECT(LanguageSelectButton, engine::GameBehaviour)
public:
    const std::string& LanguageKey() const { return languageKey; }
    void SetLanguageKey(std::string key);
    void UpdateDisplay();
    void OnLocalize() { UpdateDisplay(); }

    engine::Ref<engine::Text> label;

private:
    std::string languageKey;
};

class LanguageSelectDropdown : public engine::GameBehaviour {
    ENGINE_OBJECT(LanguageSelectDropdown, engine::GameBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

    void OnLanguageSelected(engine::Toggle* toggle);
    // Shows the list (its button in content).
    void Open();

    engine::Event<const std::string&>& LanguageSelected() { return languageSelected_; }
    const std::vector<engine::Ref<engine::Toggle>>& LanguageButtonToggles() const {
        return languageButtonToggles;
    }

    engine::Ref<LanguageSelectButton> languageSelectButtonTemplate;
    engine::Ref<engine::SceneObject> dividerTemplate;
    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::SceneObject> languageSelectorView;

private:
    std::vector<engine::Ref<engine::Toggle>> languageButtonToggles;
    engine::Event<const std::string&> languageSelected_;
};

// The label of the current language, following the list's choices.
class SetCurrentLanguage : public engine::GameBehaviour {
    ENGINE_OBJECT(SetCurrentLanguage, engine::GameBehaviour)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnLanguageSelect(const std::string& language);

    engine::Ref<LanguageSelectDropdown> languageSelector;

private:
    engine::Ref<engine::Text> label;
    engine::Subscription selected_;
};

}  // namespace Tamblin::UI
