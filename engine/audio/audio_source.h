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

    void Play() { playing_ = clip_ != nullptr; }
    void Stop() { playing_ = false; }
    // Play resumes it; this source keeps no playback position of its own.
    void Pause() { playing_ = false; }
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
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
