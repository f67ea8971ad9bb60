/*
 * Builds the list of languages, applies a choice and keeps a separate label in step with it. Awake
 * makes an entry for each language and wires its toggle to OnLanguageSelected, which checks the
 * name, hides the list, switches the language and raises the event. SetCurrentLanguage subscribes
 * to that event in its own Awake, and takes its first text from the localisation manager in Start.
 */
#include "ui/parent_centre/language_select_dropdown.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/l10n/localization_manager.h"
#include "engine/log/log.h"
#include "ui/parent_centre/display_text.h"

namespace Tamblin::UI {

namespace {
// Used by both the entries and the current-language label, so a language reads the same in both
// places.
std::string LanguageLabel(const std::string& language) {
    return DisplayTranslation("Languages/" + language);
}
}  // namespace

void LanguageSelectButton::SetLanguageKey(std::string key) {
    languageKey = std::move(key);
    UpdateDisplay();
}

void LanguageSelectButton::UpdateDisplay() {
    // With no key yet there is no term to look up, so a re-localise call that comes before
    // SetLanguageKey leaves the label alone.
    if (languageKey.empty() || !label) return;
    label->SetText(LanguageLabel(languageKey));
}

void LanguageSelectDropdown::Awake() {
    if (!languageSelectButtonTemplate) return;
    const auto languages = engine::LocalizationManager::GetAllLanguagesNames(true);
    const std::string current = engine::LocalizationManager::CurrentLanguage();
    engine::Ref<LanguageSelectDropdown> self = this;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string& name = languages[i];
        auto* entry = engine::Instantiate(languageSelectButtonTemplate.get(), transform());
        entry->SetLanguageKey(name);
        auto* control = entry->sceneObject()->GetComponent<engine::Toggle>();
        if (control) {
            control->SetGroup(toggleGroup.get());
            // Set silently and before the listener is added, so building the list cannot count as
            // a choice and switch the language.
            control->SetIsOnWithoutNotify(name == current);
            engine::Ref<engine::Toggle> handle = control;
            // The bool is ignored because OnLanguageSelected reads the toggle's state itself. Both
            // references are checked, as either object may be gone when the callback runs.
            control->onValueChanged().AddListener([self, handle](bool) {
                if (self && handle) self->OnLanguageSelected(handle.get());
            });
            languageButtonToggles.emplace_back(control);
        }
        // Dividers go between entries and not after the last: three languages get two, after
        // indexes 0 and 1, and a single language gets none.
        if (i + 1 < languages.size() && dividerTemplate)
            engine::Instantiate(dividerTemplate.get(), transform());
    }
}

void LanguageSelectDropdown::OnDestroy() {
    for (auto& control : languageButtonToggles)
        if (control) control->onValueChanged().RemoveAllListeners();
    languageButtonToggles.clear();
}

void LanguageSelectDropdown::Open() {
    if (languageSelectorView) languageSelectorView->SetActive(true);
}

void LanguageSelectDropdown::OnLanguageSelected(engine::Toggle* toggle) {
    // A choice in a toggle group changes two toggles, the old one going off and the new one going
    // on. Only the one that is now on passes, so one choice switches the language once.
    if (!toggle || !toggle->isOn()) return;
    auto* entry = toggle->sceneObject()->GetComponent<LanguageSelectButton>();
    if (!entry) return;
    const std::string language = entry->LanguageKey();
    const auto known = engine::LocalizationManager::GetAllLanguagesNames(false);
    // An unknown name changes nothing: the list stays open, the language is kept and no event is
    // raised.
    if (std::find(known.begin(), known.end(), language) == known.end()) {
        engine::Debug::LogWarning("[LanguageSelectDropdown] Unknown language " + language, this);
        return;
    }
    if (languageSelectorView) languageSelectorView->SetActive(false);
    // The package finds the language's code by its name.
    engine::LocalizationManager::SetCurrentLanguage(language);
    // Raised after the switch, so a listener that asks the localisation manager for the current
    // language gets the new one.
    languageSelected_.Invoke(language);
}

void SetCurrentLanguage::Awake() {
    // Fetched before the selector check, so a label without a selector still shows the current
    // language from Start, though it follows no later choice.
    label = sceneObject()->GetComponent<engine::Text>();
    if (!languageSelector) return;
    engine::Ref<SetCurrentLanguage> self = this;
    selected_ = languageSelector->LanguageSelected().Subscribe([self](const std::string& name) {
        if (self) self->OnLanguageSelect(name);
    });
}

void SetCurrentLanguage::Start() {
    if (label) label->SetText(LanguageLabel(engine::LocalizationManager::CurrentLanguage()));
}

void SetCurrentLanguage::OnDestroy() {
    // Ends the subscription, so the list no longer calls this label once it is destroyed.
    selected_.Reset();
}

void SetCurrentLanguage::OnLanguageSelect(const std::string& language) {
    if (label) label->SetText(LanguageLabel(language));
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::LanguageSelectButton, engine::GameBehaviour,
                "Tamblin.UI.LanguageSelectButton",
                t.Field("label", &Tamblin::UI::LanguageSelectButton::label);
                t.Field("languageKey", &Tamblin::UI::LanguageSelectButton::languageKey);
                t.Method("UpdateDisplay", &Tamblin::UI::LanguageSelectButton::UpdateDisplay);
                t.Method("OnLocalize", &Tamblin::UI::LanguageSelectButton::OnLocalize))
ENGINE_REGISTER(Tamblin::UI::LanguageSelectDropdown, engine::GameBehaviour,
                "Tamblin.UI.LanguageSelectDropdown",
                t.Field("languageSelectButtonTemplate",
                        &Tamblin::UI::LanguageSelectDropdown::languageSelectButtonTemplate);
                t.Field("dividerTemplate", &Tamblin::UI::LanguageSelectDropdown::dividerTemplate);
                t.Field("toggleGroup", &Tamblin::UI::LanguageSelectDropdown::toggleGroup);
                t.Field("languageSelectorView",
                        &Tamblin::UI::LanguageSelectDropdown::languageSelectorView);
                t.Method("Open", &Tamblin::UI::LanguageSelectDropdown::Open))
ENGINE_REGISTER(Tamblin::UI::SetCurrentLanguage, engine::GameBehaviour,
                "Tamblin.UI.SetCurrentLanguage",
                t.Field("languageSelector", &Tamblin::UI::SetCurrentLanguage::languageSelector);
                t.Method("OnLanguageSelect", &Tamblin::UI::SetCurrentLanguage::OnLanguageSelect))
