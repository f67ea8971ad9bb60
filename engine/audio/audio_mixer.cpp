/*
 * Keeps two maps by parameter name, the mixer's own values and the values set over them, so a set
 * never loses the value that a clear goes back to. Reads look in the overrides first, and the
 * change list gets one entry for each accepted set or clear.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/content/field_codec.h"

namespace engine {

void AudioMixer::ExposeParameter(const std::string& name, float value) {
    exposedParameters_[name] = value;
    overrides_.erase(name);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (!exposedParameters_.contains(name)) return false;
    overrides_.insert_or_assign(std::string(name), value);
    changes_.push_back({std::string(name), value});
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto own = exposedParameters_.find(name);
    if (own == exposedParameters_.end()) return false;
    auto set = overrides_.find(name);
    value = set != overrides_.end() ? set->second : own->second;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    if (!exposedParameters_.contains(name)) return false;
    if (auto set = overrides_.find(name); set != overrides_.end()) overrides_.erase(set);
    // Recorded even when no override was there to erase.
    changes_.push_back({std::string(name), std::nullopt});
    return true;
}

}  // namespace engine

ENGINE_REGISTER(engine::AudioMixer, engine::ConfigAsset, "Engine.AudioMixer",
                t.Field("exposedParameters", &engine::AudioMixer::exposedParameters_))
