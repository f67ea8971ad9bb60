/*
 * Turns a configured sound into calls on the audio middleware or a playlist controller. The
 * AndForget methods and the voice lines ask MayPlayPhrase first, while the plain, Async and
 * playlist methods play without asking. The two party and provider voice lines look up the speaker
 * by name and fall back to a 2D play when there is none. Nothing about a running voice is stored
 * here, so stopping works by key, by key and transform, or by controller.
 */
#include "levels/heroes/voice/sound_config.h"

#include <fmt/format.h>

#include "app/settings/global_audio.h"
#include "engine/animation/animation_fields.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actors_provider.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Audio {

namespace {

using engine::AudioMiddleware;
using Tamblin::Levels::Characters::CharacterComponent;

// An empty name selects PlaylistController1. Callers test the result for null and then do nothing.
engine::PlaylistController* Controller(std::string_view name) {
    return engine::PlaylistController::InstanceByName(
        name.empty() ? SoundConfig::PlaylistController1 : name);
}

// Taken by value so that the result lives in the coroutine's own frame; a reference could outlive
// the caller's temporary while the wait is suspended.
engine::Routine WaitForEnd(engine::PlaySoundResult result) {
    co_await AudioMiddleware::WaitForVoice(result.voice);
}

}  // namespace

// An unmarked sound passes whatever the setting is. A marked one passes only while the voice-over
// setting is on.
bool SoundConfig::MayPlayPhrase() const {
    return !_affectedByPhrasesToggle || GlobalAudio::ShouldUseEngishVo();
}

// The play result is dropped, so a caller that has to wait for the voice needs the Async form.
void SoundConfig::PlaySoundAndForget() const {
    if (MayPlayPhrase()) PlaySound();
}

void SoundConfig::PlaySoundAtTransformAndForget(engine::Transform* transform) const {
    if (MayPlayPhrase()) PlaySoundAtTransform(transform);
}

void SoundConfig::PlaySoundFollowAndForget(engine::Transform* transform) const {
    if (MayPlayPhrase()) PlaySoundFollow(transform);
}

engine::PlaySoundResult SoundConfig::PlaySound() const {
    return AudioMiddleware::PlaySound(_soundKey);
}

engine::PlaySoundResult SoundConfig::PlaySoundAtTransform(engine::Transform* transform) const {
    return AudioMiddleware::PlaySound3DAtTransform(_soundKey, transform);
}

engine::PlaySoundResult SoundConfig::PlaySoundFollow(engine::Transform* transform) const {
    return AudioMiddleware::PlaySound3DFollowTransform(_soundKey, transform);
}

// The play happens when the routine starts, not when it is made.
engine::Routine SoundConfig::PlaySoundAsync() const {
    // Goes through PlaySound because the wait needs its result, which also means the phrase rule
    // is not applied on this path.
    co_await WaitForEnd(PlaySound());
}

// The transform is first used when the routine runs, so it has to stay alive until then.
engine::Routine SoundConfig::PlaySoundAtTransformAsync(engine::Transform* transform) const {
    co_await WaitForEnd(PlaySoundAtTransform(transform));
}

engine::Routine SoundConfig::PlaySoundFollowAsync(engine::Transform* transform) const {
    co_await WaitForEnd(PlaySoundFollow(transform));
}

void SoundConfig::StopSound() const {
    // Checked first so that no stop request is sent to the middleware during shutdown.
    if (AudioMiddleware::AppIsShuttingDown()) return;
    AudioMiddleware::StopAllOfSound(_soundKey);
}

void SoundConfig::StopFollowingSound(engine::Transform* transform) const {
    AudioMiddleware::StopSoundsFollowing(_soundKey, transform);
}

void SoundConfig::PlayPlaylist(std::string_view controllerName) const {
    if (auto* controller = Controller(controllerName)) controller->StartPlaylist(_soundKey);
}

// No key is passed on: the controller's playlist stops whichever config started it.
void SoundConfig::StopPlaylist(std::string_view controllerName) const {
    if (auto* controller = Controller(controllerName)) controller->StopPlaylist();
}

void SoundConfig::PlayVorboVO(CharacterComponent* character) const {
    // The rule is tested here although the play call tests it too, because otherwise a silenced
    // line would still move the mouth.
    if (!character || !MayPlayPhrase()) return;
    auto* actor = character->Actor();
    PlaySoundAtTransformAndForget(actor ? actor->Transform() : nullptr);
    // The mouth follows the configured duration, not the clip's length.
    if (auto* animation = character->Animation())
        animation->DoMouthMovement(_mouthMovement, _mouthMovementDuration);
}

void SoundConfig::PlayVorboVO(ICharacterPartySystem* party) const {
    if (!MayPlayPhrase()) return;
    CharacterComponent* hero = nullptr;
    // A lookup that succeeds but yields a null hero also takes the 2D path. With a hero, the other
    // overload adds the mouth movement.
    if (party && party->TryGetCharacter(_speakerActorName, hero) && hero)
        PlayVorboVO(hero);
    else
        PlaySoundAndForget();
}

void SoundConfig::PlayVO(const IActorsProvider* provider) const {
    if (!MayPlayPhrase()) return;
    if (provider)
        for (auto* actor : provider->GetActors())
            if (actor && actor->Name() == _speakerActorName) {
                // The first actor with the name speaks and the search ends, so two actors sharing
                // a name give one voice.
                PlaySoundAtTransformAndForget(actor->Transform());
                return;
            }
    // Reached with a null provider as well as with no matching actor.
    PlaySoundAndForget();
}

void SoundConfig::PlayGenderedVO(engine::Transform* transform, bool female) const {
    if (!MayPlayPhrase()) return;
    // A female request never falls back to _soundKey: with an empty female key the line is silent.
    if (female && _soundKeyFemale.empty()) return;
    AudioMiddleware::PlaySound3DAtTransform(female ? _soundKeyFemale : _soundKey, transform);
}

bool SoundConfig::IsValid(std::vector<std::string>& messages) const {
    // Cleared first so that the return value reflects this call alone; messages the caller had
    // gathered before are lost.
    messages.clear();
    if (_soundKey.empty()) messages.push_back(_soundKey + " must be non-empty!");
    // Speaker and duration matter only for targeted lines. A plain sound with a key is valid even
    // with no speaker and a duration of 0.
    if (_isTargettedVoiceOver) {
        if (_speakerActorName.empty())
            messages.push_back(_speakerActorName + " must be non-empty!");
        if (_mouthMovementDuration <= 0)
            messages.push_back(fmt::format("{0} must be greater than 0!", _mouthMovementDuration));
    }
    return messages.empty();
}

ENGINE_REGISTER(SoundConfig, Core::Config::ConfigBase, "Tamblin.Audio.SoundConfig",
                t.Field("SoundKey", &SoundConfig::_soundKey);
                t.Field("SoundKeyFemale", &SoundConfig::_soundKeyFemale);
                t.Field("IsTargettedVoiceOver", &SoundConfig::_isTargettedVoiceOver);
                t.Field("AffectedByPhrasesToggle", &SoundConfig::_affectedByPhrasesToggle);
                t.Field("SpeakerActorName", &SoundConfig::_speakerActorName);
                t.Field("MouthMovement", &SoundConfig::_mouthMovement);
                t.Field("MouthMovementDuration", &SoundConfig::_mouthMovementDuration))

}  // namespace Tamblin::Audio
