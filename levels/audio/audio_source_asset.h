#pragma once
// Named clip sets on one object, played on child audio sources made like the object's own
// source: one-shots, loops, a random pick of up to three clips, and a start-loop-end sequence on
// the own source. Ids match without regard to case. A one-shot child removes itself once its
// clip has played, so repeated one-shots do not pile up children.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Quillmoth::Audio {

class AudioSourceAsset : public engine::GameBehaviour {
    ENGINE_OBJECT(AudioSourceAsset, engine::GameBehaviour)
public:
    // The kind of a set (its field AudioAssetType).
    enum class AssetType : int { OneShot = 0, Loop = 1, RandomShot = 2, Toggle = 3 };

    struct AudioAsset {
        ENGINE_STRUCT(AudioAsset)

        std::string AudioDescription;
        AssetType AudioAssetType = AssetType::OneShot;
        bool isAudioToggle = false;  // editor only
        engine::Ref<engine::AudioClip> AudioClip01;
        engine::Ref<engine::AudioClip> AudioClip02;
        engine::Ref<engine::AudioClip> AudioClip03;
        float Volume = 1;
    };

    struct AudioInstance {
        std::string name;  // the upper-cased id it was played under
        engine::Ref<engine::AudioSource> AudioSource;
    };

    void Awake() override;
    void Start() override;

    // Plays the set on a new child source (at the root of the scene when not `setParent`);
    // none before the first frame (with play on awake) or for an unknown id.
    engine::SceneObject* Play(const std::string& id, bool setParent = true);
    // The start-loop-end set on the own source: on plays clip 01, then loops clip 02; off plays
    // clip 03 once.
    void Toggle(const std::string& id, bool state);
    // Stops the own source.
    void Stop();
    // Removes every child played under the id.
    void Stop(const std::string& id);
    // Fades those children out over `fadeDuration` seconds of game time, then removes them.
    void Stop(const std::string& id, float fadeDuration);
    // For the caller to run: waits `duration` real seconds, then Stop(id).
    engine::Routine StopAudioOneShoot(std::string id, float duration);

    void SetAssets(std::vector<AudioAsset> assets) { Assets = std::move(assets); }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    const std::vector<AudioInstance>& AudioSourceInstances() const { return _audioSourceInstances; }
    engine::AudioSource* OwnAudioSource() const { return AudioSource.get(); }
    bool IsToggled() const { return toggle; }

private:
    const AudioAsset* Find(const std::string& id) const;
    // Destroys the recorded children of the (already upper-cased) name.
    void StopUpper(const std::string& upperId);
    engine::Routine ToggleOn(AudioAsset set);
    engine::Routine FadeOut(std::string upperId, float duration);
    engine::Routine RemoveWhenPlayed(engine::Ref<engine::AudioSource> source, float length);

    std::vector<AudioAsset> Assets;
    bool playOnAwake = true;
    std::vector<AudioInstance> _audioSourceInstances;
    engine::Ref<engine::AudioSource> AudioSource;
    bool toggle = false;
    engine::Coroutine ToggleRoutine;
    engine::Coroutine StopFadeCoroutine;
};

}  // namespace Quillmoth::Audio
