#pragma once
// Turns the scene's audio mixer groups "Music" and "Catchphrases" fully up (0 dB) or down
// (-184.20682 dB) by the user's audio switches: once when it starts, then on every settings
// change until it is disabled.
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Tamblin {

class AudioSettingsManager : public engine::GameBehaviour {
    ENGINE_OBJECT(AudioSettingsManager, engine::GameBehaviour)
public:
    static constexpr float Audible = 0.0f;
    static constexpr float Muted = -184.20682f;

    void OnSettingChanged();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<engine::AudioMixer> audioMixer;  // set in the editor
};

}  // namespace Tamblin
