#pragma once
// The game's state for the whole run, kept across scene loads and never saved: the chosen ball,
// the mode of play and what is showing (GameInfoHolder), and the turn phase with its change
// event (GameModeProvider). Every part changes the phase through UpdateMode only, which raises
// the event also when the phase stays the same, so listeners see each step in order.
#include "activities/gravity_cubes/game_types.h"
#include "core/services/singleton.h"
#include "engine/events/event.h"

namespace Tamblin::Activities::GravityCubes {

class GameInfoHolder : public Quillmoth::Core::Singleton<GameInfoHolder> {
    ENGINE_OBJECT(GameInfoHolder, Quillmoth::Core::Singleton<GameInfoHolder>)
public:
    Bounciness SelectedBallBounciness() const { return selectedBallBounciness_; }
    bool is360Game() const { return is360Game_; }
    ThrowDistance ObjectStrength() const { return objectStrength_; }
    bool isPlaying() const { return isPlaying_; }
    bool isIntroPlaying() const { return isIntroPlaying_; }
    bool isCelebrationPlaying() const { return isCelebrationPlaying_; }

    void SetSelectedBallBounciness(Bounciness value) { selectedBallBounciness_ = value; }
    void SetIs360Game(bool value) { is360Game_ = value; }
    void SetObjectStrength(ThrowDistance value) { objectStrength_ = value; }
    void SetIsPlaying(bool value) { isPlaying_ = value; }
    void SetIsIntroPlaying(bool value) { isIntroPlaying_ = value; }
    void SetIsCelebrationPlaying(bool value) { isCelebrationPlaying_ = value; }

private:
    Bounciness selectedBallBounciness_ = Bounciness::Regular;
    bool is360Game_ = true;
    ThrowDistance objectStrength_ = ThrowDistance::Short;
    bool isPlaying_ = false;
    bool isIntroPlaying_ = false;
    bool isCelebrationPlaying_ = false;
};

class GameModeProvider : public Quillmoth::Core::Singleton<GameModeProvider> {
    ENGINE_OBJECT(GameModeProvider, Quillmoth::Core::Singleton<GameModeProvider>)
public:
    engine::Event<GameMode> OnModeUpdated;

    GameMode CurrentMode() const { return currentMode_; }
    // Stores first, then raises, also for the mode already current.
    void UpdateMode(GameMode mode) {
        currentMode_ = mode;
        OnModeUpdated.Invoke(mode);
    }

private:
    GameMode currentMode_ = GameMode::Prepared;
};

}  // namespace Tamblin::Activities::GravityCubes

namespace Tamblin::Activities::GravityCubes {
// The id every tween of the game carries, so that stopping the game kills its own tweens only.
inline constexpr const char* kGameTweenId = "GravityCubes";
}  // namespace Tamblin::Activities::GravityCubes
