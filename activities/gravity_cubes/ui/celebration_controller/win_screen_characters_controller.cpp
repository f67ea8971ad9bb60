/*
 * Fits the kit's celebration classes to this game by giving the particles controller an audio
 * object that passes on the confetti pop and ignores the other calls.
 */
#include "activities/gravity_cubes/ui/celebration_controller/win_screen_characters_controller.h"

#include <memory>

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "engine/content/field_codec.h"
#include "levels/minigames/mini_game_audio.h"

namespace Tamblin::Activities::GravityCubes::UI::CelebrationController {

namespace {
// The kit's confetti sound through the scene's manager; the rest the game does not play.
class ConfettiSound : public Game::Levels::MiniGames::IMiniGameAudio {
public:
    // The manager is looked up at each pop and not stored, so the object keeps no pointer to it;
    // without a manager the pop is silent.
    void OnConfettiPop() override {
        if (auto* audio = Audio::AudioManager::Instance()) audio->OnConfettiStart();
    }
    void OnLevelCompleted() override {}
    void MuteOnLevelCompleted() override {}
    void OnCharacterWave(int) override {}
    void OnCharacterSelected(int) override {}
};
}  // namespace

// Set in the constructor, so both settings are in place before any other call on the object.
CelebrationParticlesController::CelebrationParticlesController() {
    SetCopyTemplate(false);
    SetAudio(std::make_shared<ConfettiSound>());
}

}  // namespace Tamblin::Activities::GravityCubes::UI::CelebrationController

// The characters controller is only registered here, with the kit's class as its base.
ENGINE_REGISTER(
    Tamblin::Activities::GravityCubes::UI::CelebrationController::WinScreenCharactersController,
    Game::Levels::MiniGames::WinScreenCharactersController,
    "Tamblin.Activities.GravityCubes.UI.CelebrationController.WinScreenCharactersController")
ENGINE_REGISTER(
    Tamblin::Activities::GravityCubes::UI::CelebrationController::CelebrationParticlesController,
    Game::Levels::MiniGames::CelebrationParticlesController,
    "Tamblin.Activities.GravityCubes.UI.CelebrationController.CelebrationParticlesController")
