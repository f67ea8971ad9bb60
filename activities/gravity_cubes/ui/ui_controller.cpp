/*
 * Runs the ball choice, the leave buttons, the hint hand and the loading screen. The selection
 * screen writes the ball to GameInfoHolder and then raises OnComplete, so its listeners must be
 * attached before it starts. The hint hand is a loop: OnStart sets a timer, the timer calls
 * ShowHint, ShowHint sets the next timer, and a drag ends the loop through PauseHint. The view
 * button's pulse and the hint timer carry the same tween id, so whatever is done to tweens by that
 * id reaches both.
 */
#include "activities/gravity_cubes/ui/ui_controller.h"

#include "activities/gravity_cubes/game_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Tamblin::Activities::GravityCubes::UI {

namespace {
const int kAction = engine::Animator::StringToHash("Action");
const int kIdle = engine::Animator::StringToHash("Idle");

void SetShown(engine::Button* button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
}
}  // namespace

void BallSelectionScreen::Start() {
    for (const auto& entry : ballSelectionButtons) {
        if (!entry.button) continue;
        // The listener holds an engine reference and tests it, so a click after the screen is gone
        // does nothing.
        engine::Ref<BallSelectionScreen> self = this;
        const Bounciness bounciness = entry.bounciness;
        entry.button->onClick().AddListener([self, bounciness] {
            if (self) self->SelectBall(bounciness);
        });
    }
    // This removes the listeners just added, raises OnComplete and hides the screen, all within
    // Start.
    SelectBall(Bounciness::Regular);
}

// The choice is stored before OnComplete is raised, so a handler already reads the new ball.
// Hiding comes last, after the handlers have run.
void BallSelectionScreen::SelectBall(Bounciness bounciness) {
    GameInfoHolder::Instance()->SetSelectedBallBounciness(bounciness);
    RemoveListeners();
    OnComplete.Invoke();
    sceneObject()->SetActive(false);
}

void BallSelectionScreen::RemoveListeners() {
    // Removes all click listeners of these buttons, including any that other code has added.
    for (const auto& entry : ballSelectionButtons)
        if (entry.button) entry.button->onClick().RemoveAllListeners();
}

void LeaveGameController::SetButtons(engine::Button* back, engine::Button* view) {
    backButton = back;
    viewButton = view;
}

void LeaveGameController::Start() {
    if (backButton) {
        engine::Ref<LeaveGameController> self = this;
        backButton->onClick().AddListener([self] {
            if (self) self->QuitGame();
        });
    }
    SetButtonActive(false);
}

// The timer also runs while the view button is hidden, so the first pulse after it is shown can
// come at any point within the 8 seconds.
void LeaveGameController::Update() {
    _timer += engine::Time::deltaTime();
    if (_timer < 8) return;
    if (viewButton && viewButton->sceneObject()->activeSelf()) {
        // A copy of the signal name goes into the callback, which therefore needs nothing from
        // this controller when it runs later.
        const std::string signal = buttonSignal;
        // Four yoyo loops of 0.25 s go up, down, up, down: 1 s in all. The even count brings the
        // button back to its starting scale.
        engine::TweenScale(viewButton->transform(), 1.2f, 0.25f)
            ->SetLoops(4, engine::LoopType::Yoyo)
            ->SetId(kGameTweenId)
            ->OnStepComplete([signal] { engine::AudioMiddleware::PlaySound(signal); });
    }
    _timer = 0;
}

// Hides only the back button; the view button stays as it is and gets a full 8 s before its next
// pulse. The button is hidden before the event, so a handler that shows it again has the last
// word.
void LeaveGameController::QuitGame() {
    _timer = 0;
    SetShown(backButton.get(), false);
    OnExitGame.Invoke();
}

void LeaveGameController::SetButtonActive(bool active) {
    SetShown(viewButton.get(), active);
    SetShown(backButton.get(), active);
}

// The drag delegate holds a bare pointer to this object, so the subscription must not outlive it.
void Tutorial::OnDestroy() {
    dragStarts_.Reset();
    StopTimer();
}

// May be called again for a new direction: the hand and the timer start over, while the drag
// subscription is made only once.
void Tutorial::OnStart(int direction) {
    _direction = direction;
    if (_animator) {
        // Shown first: a hidden hand's animator plays nothing.
        _animator->sceneObject()->SetActive(true);
        _animator->Play(kIdle, -1, 0);
    }
    // No extra wait before the first hint: with the default delays it comes after 4 s, and later
    // ones after 4 + 2 = 6 s.
    ResetTimer(0);
    if (!dragStarts_ && _touchInputService) {
        using Service = Game::Interaction::Touch::ITouchInputService;
        dragStarts_ = engine::Subscribe(_touchInputService, &Service::AddDragStartEvent,
                                        &Service::RemoveDragStartEvent,
                                        Service::TouchInfoDelegate(this, &Tutorial::OnDragStarted));
    }
}

void Tutorial::ResetTimer(float extra) {
    StopTimer();
    auto sequence = engine::Tween::NewSequence();
    sequence->AppendInterval(_tutorialDelay + extra);
    sequence->SetId(kGameTweenId);
    // The sequence keeps this callback, so a strong pointer to itself in there would keep it alive
    // for good.
    std::weak_ptr<engine::Sequence> weak = sequence;
    engine::Ref<Tutorial> self = this;
    sequence->OnComplete([self, weak, extra] {
        if (!self) return;
        self->ShowHint();
        // A shown hint has started the next timer; otherwise the same wait again.
        if (self->timer == weak.lock()) self->ResetTimer(extra);
    });
    timer = sequence;
}

// The pointer alone proves nothing: a sequence that has ended or was killed by its id can still be
// held here.
bool Tutorial::HasTimer() const {
    return timer && timer->IsActive();
}

void Tutorial::StopTimer() {
    if (timer && timer->IsActive()) timer->Kill();
    timer.reset();
}

// Outside the game and its intro it returns without touching the timer, by which the timer's
// callback knows to repeat the same wait. Otherwise the next hint is scheduled even if the hand is
// hidden.
void Tutorial::ShowHint() {
    auto* info = GameInfoHolder::Instance();
    if (!info->isPlaying() && !info->isIntroPlaying()) return;
    if (HandShown()) {
        // Half a turn about the vertical axis mirrors the hand; directions other than -1 leave it
        // unturned.
        _animator->transform()->SetRotation(_direction == -1
                                                ? engine::Quaternion::Euler({0, 180, 0})
                                                : engine::Quaternion::identity());
        _animator->SetTrigger(kAction);
    }
    ResetTimer(_extraDelay);
}

void Tutorial::OnDragStarted(Game::Interaction::Touch::TouchInfo& touch) {
    static_cast<void>(touch);
    PauseHint();
}

bool Tutorial::HandShown() const {
    // A hidden hand's animator plays nothing.
    return _animator && _animator->sceneObject()->activeInHierarchy();
}

// Ends the hints until the timer is set again, as OnStart does after showing the hand.
void Tutorial::PauseHint() {
    if (HandShown()) {
        // A trigger not yet used is cleared and the action put back to its start. Both come before
        // hiding, since a hidden hand's animator plays nothing.
        _animator->ResetTrigger(kAction);
        _animator->Play(kAction, -1, 0);
        _animator->sceneObject()->SetActive(false);
    }
    StopTimer();
}

void UiController::SetParts(engine::SceneObject* loading, BallSelectionScreen* selection,
                            LeaveGameController* playground) {
    loadingScreen = loading;
    _ballSelectionScreen = selection;
    _playgroundController = playground;
}

void UiController::SetLoadingScreen(bool shown) {
    if (loadingScreen) loadingScreen->SetActive(shown);
}

// Only switches the object on; the choice and OnComplete come from the screen's own code.
void UiController::ShowBallSelectionScreen() {
    if (_ballSelectionScreen) _ballSelectionScreen->sceneObject()->SetActive(true);
}

}  // namespace Tamblin::Activities::GravityCubes::UI

namespace gcu = Tamblin::Activities::GravityCubes::UI;

// The quoted field names are given apart from the C++ ones: `_playgroundController` is listed as
// "playgroundController". Renaming a member therefore does not call for a new string. The touch
// service is injected, not listed as a field.
ENGINE_REGISTER(gcu::BallSelectionButton, void,
                "Tamblin.Activities.GravityCubes.UI.BallSelectionButton",
                t.Field("bounciness", &gcu::BallSelectionButton::bounciness);
                t.Field("button", &gcu::BallSelectionButton::button))
ENGINE_REGISTER(gcu::BallSelectionScreen, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.UI.BallSelectionScreen",
                t.Field("ballSelectionButtons", &gcu::BallSelectionScreen::ballSelectionButtons))
ENGINE_REGISTER(gcu::LeaveGameController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.UI.LeaveGameController",
                t.Field("backButton", &gcu::LeaveGameController::backButton);
                t.Field("viewButton", &gcu::LeaveGameController::viewButton);
                t.Field("buttonSignal", &gcu::LeaveGameController::buttonSignal))
ENGINE_REGISTER(gcu::Tutorial, engine::GameBehaviour, "Tamblin.Activities.GravityCubes.UI.Tutorial",
                t.Field("_tutorialDelay", &gcu::Tutorial::_tutorialDelay);
                t.Field("_extraDelay", &gcu::Tutorial::_extraDelay);
                t.Field("_animator", &gcu::Tutorial::_animator);
                t.Inject("_touchInputService", &gcu::Tutorial::_touchInputService))
ENGINE_REGISTER(gcu::UiController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.UI.UiController",
                t.Field("loadingScreen", &gcu::UiController::loadingScreen);
                t.Field("BallSelectionScreen", &gcu::UiController::_ballSelectionScreen);
                t.Field("playgroundController", &gcu::UiController::_playgroundController))
