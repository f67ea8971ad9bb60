#pragma once
// Engine audio: clips as descriptions (name and length, from content) and sources that keep the
// state a mixer would read. Nothing is heard; what was played is recorded for tests.
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/scene/component.h"

namespace engine {

// A clip description, loaded like a configuration asset (`{"type": "Engine.AudioClip",
// "fields": {"length": 1.5}}`).
class AudioClip : public ConfigAsset {
    ENGINE_OBJECT(AudioClip, ConfigAsset)
public:
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }

private:
    float length_ = 0;
};

// A mixer bus a source plays into, loaded like a configuration asset (`{"type":
// "Engine.AudioMixerGroup", "fields": {"audioMixer": "..."}}`); headless it is only a name to
// route by.
class AudioMixerGroup : public ConfigAsset {
    ENGINE_OBJECT(AudioMixerGroup, ConfigAsset)
public:
    ConfigAsset* audioMixer() const { return audioMixer_.get(); }
    void SetAudioMixer(ConfigAsset* mixer) { audioMixer_ = mixer; }

private:
    Ref<ConfigAsset> audioMixer_;
};

// How a 3D source fades with distance between its minimum and maximum distance.
enum class AudioRolloffMode : int { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
    ENGINE_OBJECT(AudioSource, Behaviour)
public:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale;
    };

    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip) { clip_ = clip; }
    float volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool isPlaying() const { return playing_; }
    // Kept for the code that reads it; headless nothing plays by itself on enable.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    // Routing and 3D settings: state only (nothing is heard), copied by code that makes sources
    // like another one.
    AudioMixerGroup* outputAudioMixerGroup() const { return outputAudioMixerGroup_.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { outputAudioMixerGroup_ = group; }
    // 0 is 2D, 1 fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float v);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float v);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float v);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }

    void Play() { playing_ = clip_ != nullptr; }
    void Stop() { playing_ = false; }
    // Play or UnPause resumes it; this source keeps no playback position of its own.
    void Pause() { playing_ = false; }
    // Resumes a paused source (as Play does here).
    void UnPause() { playing_ = clip_ != nullptr; }
    // Overlaps whatever the source already plays.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f) {
        oneShots_.push_back({clip, volumeScale});
    }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

private:
    Ref<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool playOnAwake_ = true;
    Ref<AudioMixerGroup> outputAudioMixerGroup_;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
