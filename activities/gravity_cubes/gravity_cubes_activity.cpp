/*
 * Runs the game's turn cycle by connecting the level, camera, UI and mode singleton through
 * events. Awake resets the shared state and wires the scene's lasting parts; finishing the ball
 * selection then loads a level. Each loaded level gets its own subscriptions, through which a
 * release starts the turn and the end of movement completes it. A win unloads the level and loads
 * again through OnGamePreparing, while a miss continues on the same view.
 */
#include "activities/gravity_cubes/gravity_cubes_activity.h"

#include "activities/gravity_cubes/board/launcher_controller.h"
#include "activities/gravity_cubes/board/walkable_vorbo_controller.h"
#include "activities/gravity_cubes/camera/camera_controller.h"
#include "activities/gravity_cubes/game_state.h"
#include "activities/gravity_cubes/gravity_cubes_activity_config.h"
#include "activities/gravity_cubes/level/level_provider.h"
#include "activities/gravity_cubes/level/level_view.h"
#include "activities/gravity_cubes/ui/celebration_controller/level_completed_window.h"
#include "activities/gravity_cubes/ui/ui_controller.h"
#include "core/util/g_debug.h"
#include "engine/animation/playable_director.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "interaction/levels/i_level.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Tamblin::Activities::GravityCubes {

namespace {
using ::Core::Util::GDebug::GDebug;
}

// Call before Awake when parts are supplied this way: Wire reads them once and does not try again.
void GravityCubesActivity::SetParts(const Parts& p) {
    _level = p.level;
    touchInputService = p.touchInputService;
    levelProvider = p.levelProvider;
    uiController = p.uiController;
    cameraController = p.cameraController;
    introCutScene = p.introCutScene;
    levelCompletedWindow = p.levelCompletedWindow;
}

void GravityCubesActivity::Awake() {
    // The holder and the mode outlive the scene: a new scene starts a new game.
    auto* info = GameInfoHolder::Instance();
    // Cleared before the mode event below, so a listener that reads these flags finds them already
    // false.
    info->SetIsPlaying(false);
    info->SetIsIntroPlaying(false);
    info->SetIsCelebrationPlaying(false);
    GameModeProvider::Instance()->UpdateMode(GameMode::Prepared);
    Wire();
}

// Connects whatever parts are present. A missing one is logged and its connections are skipped, so
// the rest of the scene still gets wired.
void GravityCubesActivity::Wire() {
    auto missing = [this](const char* field) {
        GDebug::LogError(std::string("[GravityCubesActivity] Missing ") + field, this);
    };
    if (touchInputService)
        touchInputService->Unlock();
    else
        missing("touchInputService");

    UI::UiController* ui = uiController.get();
    UI::LeaveGameController* leave = ui ? ui->playgroundController() : nullptr;
    Camera::CameraController* camera = cameraController.get();
    Level::LevelProvider* provider = levelProvider.get();
    if (!ui) missing("uiController");
    if (!camera) missing("cameraController");
    if (!provider) missing("levelProvider");

    // Stays up through the ball selection until OnLevelLoaded takes it down.
    if (ui) ui->SetLoadingScreen(true);
    if (UI::BallSelectionScreen* selection = ui ? ui->ballSelectionScreen() : nullptr)
        wiring_.push_back(selection->OnComplete.Subscribe([this] { OnGamePreparing(); }));
    else if (ui)
        missing("uiController.BallSelectionScreen");

    // The handlers below capture these references instead of raw pointers and test them on each
    // call, since a target may be destroyed while the event's owner still raises.
    engine::Ref<Level::LevelProvider> providerRef = provider;
    engine::Ref<Camera::CameraController> cameraRef = camera;
    engine::Ref<UI::LeaveGameController> leaveRef = leave;
    if (leave && provider) {
        wiring_.push_back(leave->OnExitGame.Subscribe([providerRef] {
            if (providerRef) providerRef->StopPlaying();
        }));
        wiring_.push_back(provider->ShowGameButtons.Subscribe([leaveRef] {
            if (leaveRef) leaveRef->ShowButton();
        }));
    } else if (ui && !leave) {
        missing("uiController.playgroundController");
    }
    if (provider && camera) {
        wiring_.push_back(provider->SwitchCamera.Subscribe([cameraRef] {
            if (cameraRef) cameraRef->SwitchOffMainCamera();
        }));
        wiring_.push_back(provider->CheckIfPlaying.Subscribe([cameraRef] {
            if (cameraRef) cameraRef->CheckIfBallIsReleased();
        }));
    }
    // Everything below is reached through the provider, whose absence has already been logged.
    if (!provider) return;
    engine::SceneObject* other = provider->otherVorbo();
    auto* walker = other ? other->GetComponent<Board::WalkableVorboController>() : nullptr;
    if (!walker) missing("levelProvider.otherVorbo");
    if (walker && camera) {
        wiring_.push_back(walker->OnWalkingCamera.Subscribe([cameraRef] {
            if (cameraRef) cameraRef->SwitchOffStagingCamera();
        }));
        wiring_.push_back(walker->OnLevelCamera.Subscribe([cameraRef] {
            if (cameraRef) cameraRef->SwitchMainCamera();
        }));
    }
    Level::LevelView* view = provider->hardcodedLevelView();
    if (!view) return;
    if (camera) {
        wiring_.push_back(view->SwitchCameraToNewBall.Subscribe([cameraRef] {
            if (cameraRef) cameraRef->FocusOnBall();
        }));
        wiring_.push_back(view->RemoveCamera.Subscribe([cameraRef] {
            if (cameraRef) cameraRef->RemoveBallFromCamera();
        }));
    }
    if (Board::LauncherController* launcher = view->Launcher()) {
        if (leave)
            wiring_.push_back(launcher->HideBackButton.Subscribe([leaveRef](bool shown) {
                // The flag goes through unchanged: despite the event's name, true asks for the
                // button to be shown.
                if (leaveRef) leaveRef->SetButtonActive(shown);
            }));
    } else {
        missing("levelProvider.hardcodedLevelView.Launcher");
    }
}

// Several handlers capture this, so the subscriptions are dropped before the base class tears
// down.
void GravityCubesActivity::OnDestroy() {
    wiring_.clear();
    release_.Reset();
    movementFinished_.Reset();
    movementStarted_.Reset();
    nextClicked_.Reset();
    hideUI_.clear();
    introStopped_.Reset();
    Super::OnDestroy();
}

// The common way into a level, used after the ball selection, after a win and by LoadNewLevel.
// Saves are loaded before the level is requested.
void GravityCubesActivity::OnGamePreparing() {
    if (_level) _level->ActivateActivity(Id());
    if (!levelProvider) return;
    levelProvider->LoadSaves();
    // The load may finish after this activity is gone, so the callback holds a checked reference
    // rather than this.
    engine::Ref<GravityCubesActivity> self = this;
    levelProvider->LoadLevel([self](Level::LevelView* view) {
        if (self) self->OnLevelLoaded(view);
    });
}

// Takes down the loading screen even when the load gave no view, then stops there. With a view,
// the camera is initialised before any handler or later step asks it to focus.
void GravityCubesActivity::OnLevelLoaded(Level::LevelView* levelView) {
    if (uiController) uiController->SetLoadingScreen(false);
    if (!levelView) return;
    if (cameraController) cameraController->Init(levelView);
    // Assigning replaces the subscription held for the previous level.
    release_ = levelView->OnRelease.Subscribe([this] { OnRelease(); });
    movementFinished_ =
        levelView->OnMovementFinished.Subscribe([this](bool isWin) { OnGameCompleted(isWin); });
    hideUI_.push_back(levelView->HideUI.Subscribe([this] { HideUI(); }));
    engine::Ref<Camera::CameraController> camera = cameraController;
    movementStarted_ = levelView->OnMovementStarted.Subscribe([camera] {
        if (camera) camera->FocusOnVorbo();
    });
    if (levelCompletedWindow)
        nextClicked_ =
            levelCompletedWindow->OnNextButtonClicked.Subscribe([this] { OnEndOfCelebration(); });
    // The intro plays only while _isStartOfLevel is set. OnIntroStopped clears it, so later loads
    // skip this branch and start playing directly.
    if (introCutScene && _isStartOfLevel) {
        // Touch stays locked during the intro; OnIntroStopped unlocks it. Subscribing comes before
        // Play so that the stop cannot be missed.
        if (touchInputService) touchInputService->Lock();
        introStopped_ = introCutScene->stopped.Subscribe(
            [this](engine::PlayableDirector*) { OnIntroStopped(); });
        introCutScene->Play();
        return;
    }
    levelView->StartPlaying();
    if (cameraController) cameraController->FocusOnVorbo();
    GameModeProvider::Instance()->UpdateMode(GameMode::Prepared);
}

void GravityCubesActivity::OnIntroStopped() {
    introStopped_.Reset();
    if (touchInputService) touchInputService->Unlock();
    _isStartOfLevel = false;
}

void GravityCubesActivity::OnRelease() {
    // Mode listeners run inside this call, so they have reacted to Started before the camera turns
    // to the ball.
    GameModeProvider::Instance()->UpdateMode(GameMode::Started);
    if (cameraController) cameraController->FocusOnBall();
}

// Reached from the level's OnMovementFinished with its result, or from OnEndOfCelebration with
// true. Listeners get Finished and then Prepared within this one call.
void GravityCubesActivity::OnGameCompleted(bool isWin) {
    auto* modes = GameModeProvider::Instance();
    modes->UpdateMode(GameMode::Finished);
    if (isWin) {
        // The old level is unloaded before UpdateLevel and the new load, so its events cannot
        // reach the handlers meanwhile. The view camera is chosen before loading because
        // OnLevelLoaded may move the focus to the robot afterwards.
        UnloadLevel();
        if (levelProvider) levelProvider->UpdateLevel();
        if (cameraController) cameraController->SwitchToViewCamera();
        OnGamePreparing();
    } else if (Level::LevelView* view = levelProvider ? levelProvider->levelView() : nullptr) {
        view->OnContinue();
    }
    // If the load calls back at once and no intro plays, OnLevelLoaded has already raised
    // Prepared, and listeners receive it a second time here.
    modes->UpdateMode(GameMode::Prepared);
}

void GravityCubesActivity::OnEndOfCelebration() {
    // Undoes HideUI before the next level is loaded, so the loading path finds the UI active
    // again.
    if (uiController) uiController->sceneObject()->SetActive(true);
    OnGameCompleted(true);
}

void GravityCubesActivity::HideUI() {
    if (uiController) uiController->sceneObject()->SetActive(false);
}

void GravityCubesActivity::UnloadLevel() {
    // Handlers go first, so nothing the level raises while being unloaded can start or complete a
    // turn.
    release_.Reset();
    movementFinished_.Reset();
    movementStarted_.Reset();
    nextClicked_.Reset();
    if (levelProvider) levelProvider->UnloadLevel();
}

// Destroys the current view, if there is one, and loads again. Unlike a win it does not call
// UpdateLevel, so the provider is not told to move on.
void GravityCubesActivity::LoadNewLevel() {
    if (Level::LevelView* view = levelProvider ? levelProvider->levelView() : nullptr)
        engine::Object::Destroy(view->sceneObject());
    OnGamePreparing();
}

}  // namespace Tamblin::Activities::GravityCubes

namespace gc = Tamblin::Activities::GravityCubes;

// In the second entry touchInputService is injected and the others are plain fields. _level is not
// listed; SetParts fills it, and OnGamePreparing accepts it being null.
ENGINE_REGISTER(gc::Config::GravityCubesActivityConfig,
                ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.GravityCubes.Config.GravityCubesActivityConfig",
                t.Field("uICameraId", &gc::Config::GravityCubesActivityConfig::uICameraId))
ENGINE_REGISTER(gc::GravityCubesActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.GravityCubes.GravityCubesActivity",
                t.Inject("touchInputService", &gc::GravityCubesActivity::touchInputService);
                t.Field("levelProvider", &gc::GravityCubesActivity::levelProvider);
                t.Field("uiController", &gc::GravityCubesActivity::uiController);
                t.Field("cameraController", &gc::GravityCubesActivity::cameraController);
                t.Field("introCutScene", &gc::GravityCubesActivity::introCutScene);
                t.Field("levelCompletedWindow", &gc::GravityCubesActivity::levelCompletedWindow))
