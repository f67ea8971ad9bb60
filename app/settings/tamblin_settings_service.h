#pragma once
// The user settings kept in the player preferences (bools as the integers 1 and 0; the key
// texts are those of PlayerPrefKeys):
//   "tamblin.settings.background.music"           bool, true when never stored
//   "tamblin.settings.english.vo"                 bool, seeded on first initialisation
//   "tamblin.settings.comingsoon.mainmenu"        bool, true when never stored
//   "tamblin.settings.crosspromo.mainmenu"        bool, true when never stored
//   "tamblin.settings.swipesensitivity.mainmenu"  float, 5 when never stored
// A stored bool is true only when the integer is exactly 1. Every store saves the preferences
// at once and then calls OnSettingsChanged.
#include <any>
#include <string>
#include <utility>

#include "app/settings/settings_service.h"
#include "core/services/singleton.h"

namespace Tamblin::Settings {

class TamblinSettingsService : public Quillmoth::Core::Singleton<TamblinSettingsService>,
                               public SettingsService {
    ENGINE_OBJECT(TamblinSettingsService, Quillmoth::Core::Singleton<TamblinSettingsService>)
public:
    // Exactly a bool for the switches and a float for the sensitivity (an int or a double is
    // rejected with std::bad_any_cast, before anything is stored). An unknown key logs an error
    // and stores nothing (the preferences are still saved and the listeners still called).
    void StoreSetting(const std::string& key, const std::any& value) override;
    // A boxed bool or float as above; an unknown key logs an error and gives a boxed int -1.
    std::any GetSetting(const std::string& key) override;
    SettingsChangedCallbacks OnSettingsChanged() const override { return onSettingsChanged_; }
    void SetOnSettingsChanged(SettingsChangedCallbacks callbacks) override {
        onSettingsChanged_ = std::move(callbacks);
    }

protected:
    // When the English voice-over key has never been stored: stores whether the current
    // language's name contains "English" (which also switches the voice-over language).
    void OnInitialize() override;

private:
    SettingsChangedCallbacks onSettingsChanged_;
};

}  // namespace Tamblin::Settings
