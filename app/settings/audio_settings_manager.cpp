/*
 * Applies the two GlobalAudio switches to the mixer and repeats this whenever the settings service
 * reports a change. Start and OnDisable each take a copy of the service's callback list, edit it
 * and write it back; without the write-back the edit would be lost. Both must name the same object
 * and method, or the removal would not match the entry added.
 */
#include "app/settings/audio_settings_manager.h"

#include "app/settings/global_audio.h"
#include "app/settings/settings_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace Tamblin {

using Settings::SettingsService;

void AudioSettingsManager::Start() {
    // Applied before subscribing, since a subscription alone brings no call until the next change.
    OnSettingChanged();
    if (auto* settings = Quillmoth::Core::ServiceContainer::GetService<SettingsService>()) {
        auto callbacks = settings->OnSettingsChanged();
        callbacks.Add({this, &AudioSettingsManager::OnSettingChanged});
        settings->SetOnSettingsChanged(std::move(callbacks));
    }
}

void AudioSettingsManager::OnDisable() {
    if (auto* settings = Quillmoth::Core::ServiceContainer::GetService<SettingsService>()) {
        auto callbacks = settings->OnSettingsChanged();
        callbacks.Remove({this, &AudioSettingsManager::OnSettingChanged});
        settings->SetOnSettingsChanged(std::move(callbacks));
    }
}

void AudioSettingsManager::OnSettingChanged() {
    if (!audioMixer) {
        engine::Debug::LogWarning("[AudioSettingsManager::OnSettingChanged] No audio mixer is set",
                                  this);
        return;
    }
    // With music off and the English voice-over on, "Music" gets -184.20682 dB and "Catchphrases"
    // 0 dB.
    audioMixer->SetFloat("Music", GlobalAudio::ShouldPlayBackgroundMusic() ? Audible : Muted);
    audioMixer->SetFloat("Catchphrases", GlobalAudio::ShouldUseEngishVo() ? Audible : Muted);
}

}  // namespace Tamblin

ENGINE_REGISTER(Tamblin::AudioSettingsManager, engine::GameBehaviour,
                "Tamblin.AudioSettingsManager",
                t.Field("audioMixer", &Tamblin::AudioSettingsManager::audioMixer))
