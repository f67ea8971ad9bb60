#pragma once
// The game's celebration window on the kit's: it reports Next by its event, which the activity
// hears to bring the next challenge.
#include "levels/minigames/level_completed_window.h"

namespace Tamblin::Activities::GravityCubes::UI::CelebrationController {

class LevelCompletedWindow : public Game::Levels::MiniGames::LevelCompletedWindow {
    ENGINE_OBJECT(LevelCompletedWindow, Game::Levels::MiniGames::LevelCompletedWindow)
public:
    LevelCompletedWindow() { SetNextReport(Game::Levels::MiniGames::NextReport::Event); }
};

}  // namespace Tamblin::Activities::GravityCubes::UI::CelebrationController
