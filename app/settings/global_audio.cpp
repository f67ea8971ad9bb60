/*
 * Answers the sound code's questions by looking the switch up in the settings service under its
 * preference key, and passes the voice-over choice on to the audio middleware. Nothing is cached
 * here.
 */
#include "app/settings/global_audio.h"

#include <any>
#include <string>

#include "app/settings/settings_service.h"
#include "core/services/service_container.h"
#include "core/util/player_pref_keys.h"
#include "engine/audio/audio_middleware.h"

namespace Tamblin {

namespace {

bool ReadSwitch(PlayerPrefKeys::Key key, bool fallback) {
    auto* settings = Quillmoth::Core::ServiceContainer::GetService<Settings::SettingsService>();
    if (!settings) return fallback;
    // The key must name a bool setting. For a key it does not know, TamblinSettingsService returns
    // the int -1, and this cast would throw std::bad_any_cast.
    return std::any_cast<bool>(settings->GetSetting(std::string(key)));
}

}  // namespace

bool GlobalAudio::ShouldPlayBackgroundMusic() {
    return ReadSwitch(PlayerPrefKeys::BackgroundMusic, true);
}

bool GlobalAudio::ShouldUseEngishVo() {
    return ReadSwitch(PlayerPrefKeys::ShouldUseEnglishVo, false);
}

void GlobalAudio::SetShouldUseEngishVo(bool value) {
    engine::AudioMiddleware::SetVoiceLanguage(value ? engine::AudioMiddleware::English
                                                    : engine::AudioMiddleware::UnknownLanguage);
}

}  // namespace Tamblin
