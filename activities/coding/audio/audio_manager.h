/*
 * Declares the component that the coding game calls at its sound moments, along with the per-hero
 * records it searches. The handlers are thin: each names a key or a voice line and leaves the
 * empty and missing cases to the shared play methods. Keys and lists come from registered fields,
 * and the two lists with setters can also be filled from code.
 */
#pragma once
// The coding game's sounds and voices: game moments to sound keys, hero voice lines by hero.
// Lookups by hero take the first entry of the hero; a hero without an entry is skipped.
#include <string>
#include <vector>

#include "activities/coding/flow/selected_info.h"
#include "engine/scene/component.h"
#include "levels/minigames/mini_game_audio.h"

namespace engine {
class Transform;
}

namespace Game::Levels::Activities::VorboCoding::Audio {

// The voice lines of one hero, each a sound key that may stay empty. An entry whose character is
// not set counts as Bunjo's.
struct CharacterVO {
    ENGINE_STRUCT(CharacterVO)
public:
    CharacterType character = CharacterType::Bunjo;
    std::string wasSelected, wave, sad, itemNotice, itemPicked, inactionHint, bumpObstacle;
};

// Holds the name of a middleware event, not a sound key, which is why it is fired and not played.
struct CharacterEvent {
    ENGINE_STRUCT(CharacterEvent)
public:
    CharacterType character = CharacterType::Bunjo;
    std::string footStepsMute;
};

class AudioManager : public engine::GameBehaviour, public MiniGames::IMiniGameAudio {
    ENGINE_OBJECT(AudioManager, engine::GameBehaviour)
public:
    void PlaySound(const std::string& key);
    void PlayAtTransform(const std::string& key, engine::Transform* transform);

    void OnArrowPress() { PlaySound(arrowPress); }
    void OnArrowRelease() { PlaySound(arrowRelease); }
    void OnModeTransition() { PlaySound(modeTransition); }
    void OnResetStarted() { PlaySound(resetStarted); }
    void OnResetFinished() { PlaySound(resetFinished); }
    void OnBump() { PlaySound(bump); }
    void OnPickUp();
    void OnChallengeCompleted() { PlaySound(challengeCompleted); }
    void OnConfettiPop() override { PlaySound(confetti); }
    void OnShowTransitionScreen() { PlaySound(showTransitionScreen); }
    void OnShowSelectionScreen() { PlaySound(showSelectionScreen); }
    void OnHideSelectionScreen() { PlaySound(hideSelectionScreen); }
    void OnLevelCompleted() override;
    void MuteOnLevelCompleted() override;

    // These handlers differ only in the member they point at; a new voice line needs its field,
    // its registration and a handler like these.
    void OnCharacterSelected(CharacterType hero) { PlayVO(hero, &CharacterVO::wasSelected); }
    void OnCharacterWave(CharacterType hero) { PlayVO(hero, &CharacterVO::wave); }
    void OnCharacterSad(CharacterType hero) { PlayVO(hero, &CharacterVO::sad); }
    void OnInactionHint(CharacterType hero) { PlayVO(hero, &CharacterVO::inactionHint); }
    void OnCharacterItemNotice(CharacterType hero) { PlayVO(hero, &CharacterVO::itemNotice); }
    void OnCharacterItemPicked(CharacterType hero) { PlayVO(hero, &CharacterVO::itemPicked); }
    void OnCharacterBumpedTheObstacle(CharacterType hero) {
        PlayVO(hero, &CharacterVO::bumpObstacle);
    }
    void OnFootStepsMute(CharacterType hero);
    // The first entry of the hero, or none.
    const CharacterVO* GetVO(CharacterType hero) const;

    // The interface knows heroes as plain ints. The cast checks nothing, but a number that matches
    // no entry just finds no voice line and stays silent.
    void OnCharacterWave(int hero) override { OnCharacterWave(static_cast<CharacterType>(hero)); }
    void OnCharacterSelected(int hero) override {
        OnCharacterSelected(static_cast<CharacterType>(hero));
    }

    // Replaces the whole list, so pointers got earlier from GetVO must not be used afterwards.
    void SetVOs(std::vector<CharacterVO> list) { VOs = std::move(list); }
    // MuteOnLevelCompleted reads the list as it is then; keys replaced while their sounds play are
    // no longer stopped by it.
    void SetLevelCompletedKeys(std::vector<std::string> keys) { levelCompleted = std::move(keys); }

private:
    void PlayVO(CharacterType hero, std::string CharacterVO::*line);

    std::string confetti;
    std::vector<CharacterVO> VOs;
    // Passed along with the footstep event as its source object.
    engine::Ref<engine::Transform> eventParent;
    std::vector<CharacterEvent> events;
    std::string arrowPress, arrowRelease, modeTransition, resetStarted, resetFinished, bump,
        itemReward, characterPickUp, challengeCompleted, showTransitionScreen, showSelectionScreen,
        hideSelectionScreen;
    // A list, because several sounds can mark the end of a level; they are started in list order
    // within one call.
    std::vector<std::string> levelCompleted;
};

}  // namespace Game::Levels::Activities::VorboCoding::Audio
