#pragma once
// The game's own screens: the loading screen until the first challenge is on the board, the ball
// selection screen that completes the game's preparation, the back and view buttons, and the
// hint hand that shows which way to pull.
#include <memory>
#include <string>
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "engine/animation/animator.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Sequence;
class Tween;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Tamblin::Activities::GravityCubes::UI {

struct BallSelectionButton {
    ENGINE_STRUCT(BallSelectionButton)
public:
    Bounciness bounciness = Bounciness::Regular;
    engine::Ref<engine::Button> button;
};

// Completes with the regular ball as soon as it first starts; its buttons hold no listeners
// afterwards.
class BallSelectionScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(BallSelectionScreen, engine::GameBehaviour)
public:
    engine::Event<> OnComplete;

    void Start() override;
    void OnDestroy() override { RemoveListeners(); }
    void SelectBall(Bounciness bounciness);

    void SetButtons(std::vector<BallSelectionButton> buttons) {
        ballSelectionButtons = std::move(buttons);
    }

private:
    void RemoveListeners();

    std::vector<BallSelectionButton> ballSelectionButtons;
};

class LeaveGameController : public engine::GameBehaviour {
    ENGINE_OBJECT(LeaveGameController, engine::GameBehaviour)
public:
    engine::Event<> OnExitGame;

    void Start() override;
    // Every 8 s the view button pulses when it shows.
    void Update() override;
    void QuitGame();
    void ShowButton() { SetButtonActive(true); }
    void SetButtonActive(bool active);

    engine::Button* BackButton() const { return backButton.get(); }
    engine::Button* ViewButton() const { return viewButton.get(); }
    void SetButtons(engine::Button* back, engine::Button* view);

private:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> viewButton;
    std::string buttonSignal = "qxv_all_general_sfx_interact_object_signal";
    float _timer = 0;
};

// The hint hand: after a delay, and again and again while the launcher game (or the board
// preview) is on, it shows the pull's direction, until a drag starts anywhere.
class Tutorial : public engine::GameBehaviour {
    ENGINE_OBJECT(Tutorial, engine::GameBehaviour)
public:
    void OnDestroy() override;
    // -1 turns the hand by 180 degrees.
    void OnStart(int direction);
    void ShowHint();
    void PauseHint();
    void StopTimer();
    // One timer at a time: a new one replaces the held one.
    void ResetTimer(float extra);

    bool HasTimer() const;
    int Direction() const { return _direction; }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    void SetTouchInputService(
        std::shared_ptr<Game::Interaction::Touch::ITouchInputService> service) {
        _touchInputService = std::move(service);
    }
    void SetDelays(float tutorialDelay, float extraDelay) {
        _tutorialDelay = tutorialDelay;
        _extraDelay = extraDelay;
    }

private:
    void OnDragStarted(Game::Interaction::Touch::TouchInfo& touch);
    bool HandShown() const;

    float _tutorialDelay = 4;
    float _extraDelay = 2;
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> _touchInputService;
    std::shared_ptr<engine::Sequence> timer;
    int _direction = 0;
    engine::Subscription dragStarts_;
};

class UiController : public engine::GameBehaviour {
    ENGINE_OBJECT(UiController, engine::GameBehaviour)
public:
    void SetLoadingScreen(bool shown);
    void ShowBallSelectionScreen();

    engine::SceneObject* LoadingScreen() const { return loadingScreen.get(); }
    BallSelectionScreen* ballSelectionScreen() const { return _ballSelectionScreen.get(); }
    LeaveGameController* playgroundController() const { return _playgroundController.get(); }
    void SetParts(engine::SceneObject* loading, BallSelectionScreen* selection,
                  LeaveGameController* playground);

private:
    engine::Ref<engine::SceneObject> loadingScreen;
    engine::Ref<BallSelectionScreen> _ballSelectionScreen;
    engine::Ref<LeaveGameController> _playgroundController;
};

}  // namespace Tamblin::Activities::GravityCubes::UI
