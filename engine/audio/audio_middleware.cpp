/*
 * Models sound playback as bookkeeping: voices are entries in a list that start, age, fade and
 * end. Play turns a request into a voice or a refusal, records it either way and logs it;
 * AudioState::Advance, hooked into the Input phase of a world's frame, moves the voices on and
 * erases the finished ones. The stop and fade calls work on the same list, so a voice counts as
 * playing exactly as long as it is in there. The state they share is the AudioState that
 * CurrentAudio returns, and its sound groups load on first need.
 */
#include "engine/audio/audio_middleware.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_state.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/core/excerpt.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace detail {

namespace {
// Before the main-thread loop, so tasks waiting on a voice see its end in the same frame.
constexpr int kHookOrder = -1000;
}  // namespace

// Registers no hook: a state made without a world is not advanced by any frame.
AudioState::AudioState() = default;

AudioState::AudioState(World& world) {
    // The callback captures this, so the state must stay at the same address while the hook is
    // registered. Unscaled time keeps sounds running at their own speed when game time is slowed
    // or stopped.
    hook = world.AddPhaseHook(
        FramePhase::Input, [this, &world] { Advance(world.clock().unscaledDeltaTime); },
        kHookOrder);
}

AudioState& CurrentAudio() {
    return World::CurrentSystemOrProcessDefault<AudioState>();
}

std::string AudioQuoted(std::string_view text) {
    return fmt::format("\"{}\"", Excerpt(text, 128));
}

void AudioLog(std::string_view message) {
    Debug::Log(fmt::format("{}{}", AudioMiddleware::kLogPrefix, message));
}

void AudioWarning(std::string_view message) {
    Debug::LogWarning(fmt::format("{}{}", AudioMiddleware::kLogPrefix, message));
}

const SoundGroups& AudioState::Groups() {
    if (!groups) {
        groups.emplace();  // a missing or broken resource is not read again
        // Install replaces the empty table only when parsing succeeds, so after a broken resource
        // lookups find no key.
        if (auto* asset = Resources::Load<TextAsset>(kSoundGroupsResource)) Install(asset->text());
    }
    return *groups;
}

bool AudioState::Install(std::string_view json) {
    try {
        // When ParseSoundGroups throws, the assignment does not happen, so malformed input leaves
        // the groups in force as they were.
        groups = ParseSoundGroups(json);
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("{}Malformed sound groups: {}", AudioMiddleware::kLogPrefix, e.what()));
        return false;
    }
    return true;
}

void AudioState::Advance(float seconds) {
    for (PlaylistController& c : controllers) c.Advance(seconds);
    for (AudioVoice& v : voices) {
        // Without a live followed transform the voice stays at its last position.
        if (v.followed) v.position = v.followed->position();
        double sounding = seconds;
        // Only the part of the step left after the delay counts as sounding. With delay 0.05, a
        // step of 0.2 and pitch 2, 0.05 is waited, 0.15 sounds and elapsed grows by 0.3.
        if (v.delay > 0) {
            const float waited = std::min(v.delay, seconds);
            v.delay -= waited;
            sounding -= waited;
        }
        v.elapsed += sounding * v.pitch;
        if (v.fade) {
            // A fade uses the whole step, delay included, and falls in a straight line: 0.5 s into
            // a 2 s fade from 0.8, left is 0.75 and the volume 0.6.
            v.fade->elapsed += seconds;
            const double left = 1.0 - v.fade->elapsed / v.fade->seconds;
            v.volume = static_cast<float>(std::max(0.0, left)) * v.fade->fromVolume;
        }
    }
    // Float deltas add up to a hair under a clip's length; that still ends it.
    constexpr double kSlack = 1e-6;
    // Runs after the loop above, since erasing there would invalidate it. The fade is tested
    // first, so a voice that finishes both ways in one step is logged as faded out.
    std::erase_if(voices, [](const AudioVoice& v) {
        if (v.fade && v.fade->elapsed + kSlack >= v.fade->seconds) {
            AudioLog(fmt::format("Faded out {} (voice {})", AudioQuoted(v.key), v.id));
            return true;
        }
        // A looping voice does not end by length; it goes by a fade or a stop call.
        if (!v.loop && v.elapsed + kSlack >= v.length) {
            AudioLog(fmt::format("Ended {} (voice {})", AudioQuoted(v.key), v.id));
            return true;
        }
        return false;
    });
}

}  // namespace detail

namespace {

using detail::AudioLog;
using detail::AudioQuoted;
using detail::AudioState;
using detail::AudioWarning;
using detail::CurrentAudio;

std::string NameOf(const Transform* transform) {
    if (!transform) return {};
    return transform->sceneObject() ? transform->sceneObject()->name() : transform->name();
}

std::string Describe(const AudioPlayRecord& r) {
    switch (r.mode) {
        case AudioPlayMode::TwoD:
            return "2D";
        case AudioPlayMode::AtPoint:
            return r.transformName.empty()
                       ? "3D at " + r.position.ToString()
                       : fmt::format("3D at {} {}", AudioQuoted(r.transformName),
                                     r.position.ToString());
        case AudioPlayMode::Following:
            return "3D following " + AudioQuoted(r.transformName);
    }
    return {};
}

std::string DescribeOptions(const PlaySoundOptions& o) {
    std::string out;
    if (o.delay != 0) out += fmt::format(" after {}s", o.delay);
    if (o.pitch != 1) out += fmt::format(" at pitch {}", o.pitch);
    return out;
}

PlaySoundResult Play(std::string_view key, AudioPlayMode mode, const Vector3& point,
                     Transform* transform, bool needsTransform,
                     const PlaySoundOptions& options = {}) {
    AudioState& s = CurrentAudio();
    World* world = World::TryCurrent();
    // A destroyed transform is treated like null from here on.
    Transform* at = IsAlive(transform) ? transform : nullptr;
    // Built before any check, so refused requests reach plays() with their reason too. A live
    // transform overrides point.
    AudioPlayRecord record{std::string(key),
                           mode,
                           at ? at->position() : point,
                           NameOf(at),
                           world ? world->clock().frameCount : 0,
                           {},
                           options};
    PlaySoundResult& result = record.result;
    const auto& groups = s.Groups();
    auto group = groups.find(key);
    // The order of the checks decides the one reason given: shutting down wins over an unknown
    // key, and that over a missing transform.
    if (s.shuttingDown) {
        result.refusal = PlayRefusal::ShuttingDown;
        AudioLog(fmt::format("PlaySound {} {}: not played, shutting down", AudioQuoted(key),
                             Describe(record)));
    } else if (group == groups.end()) {
        result.refusal = PlayRefusal::UnknownKey;
        AudioWarning(fmt::format("PlaySound {} {}: not played, no sound group of that key",
                                 AudioQuoted(key), Describe(record)));
    } else if (needsTransform && !at) {
        result.refusal = PlayRefusal::NoTransform;
        AudioWarning(fmt::format("PlaySound {} {}: not played, no transform", AudioQuoted(key),
                                 Describe(record)));
    } else {
        const SoundGroup& g = group->second;
        const int count = static_cast<int>(g.variations.size());
        // A single variation draws no random number, so such groups do not shift the sequence the
        // others get.
        const int index = count > 1 ? s.random.Next(count) : 0;
        const SoundVariation& variation = g.variations[static_cast<std::size_t>(index)];
        AudioVoice voice;
        voice.id = s.nextVoice++;
        voice.key = g.key;
        voice.variation = variation.name;
        voice.variationIndex = index;
        voice.mode = mode;
        // A 3D call on a group that is not 3D still plays, but as a voice that is not positional.
        voice.positional = g.is3D && mode != AudioPlayMode::TwoD;
        voice.position = record.position;
        // followed is set only for Following voices, whose position Advance updates; origin
        // remembers the transform for both kinds, which StopSoundsAtTransform relies on.
        if (mode == AudioPlayMode::Following) voice.followed = at;
        voice.origin = at;
        // The record keeps the options as passed while the voice gets usable ones: delay -2
        // becomes 0 and pitch 0 becomes 1, since at pitch zero elapsed would not grow.
        voice.delay = std::max(0.0f, options.delay);
        voice.pitch = options.pitch > 0 ? options.pitch : 1.0f;
        voice.length = variation.length;
        voice.loop = g.loop;
        voice.startFrame = record.frame;
        result = {true, PlayRefusal::None, variation.name, index, voice.id};
        s.voices.push_back(std::move(voice));
        AudioLog(fmt::format("PlaySound {} {}{}: played {} (voice {})", AudioQuoted(key),
                             Describe(record), DescribeOptions(options),
                             AudioQuoted(variation.name), result.voice));
    }
    // result refers into record, so it is copied before the record is moved away.
    PlaySoundResult out = result;
    s.plays.push_back(std::move(record));
    return out;
}

// Warns, and is false, for a key the content lacks.
bool KnownKey(std::string_view call, std::string_view key) {
    if (CurrentAudio().Groups().contains(key)) return true;
    AudioWarning(fmt::format("{} {}: no sound group of that key", call, AudioQuoted(key)));
    return false;
}

void StartFade(AudioVoice& v, float seconds) {
    // Starts from the current volume, so a new fade during an old one continues without a jump:
    // halfway through a fade from 1, the next begins at 0.5.
    v.fade = AudioVoice::Fade{seconds, 0, v.volume};
}

}  // namespace

const std::string& AudioMiddleware::VoiceLanguage() {
    return CurrentAudio().language;
}

void AudioMiddleware::SetVoiceLanguage(std::string_view language) {
    auto& s = CurrentAudio();
    s.language = language;
    s.languageChanges.emplace_back(language);
    AudioLog(fmt::format("SetVoiceLanguage {}", AudioQuoted(language)));
}

const std::vector<std::string>& AudioMiddleware::voiceLanguageChanges() {
    return CurrentAudio().languageChanges;
}

bool AudioMiddleware::LoadSoundGroups(std::string_view json) {
    if (!CurrentAudio().Install(json)) return false;
    AudioLog(fmt::format("LoadSoundGroups: {} groups", CurrentAudio().groups->size()));
    return true;
}

bool AudioMiddleware::HasSoundGroup(std::string_view key) {
    return CurrentAudio().Groups().contains(key);
}

PlaySoundResult AudioMiddleware::PlaySound(std::string_view key) {
    return Play(key, AudioPlayMode::TwoD, Vector3(), nullptr, false);
}

PlaySoundResult AudioMiddleware::PlaySound3DAtPoint(std::string_view key, const Vector3& position) {
    return Play(key, AudioPlayMode::AtPoint, position, nullptr, false);
}

PlaySoundResult AudioMiddleware::PlaySound3DAtTransform(std::string_view key,
                                                        Transform* transform) {
    // The zero point shows only in the record of a refused play; a live transform supplies the
    // real position, read once at the start.
    return Play(key, AudioPlayMode::AtPoint, Vector3(), transform, true);
}

PlaySoundResult AudioMiddleware::PlaySound3DFollowTransform(std::string_view key,
                                                            Transform* transform) {
    return Play(key, AudioPlayMode::Following, Vector3(), transform, true);
}

PlaySoundResult AudioMiddleware::PlaySound3DAtPoint(std::string_view key, const Vector3& position,
                                                    const PlaySoundOptions& options) {
    return Play(key, AudioPlayMode::AtPoint, position, nullptr, false, options);
}

PlaySoundResult AudioMiddleware::PlaySound3DAtTransform(std::string_view key, Transform* transform,
                                                        const PlaySoundOptions& options) {
    return Play(key, AudioPlayMode::AtPoint, Vector3(), transform, true, options);
}

bool AudioMiddleware::IsSoundGroupPlaying(std::string_view key) {
    const auto& voices = CurrentAudio().voices;
    // Also true for voices still waiting out their delay or fading.
    return std::any_of(voices.begin(), voices.end(),
                       [&](const AudioVoice& v) { return v.key == key; });
}

bool AudioMiddleware::IsVoicePlaying(AudioVoiceId voice) {
    return FindVoice(voice) != nullptr;
}

const AudioVoice* AudioMiddleware::FindVoice(AudioVoiceId voice) {
    const auto& voices = CurrentAudio().voices;
    auto it = std::find_if(voices.begin(), voices.end(),
                           [&](const AudioVoice& v) { return v.id == voice; });
    // Points into the voice list, so it holds only until a voice is added or erased; keep the id,
    // not the pointer.
    return it == voices.end() ? nullptr : &*it;
}

std::vector<AudioVoice> AudioMiddleware::VoicesOf(std::string_view key) {
    // Filled with copies, so the caller's list survives later plays and stops, unlike the
    // reference from PlayingVoices.
    std::vector<AudioVoice> out;
    for (const AudioVoice& v : CurrentAudio().voices)
        if (v.key == key) out.push_back(v);
    return out;
}

const std::vector<AudioVoice>& AudioMiddleware::PlayingVoices() {
    return CurrentAudio().voices;
}

const std::vector<AudioPlayRecord>& AudioMiddleware::plays() {
    return CurrentAudio().plays;
}

WaitWhile AudioMiddleware::WaitForVoice(AudioVoiceId voice) {
    // Captures the id and looks it up at each check, so an id that is not in the list does not
    // keep the wait going.
    return WaitWhile([voice] { return IsVoicePlaying(voice); });
}

int AudioMiddleware::StopAllOfSound(std::string_view key) {
    // Zero means an unknown key or no voice playing; only the first case warns.
    if (!KnownKey("StopAllOfSound", key)) return 0;
    const auto stopped = static_cast<int>(
        std::erase_if(CurrentAudio().voices, [&](const AudioVoice& v) { return v.key == key; }));
    AudioLog(fmt::format("StopAllOfSound {}: {} stopped", AudioQuoted(key), stopped));
    return stopped;
}

// The key's voices whose transform (`of`) is `transform`, stopped and logged as `call`.
int StopVoicesOfTransform(std::string_view call, std::string_view key, Transform* transform,
                          Ref<Transform> AudioVoice::*of) {
    if (!KnownKey(call, key)) return 0;
    const Transform* target = IsAlive(transform) ? transform : nullptr;
    // The null check matters: 2D voices hold no transform, so a null target would otherwise match
    // and stop them.
    const auto stopped =
        target ? static_cast<int>(std::erase_if(
                     CurrentAudio().voices,
                     [&](const AudioVoice& v) { return v.key == key && (v.*of).get() == target; }))
               : 0;
    AudioLog(fmt::format("{} {} {}: {} stopped", call, AudioQuoted(key),
                         AudioQuoted(NameOf(target)), stopped));
    return stopped;
}

int AudioMiddleware::StopSoundsFollowing(std::string_view key, Transform* transform) {
    // Looks at followed only, so voices merely placed at the transform keep playing.
    return StopVoicesOfTransform("StopSoundsFollowing", key, transform, &AudioVoice::followed);
}

int AudioMiddleware::StopSoundsAtTransform(std::string_view key, Transform* transform) {
    // origin is also set for following voices, so these stop too.
    return StopVoicesOfTransform("StopSoundsAtTransform", key, transform, &AudioVoice::origin);
}

int AudioMiddleware::StopSoundsAtPoint(std::string_view key, const Vector3& position) {
    if (!KnownKey("StopSoundsAtPoint", key)) return 0;
    const auto stopped =
        static_cast<int>(std::erase_if(CurrentAudio().voices, [&](const AudioVoice& v) {
            // Voices started at a transform share the AtPoint mode and match by their start
            // position; following voices do not.
            return v.key == key && v.mode == AudioPlayMode::AtPoint && v.position == position;
        }));
    AudioLog(fmt::format("StopSoundsAtPoint {} {}: {} stopped", AudioQuoted(key),
                         position.ToString(), stopped));
    return stopped;
}

int AudioMiddleware::FadeOutAllOfSound(std::string_view key, float seconds) {
    if (!KnownKey("FadeOutAllOfSound", key)) return 0;
    auto& voices = CurrentAudio().voices;
    int reached = 0;
    // Written as a negation so that NaN, like zero and negative values, stops at once and does not
    // reach the fade division.
    if (!(seconds > 0)) {
        reached = static_cast<int>(
            std::erase_if(voices, [&](const AudioVoice& v) { return v.key == key; }));
    } else {
        for (AudioVoice& v : voices)
            if (v.key == key) {
                StartFade(v, seconds);
                ++reached;
            }
    }
    AudioLog(fmt::format("FadeOutAllOfSound {} over {} s: {} {}", AudioQuoted(key), seconds,
                         reached, seconds > 0 ? "fading" : "stopped"));
    return reached;
}

bool AudioMiddleware::FadeOutVoice(AudioVoiceId voice, float seconds) {
    auto& voices = CurrentAudio().voices;
    auto it = std::find_if(voices.begin(), voices.end(),
                           [&](const AudioVoice& v) { return v.id == voice; });
    const bool found = it != voices.end();
    if (found) {
        if (!(seconds > 0))
            voices.erase(it);
        else
            StartFade(*it, seconds);
    }
    AudioLog(fmt::format("FadeOutVoice {} over {} s: {}", voice, seconds,
                         !found        ? "not playing"
                         : seconds > 0 ? "fading"
                                       : "stopped"));
    return found;
}

void AudioMiddleware::FireCustomEvent(std::string_view name, Transform* transform) {
    auto& s = CurrentAudio();
    const Transform* at = IsAlive(transform) ? transform : nullptr;
    World* world = World::TryCurrent();
    // Records and logs only; no voice is started. Without a live transform the position is zero
    // and the name empty.
    s.customEvents.push_back({std::string(name), NameOf(at), at ? at->position() : Vector3(),
                              world ? world->clock().frameCount : 0});
    AudioLog(
        at ? fmt::format("FireCustomEvent {} at {}", AudioQuoted(name), AudioQuoted(NameOf(at)))
           : fmt::format("FireCustomEvent {}", AudioQuoted(name)));
}

const std::vector<AudioCustomEventRecord>& AudioMiddleware::customEvents() {
    return CurrentAudio().customEvents;
}

bool AudioMiddleware::AppIsShuttingDown() {
    return CurrentAudio().shuttingDown;
}

void AudioMiddleware::SetAppIsShuttingDown(bool value) {
    // Affects new Play calls alone; voices already in the list go on.
    CurrentAudio().shuttingDown = value;
    AudioLog(fmt::format("SetAppIsShuttingDown {}", value));
}

void AudioMiddleware::Reset() {
    CurrentAudio() = AudioState();
}

}  // namespace engine
