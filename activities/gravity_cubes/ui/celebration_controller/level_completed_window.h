#pragma once
// The game's celebration window on the kit's: shown by its object becoming active, it holds the
// next button back for its delay, sounds the celebration and marks it playing (drags and floor
// taps wait meanwhile); Next reports by event, ends the celebration and hides the window.
#include "engine/routines/routine.h"
#include "levels/minigames/level_completed_window.h"

namespace Tamblin::Activities::GravityCubes::UI::CelebrationController {

class LevelCompletedWindow : public Game::Levels::MiniGames::LevelCompletedWindow {
    ENGINE_OBJECT(LevelCompletedWindow, Game::Levels::MiniGames::LevelCompletedWindow)
public:
    static constexpr float kNextButtonDelay = 2.5f;

    LevelCompletedWindow() { SetNextReport(Game::Levels::MiniGames::NextReport::Event); }

    void OnEnable() override;

protected:
    void OnNextReported() override;

private:
    engine::Routine ShowNextButtonLater();

    engine::Coroutine nextButtonDelay_;
};

}  // namespace Tamblin::Activities::GravityCubes::UI::CelebrationController
