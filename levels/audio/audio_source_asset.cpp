/*
 * Plays named clip sets by building a child object with a source of its own for each successful
 * Play call, and runs a separate on/off sequence on the component's own source. Play copies the
 * own source's settings to the child and records it under the upper-cased id; stopping and fading
 * by id find children through that record. One-shot and random children also get a routine that
 * removes them after their clip. Whenever code here destroys a child, it drops the record too.
 */
#include "levels/audio/audio_source_asset.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/core/ascii.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Quillmoth::Audio {

void AudioSourceAsset::Awake() {
    AudioSource = GetComponent<engine::AudioSource>();
    if (auto* own = AudioSource.get()) {
        own->SetPlayOnAwake(false);
        // With playOnAwake set, the own source stays disabled until Start, and Play refuses to
        // work while it is disabled.
        own->SetEnabled(!playOnAwake);
    }
}

void AudioSourceAsset::Start() {
    if (auto* own = AudioSource.get()) own->SetEnabled(true);
}

// Returns the first set whose description matches, so a later duplicate is not reached. The
// pointer refers into Assets and is valid only until that vector is changed.
const AudioSourceAsset::AudioAsset* AudioSourceAsset::Find(const std::string& id) const {
    const std::string upper = engine::Ascii::ToUpper(id);
    for (const auto& set : Assets)
        if (engine::Ascii::ToUpper(set.AudioDescription) == upper) return &set;
    return nullptr;
}

engine::SceneObject* AudioSourceAsset::Play(const std::string& id, bool setParent) {
    engine::AudioSource* own = AudioSource.get();
    if (!own || !own->enabled()) return nullptr;
    const AudioAsset* set = Find(id);
    if (!set) return nullptr;

    // The upper-cased id names both the child and its record, so Stop("Bell") finds a child played
    // as "bell".
    const std::string upper = engine::Ascii::ToUpper(id);
    auto* child = engine::SceneObject::Create(upper);
    if (setParent) {
        child->transform()->SetParent(transform(), false);
        child->transform()->SetLocalPosition(engine::Vector3::zero());
    }
    auto* source = child->AddComponent<engine::AudioSource>();
    // The child takes its mixer group and distance behaviour from the own source, while clip, loop
    // and volume come from the set.
    source->SetOutputAudioMixerGroup(own->outputAudioMixerGroup());
    source->SetSpatialBlend(own->spatialBlend());
    source->SetMinDistance(own->minDistance());
    source->SetMaxDistance(own->maxDistance());
    source->SetRolloffMode(own->rolloffMode());
    _audioSourceInstances.push_back({upper, source});

    engine::AudioClip* clip = set->AudioClip01.get();
    // A random shot picks among the clips that are set: with clips 01 and 03 present the list has
    // two entries and the index is drawn for a size of 2. With none, the clip is null and the
    // removal below waits 0 seconds.
    if (set->AudioAssetType == AssetType::RandomShot) {
        std::vector<engine::AudioClip*> present;
        for (const auto* c : {&set->AudioClip01, &set->AudioClip02, &set->AudioClip03})
            if (c->get()) present.push_back(c->get());
        clip = present.empty()
                   ? nullptr
                   : present[engine::Random::Range(0, static_cast<int>(present.size()))];
    }
    source->SetClip(clip);
    source->SetLoop(set->AudioAssetType == AssetType::Loop);
    source->SetVolume(set->Volume);
    source->Stop();
    source->Play();
    // A looping child gets no removal routine and stays until it is stopped by id.
    if (set->AudioAssetType == AssetType::OneShot || set->AudioAssetType == AssetType::RandomShot)
        StartCoroutine(RemoveWhenPlayed(source, clip ? clip->length() : 0));
    return child;
}

engine::Routine AudioSourceAsset::RemoveWhenPlayed(engine::Ref<engine::AudioSource> source,
                                                   float length) {
    // Real time: a clip plays on whatever the time scale.
    co_await engine::WaitForSecondsRealtime(length);
    // The child may have been destroyed during the wait, for example by Stop(id), which has then
    // dropped the record as well.
    if (!source) co_return;
    std::erase_if(_audioSourceInstances,
                  [&](const AudioInstance& i) { return i.AudioSource == source; });
    engine::Object::Destroy(source->sceneObject());
}

void AudioSourceAsset::Toggle(const std::string& id, bool state) {
    const AudioAsset* set = Find(id);
    if (!set) {
        Core::Util::GDebug::GDebug::LogError(fmt::format(
            "AudioAsset id [{0}] not found. SceneObject [{1}]", id, sceneObject()->name()));
        return;
    }
    // One flag serves the whole component, so a call that repeats the current state does nothing,
    // whichever known id it names.
    if (state == toggle) return;
    toggle = state;
    if (!state) {
        // Ends a start sequence still waiting for clip 01, so that the clip 02 loop cannot begin
        // after the switch to off.
        StopCoroutine(ToggleRoutine);
        if (auto* own = AudioSource.get()) own->PlayOneShot(set->AudioClip03.get(), set->Volume);
    } else {
        ToggleRoutine = StartCoroutine(ToggleOn(*set));
    }
}

// Takes the set by value because the routine reads it again after the wait, when Assets may have
// been replaced.
engine::Routine AudioSourceAsset::ToggleOn(AudioAsset set) {
    engine::AudioSource* own = AudioSource.get();
    if (!own) co_return;
    own->PlayOneShot(set.AudioClip01.get(), set.Volume);
    co_await engine::WaitForSecondsRealtime(set.AudioClip01 ? set.AudioClip01->length() : 0);
    // The own source may have been destroyed during the wait; the raw pointer is used again only
    // after this check.
    if (!AudioSource) co_return;
    own->SetClip(set.AudioClip02.get());
    own->SetLoop(true);
    own->Play();
}

void AudioSourceAsset::Stop() {
    if (auto* own = AudioSource.get()) own->Stop();
}

void AudioSourceAsset::Stop(const std::string& id) {
    StopUpper(engine::Ascii::ToUpper(id));
}

void AudioSourceAsset::StopUpper(const std::string& upperId) {
    std::erase_if(_audioSourceInstances, [&](const AudioInstance& i) {
        if (i.name != upperId) return false;
        // A record whose source is already gone has nothing to destroy but is still erased.
        if (auto* source = i.AudioSource.get()) engine::Object::Destroy(source->sceneObject());
        return true;
    });
}

void AudioSourceAsset::Stop(const std::string& id, float fadeDuration) {
    // One handle holds the fade, so a new fade ends the one in progress. For the same id it
    // continues from the volumes reached so far.
    StopCoroutine(StopFadeCoroutine);
    StopFadeCoroutine = StartCoroutine(FadeOut(engine::Ascii::ToUpper(id), fadeDuration));
}

engine::Routine AudioSourceAsset::FadeOut(std::string upperId, float duration) {
    struct Faded {
        engine::Ref<engine::AudioSource> source;
        float volume;
    };
    // Starting volumes are captured once and each step scales from them; scaling the current
    // volume instead would compound the fade. From 0.8 over 2 s, at 0.5 s elapsed k is 0.25 and
    // the volume 0.6.
    std::vector<Faded> faded;
    for (const auto& i : _audioSourceInstances)
        if (i.name == upperId && i.AudioSource)
            faded.push_back({i.AudioSource, i.AudioSource->volume()});
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::WaitForEndOfFrame{};
        elapsed += engine::Time::deltaTime();
        const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
        for (auto& f : faded)
            if (f.source) f.source->SetVolume(f.volume * (1 - k));
    }
    // With a duration of 0 or less the loop is skipped, and the children are silenced and removed
    // without a wait.
    for (auto& f : faded)
        if (f.source) f.source->SetVolume(0);
    StopUpper(upperId);
}

engine::Routine AudioSourceAsset::StopAudioOneShoot(std::string id, float duration) {
    // The caller runs this routine, so it can outlast the component; the reference is tested after
    // the wait.
    engine::Ref<AudioSourceAsset> self(this);
    co_await engine::WaitForSecondsRealtime(duration);
    if (self) self->Stop(id);
}

ENGINE_REGISTER(AudioSourceAsset::AudioAsset, void, "Quillmoth.Audio.AudioSourceAsset.AudioAsset",
                t.Field("AudioDescription", &AudioSourceAsset::AudioAsset::AudioDescription);
                t.Field("AudioAssetType", &AudioSourceAsset::AudioAsset::AudioAssetType);
                t.Field("isAudioToggle", &AudioSourceAsset::AudioAsset::isAudioToggle);
                t.Field("AudioClip01", &AudioSourceAsset::AudioAsset::AudioClip01);
                t.Field("AudioClip02", &AudioSourceAsset::AudioAsset::AudioClip02);
                t.Field("AudioClip03", &AudioSourceAsset::AudioAsset::AudioClip03);
                t.Field("Volume", &AudioSourceAsset::AudioAsset::Volume))

ENGINE_REGISTER(AudioSourceAsset, engine::GameBehaviour, "Quillmoth.Audio.AudioSourceAsset",
                t.Field("Assets", &AudioSourceAsset::Assets);
                t.Field("playOnAwake", &AudioSourceAsset::playOnAwake))

}  // namespace Quillmoth::Audio
