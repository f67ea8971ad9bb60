/*
 * Runs the counting game's menu: it opens buttons according to saved progress, starts a game from
 * a tapped button and restores the menu when the flow reports an exit. Start finds the flow and
 * the save data and subscribes to two flow events. OpenActivity1 and OpenMinigame both go through
 * ReactUIButtonToTap, which holds the game back until the button's animation ends; ShowMenu then
 * swaps the menu for the game screen. Both event handlers show the menu again and recompute the
 * open buttons before they schedule the heroes' greeting.
 */
#include "activities/shapes_counting/counting/counting_controller.h"

#include <charconv>
#include <string>

#include "activities/shapes_counting/counting/audio_manager.h"
#include "activities/shapes_counting/counting/game_data.h"
#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/counting/save_data.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"

namespace Tamblin::Activities::Counting::Scripts {

namespace {
constexpr float kTapPunchDuration = 0.5f;
// The ratios are multiplied by the button's own scale, so a button at scale 2 is punched by 0.2 on
// a tap.
constexpr float kTapPunchRatio = 0.1f;
constexpr float kSignalRotation = 5.0f;
constexpr float kSignalRotationDuration = 0.5f;
constexpr float kSignalScaleRatio = 0.05f;
constexpr float kSignalScaleDuration = 1.0f;

// The whole name must be a number: "7" gives 7, while "7b", " 7", "+7", an empty name and a value
// too large for int give nothing.
std::optional<int> ReadNumber(const std::string& name) {
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return value;
}
}  // namespace

void CountingController::Start() {
    // References already set are kept; only empty ones are looked up.
    if (!gameFlow) gameFlow = GameFlow::_pInstance();
    if (!saveData) saveData = SaveData::_pInstance();
    if (GameFlow* flow = gameFlow.get()) {
        // The callbacks hold a bare this, so OnDestroy must reset both subscriptions, or a later
        // event would reach a destroyed controller.
        enterSubscription_ = flow->OnEnterSubMenuForTheFirstTime.Subscribe(
            [this] { OnEnterSubMenuForTheFirstTime(); });
        exitSubscription_ =
            flow->OnExitToSubMenu.Subscribe([this](bool success) { OnExitToSubMenu(success); });
    }
    ActivateAccessibleNumbers();
    if (gameBackground) gameBackground->SetActive(false);
    if (progressbar) progressbar->SetActive(false);
}

void CountingController::OnDestroy() {
    enterSubscription_.Reset();
    exitSubscription_.Reset();
}

void CountingController::ActivateAccessibleNumbers() {
    // Everything is closed first, so buttons opened by an earlier call do not linger, and without
    // save data all of them stay closed.
    if (minigameButton) minigameButton->SetInteractable(false);
    for (const auto& button : numberButtons)
        if (button) button->SetInteractable(false);
    SaveData* save = saveData.get();
    if (!save) return;
    const int count = static_cast<int>(numberButtons.size());
    const GameData* data = GameData::_pInstance();
    const int first = data ? data->_pMinNumberToShow() : 1;
    const int next = save->GetNextUncompletedNumber();
    // The buttons start at the range's first number: the one not complete is at next - first.
    int open = next < 0 ? count : next - first + 1;
    // A result outside the row of buttons also opens all of them: 12 for ten buttons becomes 10.
    if (open > count || open < 0) open = count;
    // The minigame opens once the threshold number is complete; the second test also opens it when
    // all numbers are complete, whatever the threshold is.
    if (minigameButton &&
        (save->IsNumberComplete(minigameThreshold) || save->_pAreAllNumbersComplete()))
        minigameButton->SetInteractable(true);
    for (int i = 0; i < open; ++i)
        if (auto* button = numberButtons[static_cast<std::size_t>(i)].get())
            button->SetInteractable(true);
}

// The number comes from the name of the pressed object, so each number button must be named after
// its number. Any other name is ignored before a sound or animation starts.
void CountingController::OpenActivity1(engine::SceneObject* pressed) {
    if (!pressed) return;
    const std::optional<int> number = ReadNumber(pressed->name());
    if (!number) return;
    const int n = *number;
    // The number is captured by value because the callback usually runs after this method has
    // returned.
    ReactUIButtonToTap(pressed, [this, n] {
        if (GameFlow* flow = gameFlow.get()) flow->StartMinigame1_Round1(n);
        ShowMenu(false);
        if (auto* audio = AudioManager::_pInstance()) audio->Play_GameTransition();
    });
}

void CountingController::OpenMinigame(engine::SceneObject* pressed) {
    if (!pressed) return;
    ReactUIButtonToTap(pressed, [this] {
        if (GameFlow* flow = gameFlow.get()) flow->StartMinigame2();
        ShowMenu(false);
        if (auto* audio = AudioManager::_pInstance()) audio->Play_GameTransition();
    });
}

void CountingController::ReactUIButtonToTap(engine::SceneObject* button,
                                            std::function<void()> onComplete) {
    // One flag serves all the buttons, so a tap on a second button during the animation is dropped
    // and cannot start another game.
    if (isButtonAnimating) return;
    isButtonAnimating = true;
    if (auto* audio = AudioManager::_pInstance()) audio->Play_ButtonPressAndRelease();
    engine::Transform* t = button->transform();
    // Ends tweens still working on this transform before the new punch takes over its scale.
    engine::Tween::KillTweens(t);
    engine::Ref<CountingController> self(this);
    auto punch =
        engine::TweenPunchScale(t, t->localScale() * kTapPunchRatio, kTapPunchDuration, 10, 1);
    // The tween can outlive the controller, so self is tested before the callback, which uses a
    // bare this. The flag is cleared last, so taps stay blocked while the game is being started.
    auto finish = [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        if (onComplete) onComplete();
        self->isButtonAnimating = false;
    };
    // Without a tween no completion would ever come, so the game starts at once and the buttons
    // are freed.
    if (!punch) {
        finish();
        return;
    }
    punch->SetEase(engine::Ease::OutCubic);
    punch->OnComplete(finish);
}

void CountingController::ShowMenu(bool visible) {
    using Game::Interaction::Performers::IActionPerformer;
    using Game::Interaction::Performers::ITappable;
    // Heroes can be tapped only while the menu is shown. The performer is fetched by its tappable
    // role and cast to reach Lock and Unlock; a hero without one is skipped.
    if (characterParty)
        for (auto* hero : characterParty->Characters()) {
            auto* actor = hero ? hero->Actor() : nullptr;
            auto* tap =
                actor ? dynamic_cast<IActionPerformer*>(actor->GetPerformer<ITappable>()) : nullptr;
            if (!tap) continue;
            if (visible)
                tap->Unlock();
            else
                tap->Lock();
        }
    if (menu) menu->SetActive(visible);
    if (homeButton) homeButton->SetActive(visible);
    // The background and the back button belong to the game, so they take the opposite state to
    // the menu and home button.
    if (gameBackground) gameBackground->SetActive(!visible);
    if (backButton) backButton->SetActive(!visible);
}

// Null without a camera system or main camera; the greeting and the celebration pass the result on
// as it is.
engine::Transform* CountingController::MainCameraTransform() const {
    engine::Camera* camera = cameraSystem ? cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

void CountingController::VorbosGreetUser() {
    if (!characterParty) return;
    engine::Transform* target = MainCameraTransform();
    for (auto* hero : characterParty->Characters())
        if (hero && hero->Animation()) hero->Animation()->WaveAt(target);
}

void CountingController::OnEnterSubMenuForTheFirstTime() {
    ShowMenu(true);
    ActivateAccessibleNumbers();
    StartCoroutine(Utils::DoAfter(kGreetDelay, [this] { VorbosGreetUser(); }));
}

void CountingController::OnExitToSubMenu(bool success) {
    ShowMenu(true);
    ActivateAccessibleNumbers();
    // A successful game earns a medium celebration, any other exit just a wave. The outcome is
    // copied into the callback, which runs after the delay.
    StartCoroutine(Utils::DoAfter(kGreetDelay, [this, success] {
        if (!success) {
            VorbosGreetUser();
        } else if (characterParty) {
            characterParty->AllVorbosCelebrate(MainCameraTransform(),
                                               Levels::Activities::CelebrationKind::Medium);
        }
    }));
    GameFlow* flow = gameFlow.get();
    // Relies on ActivateAccessibleNumbers having just run, since that decides whether the button
    // is interactable. A return from the minigame itself does not signal and leaves the flag
    // unset, so a later return still can.
    if (minigameButton && minigameButton->interactable() && !hasMinigameDoneInitialSignal &&
        !(flow && flow->HasReturnedFromMinigame())) {
        StartCoroutine(Utils::DoAfter(kMinigameSignalDelay, [this] { SignalMinigameButton(); }));
        // Set when the signal is scheduled, not when it plays, so another exit during the delay
        // does not queue a second one.
        hasMinigameDoneInitialSignal = true;
    }
}

void CountingController::SignalMinigameButton() {
    if (!minigameButton) return;
    engine::Transform* t = minigameButton->transform();
    // Joined tweens run side by side: the rotation ends after 0.5 and the scale after 1.0. Either
    // may be missing without stopping the other or the sound.
    auto sequence = engine::Tween::NewSequence();
    if (auto rotation = engine::TweenPunchRotation(t, engine::Vector3(0, 0, kSignalRotation),
                                                   kSignalRotationDuration, 10, 1))
        sequence->Join(rotation);
    if (auto scale = engine::TweenPunchScale(t, t->localScale() * kSignalScaleRatio,
                                             kSignalScaleDuration, 10, 1))
        sequence->Join(scale);
    if (auto* audio = AudioManager::_pInstance()) audio->Play_SymbolSignal();
}

}  // namespace Tamblin::Activities::Counting::Scripts

namespace cs = Tamblin::Activities::Counting::Scripts;
// Besides the fields, the two tap handlers are registered by name, which lets them be bound to
// buttons without a direct C++ call.
ENGINE_REGISTER(cs::CountingController, engine::GameBehaviour,
                "Tamblin.Activities.Counting.Scripts.CountingController",
                t.Field("saveData", &cs::CountingController::saveData);
                t.Field("gameFlow", &cs::CountingController::gameFlow);
                t.Field("numberButtons", &cs::CountingController::numberButtons);
                t.Field("minigameButton", &cs::CountingController::minigameButton);
                t.Field("menu", &cs::CountingController::menu);
                t.Field("homeButton", &cs::CountingController::homeButton);
                t.Field("backButton", &cs::CountingController::backButton);
                t.Field("gameBackground", &cs::CountingController::gameBackground);
                t.Field("progressbar", &cs::CountingController::progressbar);
                t.Field("minigameThreshold", &cs::CountingController::minigameThreshold);
                t.Inject("characterParty", &cs::CountingController::characterParty);
                t.Inject("cameraSystem", &cs::CountingController::cameraSystem);
                t.Method("OpenActivity1", &cs::CountingController::OpenActivity1);
                t.Method("OpenMinigame", &cs::CountingController::OpenMinigame))
