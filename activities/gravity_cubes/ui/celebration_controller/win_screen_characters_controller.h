#pragma once
// The game's winner hero and confetti on the kit's: one hero (a tap counts on an object named
// with "bunjo"), no level sounds, voices or scaled models; the confetti is the scene's own
// particle system, sounded through the game's audio manager.
#include "levels/minigames/celebration_particles_controller.h"
#include "levels/minigames/screen_characters_controller.h"

namespace Tamblin::Activities::GravityCubes::UI::CelebrationController {

class WinScreenCharactersController
    : public Game::Levels::MiniGames::WinScreenCharactersController {
    ENGINE_OBJECT(WinScreenCharactersController,
                  Game::Levels::MiniGames::WinScreenCharactersController)
public:
    WinScreenCharactersController() { SetOneHero("bunjo"); }

    void TriggerWave() { Super::TriggerWave(0); }
};

class CelebrationParticlesController
    : public Game::Levels::MiniGames::CelebrationParticlesController {
    ENGINE_OBJECT(CelebrationParticlesController,
                  Game::Levels::MiniGames::CelebrationParticlesController)
public:
    CelebrationParticlesController();
};

}  // namespace Tamblin::Activities::GravityCubes::UI::CelebrationController
