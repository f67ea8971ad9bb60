/*
 * Keeps the user settings in the player preferences, with switches stored as the ints 0 and 1 and
 * the swipe sensitivity as a float. StoreSetting picks the type by key, writes, saves and then
 * calls the listeners; GetSetting reverses the mapping and supplies a default for keys not stored
 * yet. OnInitialize fills in the voice-over switch once, from the current language.
 */
#include "app/settings/tamblin_settings_service.h"

#include "app/settings/global_audio.h"
#include "core/util/player_pref_keys.h"
#include "engine/l10n/localization_manager.h"
#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::Settings {

namespace {

bool IsPlainSwitch(std::string_view key) {
    return key == PlayerPrefKeys::BackgroundMusic || key == PlayerPrefKeys::ShouldShowComingSoon ||
           key == PlayerPrefKeys::ShouldShowCrossPromo;
}

// std::any_cast throws std::bad_any_cast for another type: the caller's value is rejected before
// anything is stored.
int StoredSwitch(const std::any& value) {
    return std::any_cast<bool>(value) ? 1 : 0;
}

}  // namespace

void TamblinSettingsService::OnInitialize() {
    // Stored values are 0 or 1, so a default of -1 can only mean that nothing was stored yet. A
    // choice the user made earlier is therefore never overwritten.
    if (engine::PlayerPrefs::GetInt(PlayerPrefKeys::ShouldUseEnglishVo, -1) == -1) {
        // A substring match, so a regional name such as "English (United Kingdom)" counts too.
        bool english =
            engine::LocalizationManager::CurrentLanguage().find("English") != std::string::npos;
        StoreSetting(std::string(PlayerPrefKeys::ShouldUseEnglishVo), english);
    }
    Singleton::OnInitialize();
}

void TamblinSettingsService::StoreSetting(const std::string& key, const std::any& value) {
    if (IsPlainSwitch(key)) {
        engine::PlayerPrefs::SetInt(key, StoredSwitch(value));
    } else if (key == PlayerPrefKeys::ShouldUseEnglishVo) {
        // Unboxed first, so a value of the wrong type throws before the middleware's language or
        // the preference changes.
        int stored = StoredSwitch(value);
        GlobalAudio::SetShouldUseEngishVo(stored == 1);
        engine::PlayerPrefs::SetInt(key, stored);
    } else if (key == PlayerPrefKeys::SwipeSensitivity) {
        // The value must be boxed as a float: 5.0f is accepted, while 5.0, a double, throws
        // std::bad_any_cast.
        engine::PlayerPrefs::SetFloat(key, std::any_cast<float>(value));
    } else {
        engine::Debug::LogError("[TamblinSettingsService] Attempting to store unknow setting (" +
                                key + ")");
    }
    engine::PlayerPrefs::Save();
    // Called after the write, so a listener that reads the setting back gets the new value.
    if (!onSettingsChanged_.Empty()) onSettingsChanged_.Invoke();
}

std::any TamblinSettingsService::GetSetting(const std::string& key) {
    // A plain switch that was never stored reads as on; the voice-over switch below reads as off.
    if (IsPlainSwitch(key)) return engine::PlayerPrefs::GetInt(key, 1) == 1;
    if (key == PlayerPrefKeys::ShouldUseEnglishVo) return engine::PlayerPrefs::GetInt(key, 0) == 1;
    if (key == PlayerPrefKeys::SwipeSensitivity) return engine::PlayerPrefs::GetFloat(key, 5.0f);
    engine::Debug::LogError("[TamblinSettingsService] Attempting to retrieve unknow setting (" +
                            key + ")");
    return -1;
}

}  // namespace Tamblin::Settings

ENGINE_REGISTER(Tamblin::Settings::TamblinSettingsService,
                Quillmoth::Core::Singleton<Tamblin::Settings::TamblinSettingsService>,
                "Tamblin.Settings.TamblinSettingsService")
