#pragma once
// The gravity cubes game as an activity of its level. It wires the game's parts together when it
// is created (each missing reference is an error naming it, and its wiring is skipped), prepares
// the game (the level activates it, the progress is read and the challenge loaded), plays the
// intro cut-scene once with touch locked, and runs the turn's release and completion steps. It
// calls the challenge view only through the view's events and the level provider.
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "levels/activities/activity_base.h"

namespace engine {
class PlayableDirector;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
}
namespace Tamblin::Activities::GravityCubes::Camera {
class CameraController;
}
namespace Tamblin::Activities::GravityCubes::Level {
class LevelProvider;
class LevelView;
}  // namespace Tamblin::Activities::GravityCubes::Level
namespace Tamblin::Activities::GravityCubes::UI {
class UiController;
}
namespace Tamblin::Activities::GravityCubes::UI::CelebrationController {
class LevelCompletedWindow;
}

namespace Tamblin::Activities::GravityCubes {

class GravityCubesActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(GravityCubesActivity, Levels::Activities::ActivityBase)
public:
    // The creation wiring, before any component of the scene starts.
    void Awake() override;
    void OnDestroy() override;

    void OnGamePreparing();
    void OnLevelLoaded(Level::LevelView* levelView);
    void OnRelease();
    void OnGameCompleted(bool isWin);
    void OnEndOfCelebration();
    void HideUI();
    void UnloadLevel();
    void LoadNewLevel();

    bool isStartOfLevel() const { return _isStartOfLevel; }

    struct Parts {
        std::shared_ptr<::Game::Levels::Internal::Interfaces::ILevel> level;
        std::shared_ptr<::Game::Interaction::Touch::ITouchInputService> touchInputService;
        Level::LevelProvider* levelProvider = nullptr;
        UI::UiController* uiController = nullptr;
        Camera::CameraController* cameraController = nullptr;
        engine::PlayableDirector* introCutScene = nullptr;
        UI::CelebrationController::LevelCompletedWindow* levelCompletedWindow = nullptr;
    };
    // For activities built in code, before the object wakes.
    void SetParts(const Parts& parts);

private:
    void Wire();
    void OnIntroStopped();

    // The level is the base's.
    std::shared_ptr<::Game::Interaction::Touch::ITouchInputService> touchInputService;
    engine::Ref<Level::LevelProvider> levelProvider;
    engine::Ref<UI::UiController> uiController;
    engine::Ref<Camera::CameraController> cameraController;
    engine::Ref<engine::PlayableDirector> introCutScene;
    engine::Ref<UI::CelebrationController::LevelCompletedWindow> levelCompletedWindow;
    bool _isStartOfLevel = true;

    // The creation wiring.
    std::vector<engine::Subscription> wiring_;
    // The current level view's and the window's, ended by UnloadLevel.
    engine::Subscription release_, movementFinished_, movementStarted_, nextClicked_;
    // Hiding twice changes nothing, so these stay until the activity goes.
    std::vector<engine::Subscription> hideUI_;
    engine::Subscription introStopped_;
};

}  // namespace Tamblin::Activities::GravityCubes
