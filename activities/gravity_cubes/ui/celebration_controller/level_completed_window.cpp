/*
 * Holds the game in its celebration from the moment the window is enabled until Next is reported.
 * OnEnable sets the celebration flag and starts the sound and the button's delay; OnNextReported
 * clears the flag and stops the sound, so the two must stay paired.
 */
#include "activities/gravity_cubes/ui/celebration_controller/level_completed_window.h"

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::GravityCubes::UI::CelebrationController {

void LevelCompletedWindow::OnEnable() {
    Super::OnEnable();
    if (NextButton()) NextButton()->sceneObject()->SetActive(false);
    if (auto* audio = Audio::AudioManager::Instance()) audio->StartCelebrationSound();
    // A window enabled again during the wait drops the earlier one; otherwise the button would
    // appear less than 2.5 seconds after the latest opening.
    if (nextButtonDelay_.running()) StopCoroutine(nextButtonDelay_);
    nextButtonDelay_ = StartCoroutine(ShowNextButtonLater());
    GameInfoHolder::Instance()->SetIsCelebrationPlaying(true);
}

engine::Routine LevelCompletedWindow::ShowNextButtonLater() {
    co_await engine::WaitForSeconds(kNextButtonDelay);
    // Fetched again after the wait, since the button may have changed or gone.
    if (NextButton()) NextButton()->sceneObject()->SetActive(true);
}

void LevelCompletedWindow::OnNextReported() {
    GameInfoHolder::Instance()->SetIsCelebrationPlaying(false);
    if (auto* audio = Audio::AudioManager::Instance()) audio->StopCelebrationSound();
}

}  // namespace Tamblin::Activities::GravityCubes::UI::CelebrationController

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::UI::CelebrationController::LevelCompletedWindow,
                Game::Levels::MiniGames::LevelCompletedWindow,
                "Tamblin.Activities.GravityCubes.UI.CelebrationController.LevelCompletedWindow")
