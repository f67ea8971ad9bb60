/*
 * Holds a source's 3D settings in range as they are set: the blend within 0 to 1, the maximum
 * distance no lower than the minimum plus 0.01.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace engine {

void AudioSource::SetSpatialBlend(float v) {
    spatialBlend_ = std::clamp(v, 0.0f, 1.0f);
}

// The minimum stays at or above 0 and the maximum above the minimum, as the mixer needs.
void AudioSource::SetMinDistance(float v) {
    minDistance_ = std::max(v, 0.0f);
    // Raising the minimum can push the maximum up but never pulls it down: from 500, a minimum of
    // 600 makes it 600.01, while 20 leaves it at 500.
    maxDistance_ = std::max(maxDistance_, minDistance_ + 0.01f);
}

void AudioSource::SetMaxDistance(float v) {
    // The minimum wins here: with it at 10, asking for 5 gives 10.01. To lower both, set the
    // minimum first.
    maxDistance_ = std::max(v, minDistance_ + 0.01f);
}

}  // namespace engine

ENGINE_REGISTER(engine::AudioClip, engine::ConfigAsset, "Engine.AudioClip",
                t.Field("length", &engine::AudioClip::length_))
ENGINE_REGISTER(engine::AudioMixerGroup, engine::ConfigAsset, "Engine.AudioMixerGroup",
                t.Field("audioMixer", &engine::AudioMixerGroup::audioMixer_))
ENGINE_REGISTER(engine::AudioSource, engine::Behaviour, "Engine.AudioSource",
                t.Field("clip", &engine::AudioSource::clip_);
                t.Field("volume", &engine::AudioSource::volume_);
                t.Field("loop", &engine::AudioSource::loop_);
                t.Field("playOnAwake", &engine::AudioSource::playOnAwake_);
                t.Field("outputAudioMixerGroup", &engine::AudioSource::outputAudioMixerGroup_);
                t.Field("spatialBlend", &engine::AudioSource::spatialBlend_);
                t.Field("minDistance", &engine::AudioSource::minDistance_);
                t.Field("maxDistance", &engine::AudioSource::maxDistance_);
                t.Field("rolloffMode", &engine::AudioSource::rolloffMode_))
