/*
 * Turns game moments into calls on the audio middleware. Plain moments pass a key to PlaySound,
 * while hero moments first find the hero's entry in VOs and then play one line of it. Footsteps
 * are silenced by a custom event looked up in a separate list, so a hero can have voice lines and
 * no footstep event, or the reverse. An empty key or event name means silence at that moment and
 * is dropped before the middleware is reached.
 */
#include "activities/coding/audio/audio_manager.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Game::Levels::Activities::VorboCoding::Audio {

void AudioManager::PlaySound(const std::string& key) {
    if (key.empty()) return;
    engine::AudioMiddleware::PlaySound(key);
}

// Without a transform nothing is played at all; there is no fallback to the unplaced PlaySound.
void AudioManager::PlayAtTransform(const std::string& key, engine::Transform* transform) {
    if (key.empty() || !transform) return;
    engine::AudioMiddleware::PlaySound3DAtTransform(key, transform);
}

// Both sounds are started in the same call, neither waiting for the other, and either key may be
// empty without affecting the other.
void AudioManager::OnPickUp() {
    PlaySound(characterPickUp);
    PlaySound(itemReward);
}

void AudioManager::OnLevelCompleted() {
    for (const auto& key : levelCompleted) PlaySound(key);
}

// Walks the list that OnLevelCompleted plays. The empty check is repeated here because the stop
// call does not go through PlaySound.
void AudioManager::MuteOnLevelCompleted() {
    for (const auto& key : levelCompleted)
        if (!key.empty()) engine::AudioMiddleware::StopAllOfSound(key);
}

// The pointer leads into VOs itself, so it is valid only until that list is changed or replaced.
const CharacterVO* AudioManager::GetVO(CharacterType hero) const {
    for (const auto& vo : VOs)
        if (vo.character == hero) return &vo;
    return nullptr;
}

// The member pointer picks the line: OnCharacterSad passes &CharacterVO::sad, and vo->*line then
// reads that hero's `sad` key.
void AudioManager::PlayVO(CharacterType hero, std::string CharacterVO::*line) {
    if (const CharacterVO* vo = GetVO(hero)) PlaySound(vo->*line);
}

void AudioManager::OnFootStepsMute(CharacterType hero) {
    for (const auto& e : events) {
        if (e.character != hero) continue;
        if (!e.footStepsMute.empty())
            engine::AudioMiddleware::FireCustomEvent(e.footStepsMute, eventParent.get());
        // The first entry of the hero ends the search even if its event name is empty, so a later
        // duplicate is not tried.
        return;
    }
}

}  // namespace Game::Levels::Activities::VorboCoding::Audio

using Game::Levels::Activities::VorboCoding::Audio::AudioManager;
using Game::Levels::Activities::VorboCoding::Audio::CharacterEvent;
using Game::Levels::Activities::VorboCoding::Audio::CharacterVO;

ENGINE_REGISTER(CharacterVO, void, "Game.Levels.Activities.VorboCoding.Audio.CharacterVO",
                t.Field("character", &CharacterVO::character);
                t.Field("wasSelected", &CharacterVO::wasSelected);
                t.Field("wave", &CharacterVO::wave); t.Field("sad", &CharacterVO::sad);
                t.Field("itemNotice", &CharacterVO::itemNotice);
                t.Field("itemPicked", &CharacterVO::itemPicked);
                t.Field("inactionHint", &CharacterVO::inactionHint);
                t.Field("bumpObstacle", &CharacterVO::bumpObstacle))
ENGINE_REGISTER(CharacterEvent, void, "Game.Levels.Activities.VorboCoding.Audio.CharacterEvent",
                t.Field("character", &CharacterEvent::character);
                t.Field("footStepsMute", &CharacterEvent::footStepsMute))
ENGINE_REGISTER(AudioManager, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Audio.AudioManager",
                t.Interface<Game::Levels::MiniGames::IMiniGameAudio>();
                t.Field("confetti", &AudioManager::confetti); t.Field("VOs", &AudioManager::VOs);
                t.Field("eventParent", &AudioManager::eventParent);
                t.Field("events", &AudioManager::events);
                t.Field("arrowPress", &AudioManager::arrowPress);
                t.Field("arrowRelease", &AudioManager::arrowRelease);
                t.Field("modeTransition", &AudioManager::modeTransition);
                t.Field("resetStarted", &AudioManager::resetStarted);
                t.Field("resetFinished", &AudioManager::resetFinished);
                t.Field("bump", &AudioManager::bump);
                t.Field("itemReward", &AudioManager::itemReward);
                t.Field("characterPickUp", &AudioManager::characterPickUp);
                t.Field("challengeCompleted", &AudioManager::challengeCompleted);
                t.Field("showTransitionScreen", &AudioManager::showTransitionScreen);
                t.Field("showSelectionScreen", &AudioManager::showSelectionScreen);
                t.Field("hideSelectionScreen", &AudioManager::hideSelectionScreen);
                t.Field("levelCompleted", &AudioManager::levelCompleted))
