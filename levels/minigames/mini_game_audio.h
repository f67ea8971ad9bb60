#pragma once
// The sounds the kit's parts play, through the game's own audio manager, which implements this.
// Heroes are the game's hero kind as a number.
namespace Game::Levels::MiniGames {

class IMiniGameAudio {
public:
    virtual ~IMiniGameAudio() = default;
    virtual void OnConfettiPop() = 0;
    // Every level-completed sound at once; stopping them stops earlier showings' too.
    virtual void OnLevelCompleted() = 0;
    virtual void MuteOnLevelCompleted() = 0;
    virtual void OnCharacterWave(int hero) = 0;
    virtual void OnCharacterSelected(int hero) = 0;
};

}  // namespace Game::Levels::MiniGames
