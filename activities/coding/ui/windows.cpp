/*
 * Runs the windows around the coding activity: the loading screen that slides in and fades out,
 * the hero selection and the level-completed window. In the hero selection, ShowCoroutine prepares
 * the heroes, builds a paused entry and exit sequence and plays the entry; its end opens the
 * colliders and starts the waves, and a choice stops them, stores the hero and leads through the
 * exit to the listener and Hide. Callbacks that run later hold a reference to their window and
 * test it first. Tween handles are kept in members so that closing can kill them.
 */
#include "activities/coding/ui/windows.h"

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/coding/challenge.h"
#include "activities/coding/progress/configs.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_graphic.h"
#include "engine/tween/tween_rect_transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game::Levels::Activities::VorboCoding::Ui {

// Gives null when the holder or its config is absent, so callers must expect no template.
engine::SceneObject* WindowPrefabProvider::GetWindowTemplate(const MiniGames::WindowType& type) {
    UiWindowsConfig* config = assetReferencesHolder ? assetReferencesHolder->UiWindows() : nullptr;
    return config ? MiniGames::FindWindowTemplate(config->windows, type) : nullptr;
}

// Missing provider or missing completion info counts as not reached.
bool Selection::WinScreenCharactersController::MaxLevelReached() const {
    auto info = infoProvider ? infoProvider->GetLevelCompletionInfo() : nullptr;
    return info && info->MaxLevelReached;
}

// Follows the same rule as the win screen's controller, so window and heroes agree when both have
// the same provider.
bool LevelCompletedWindow::MaxLevelReached() const {
    auto info = infoProvider ? infoProvider->GetLevelCompletionInfo() : nullptr;
    return info && info->MaxLevelReached;
}

void LevelCompletedWindow::OnShown() {
    if (lightAdjuster) lightAdjuster->SetLevelCompleted();
}

namespace Selection {

engine::Routine LoadingWindow::ShowCoroutine() {
    engine::Ref<LoadingWindow> self = this;
    if (movingPlaceholder) {
        const engine::Vector2 at = movingPlaceholder->anchoredPosition();
        // Lifts the panel by its own height before the frame is drawn, so a panel 1080 high starts
        // 1080 above its place and the slide brings it in from there.
        movingPlaceholder->SetAnchoredPosition({at.x, at.y + movingPlaceholder->rect().height});
    }
    co_await engine::WaitForEndOfFrame{};
    if (!self) co_return;
    if (audioManager) audioManager->OnShowTransitionScreen();
    // Shared by both ways out: it runs when the slide ends, or directly when there is nothing to
    // slide. It takes the return button away before the listener is told.
    auto slidIn = [self] {
        if (!self) return;
        if (self->ReturnButton()) self->ReturnButton()->SetReturnButtonAvailability(false);
        self->InvokeListener(false);
    };
    if (!movingPlaceholder) {
        slidIn();
        co_return;
    }
    // The slide ends at local zero, whatever position the panel had before it was lifted.
    movingTween =
        engine::TweenLocalMove(movingPlaceholder.get(), engine::Vector3::zero(), moveDuration);
    movingTween->OnComplete(slidIn);
}

// Stops an unfinished slide first. Without a canvas group there is nothing to fade, so the base
// class hides the window at once.
void LoadingWindow::Hide() {
    if (movingTween) movingTween->Kill();
    movingTween.reset();
    if (!canvasGroup) {
        MiniGames::UiWindow::Hide();
        return;
    }
    fading_ = true;
    engine::Ref<LoadingWindow> self = this;
    // The group is held apart from the window because the fade writes to it on its own and tests
    // it at every step.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    fadeTween = engine::TweenFloat(group->alpha(), 0.0f, fadeDuration, [group](float alpha) {
        if (group) group->SetAlpha(alpha);
    });
    fadeTween->SetDelay(fadeDelay);
    // Calls the base Hide by its qualified name; a plain Hide would come back here and start
    // another fade.
    fadeTween->OnComplete([self] {
        if (self) self->MiniGames::UiWindow::Hide();
    });
}

// Works at any stage, since a tween that was never made is a null handle and is passed over.
void LoadingWindow::KillTweens() {
    if (movingTween) movingTween->Kill();
    if (fadeTween) fadeTween->Kill();
    movingTween.reset();
    fadeTween.reset();
}

void LoadingWindow::BeforeDestroy() {
    MiniGames::UiWindow::BeforeDestroy();
    KillTweens();
}

void CharactersSelectionWindow::Start() {
    FitBackgroundToWideWindow(background.get());
}

engine::Routine CharactersSelectionWindow::ShowCoroutine() {
    engine::Ref<CharactersSelectionWindow> self = this;
    if (lightAdjuster) lightAdjuster->SetSelection();
    // The panels' sizes are read after this frame, once layout has had a chance to run, and the
    // window may be gone by then.
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (ReturnButton()) ReturnButton()->SetReturnButtonAvailability(true);
    // Setup comes first because it switches the colliders off, and the entry sequence built next
    // switches them on when it ends.
    SetUpSelection();
    BuildSequences();
    if (appearSeq) appearSeq->Play();
}

void CharactersSelectionWindow::SetUpSelection() {
    wasSelected = false;
    if (!charactersController) return;
    for (auto& entry : characters)
        charactersController->AdjustCharacters(entry.type, entry.placeholder.get());
    // The handler holds a plain this, so the subscription is kept in choice_ and BeforeDestroy
    // resets it.
    choice_ =
        charactersController->OnSelected.Subscribe([this](int hero) { OnCharacterSelected(hero); });
    // Taps cannot choose a hero until the entry sequence has finished.
    charactersController->SetCollidersAvailability(false);
}

// Moves the panels to their starting places and leaves both sequences paused. It needs the panels
// at rest when called, because it reads their resting height from them.
void CharactersSelectionWindow::BuildSequences() {
    engine::Ref<CharactersSelectionWindow> self = this;
    auto appear = engine::Tween::NewSequence();
    auto disappear = engine::Tween::NewSequence();
    const int n = static_cast<int>(characters.size());
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* panel = characters[static_cast<std::size_t>(i)].placeholder.get();
        if (!panel) continue;
        const auto r = panel->rect();
        const float w = r.width, h = r.height;
        // Read before the next step moves the panel, as this is where the entry has to end.
        const float restY = panel->anchoredPosition().y;
        // Panels stand side by side and start alternately above and below. At 640 by 1080, panel 0
        // starts at (320, 540) and panel 1 at (960, -1620).
        panel->SetAnchoredPosition({(i + 0.5f) * w, i % 2 == 0 ? 0.5f * h : -1.5f * h});
        auto step = engine::TweenAnchorPosY(panel, restY, characterAppearDuration);
        step->OnStart([self] {
            if (self && self->audioManager) self->audioManager->OnShowSelectionScreen();
        });
        // Appended, so the panels arrive one after another, and the start callback plays the sound
        // for each of them.
        appear->Append(step);
        // On exit all panels leave together from time 0: the first to the left, the rest to the
        // right in half the time. With three panels 640 wide, panel 0 goes to -320 and panel 1 to
        // 3.5 * 640 = 2240.
        if (i == 0)
            disappear->Insert(0,
                              engine::TweenAnchorPosX(panel, -0.5f * w, characterAppearDuration));
        else
            disappear->Insert(0, engine::TweenAnchorPosX(panel, (i + n - 1 + 0.5f) * w,
                                                         characterAppearDuration / 2));
    }
    appear->OnComplete([self] {
        if (!self) return;
        if (self->charactersController) self->charactersController->SetCollidersAvailability(true);
        self->StartWaves();
    });
    // Both wait for a cue: the entry for Play in ShowCoroutine, the exit for the sequence built
    // after a choice.
    appear->Pause();
    disappear->Pause();
    appearSeq = appear;
    disappearSeq = disappear;
}

// The heroes first wave together, then in turn without end. With three heroes and a delay of 3
// seconds, each waves again every 9 seconds. The loop stops only when killed, by a choice or by
// KillSequences.
void CharactersSelectionWindow::StartWaves() {
    if (!charactersController) return;
    for (auto& entry : characters) charactersController->TriggerWave(entry.type);
    auto waves = engine::Tween::NewSequence();
    for (auto& entry : characters) {
        waves->AppendInterval(charactersController->WaveDelay());
        waves->Append(charactersController->WaveTween(entry.type));
    }
    waves->SetLoops(-1, engine::LoopType::Restart);
    waveSeq = waves;
}

void CharactersSelectionWindow::OnCharacterSelected(int hero) {
    // Only the first choice counts until SetUpSelection clears the flag.
    if (wasSelected) return;
    if (waveSeq) waveSeq->Kill();
    // Darkens the heroes not chosen; joined tweens start together, the gradient taking 0.5 seconds
    // and the panel image 1 second.
    auto fade = engine::Tween::NewSequence();
    for (auto& entry : characters) {
        if (static_cast<int>(entry.type) == hero) continue;
        if (entry.gradientImage)
            fade->Join(
                engine::TweenColor(entry.gradientImage.get(), inactiveBackgroundColor, 0.5f));
        if (entry.placeholderImage)
            fade->Join(
                engine::TweenColor(entry.placeholderImage.get(), inactiveBackgroundColor, 1.0f));
    }
    fadeSeq = fade;
    const auto type = static_cast<CharacterType>(hero);
    // The hero is stored well before the listener runs, so the listener can rely on it.
    if (infoSetter) infoSetter->SetCurrentCharacter(type);
    wasSelected = true;
    if (charactersController) charactersController->TriggerHero(type);

    engine::Ref<CharactersSelectionWindow> self = this;
    auto hide = engine::Tween::NewSequence();
    // The delay leaves time for the chosen hero's cheer before the panels leave.
    hide->AppendInterval(exitDelay);
    if (disappearSeq) {
        disappearSeq->OnStart([self] {
            if (self && self->audioManager) self->audioManager->OnHideSelectionScreen();
        });
        hide->Append(disappearSeq);
    }
    // Joined to the exit, so the background fades while the panels slide away.
    if (background) hide->Join(engine::TweenFade(background.get(), 0, 1));
    hide->OnComplete([self] {
        if (!self) return;
        self->InvokeListener(false);
        // The listener may have destroyed the window, so the reference is tested again before
        // hiding.
        if (self) self->Hide();
    });
    hideSeq = hide;
}

void CharactersSelectionWindow::KillSequences() {
    // Walks over the addresses of the handles, so the reset clears the members themselves and a
    // second call finds nothing to kill.
    for (engine::TweenPtr* seq : {&appearSeq, &disappearSeq, &waveSeq, &fadeSeq, &hideSeq}) {
        if (*seq) (*seq)->Kill();
        seq->reset();
    }
}

void CharactersSelectionWindow::BeforeDestroy() {
    MiniGames::UiWindow::BeforeDestroy();
    // Withdraws the button that ShowCoroutine made available.
    if (ReturnButton()) ReturnButton()->SetReturnButtonAvailability(false);
    KillSequences();
    choice_.Reset();
}

}  // namespace Selection

}  // namespace Game::Levels::Activities::VorboCoding::Ui

namespace ui = Game::Levels::Activities::VorboCoding::Ui;

// Binds the types and their content field names. Optional injections may stay null, which is why
// their users test them; the template provider's asset holder is the one required injection.
ENGINE_REGISTER(ui::UiController, Game::Levels::MiniGames::UiController,
                "Game.Levels.Activities.VorboCoding.Ui.UiController")
ENGINE_REGISTER(ui::WindowPrefabProvider, void,
                "Game.Levels.Activities.VorboCoding.Ui.WindowPrefabProvider",
                t.Interface<Game::Levels::MiniGames::IWindowPrefabProvider>();
                t.Inject("assetReferencesHolder", &ui::WindowPrefabProvider::assetReferencesHolder))
ENGINE_REGISTER(ui::ScreenCharacter, Game::Levels::MiniGames::ScreenCharacter,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.ScreenCharacter")
ENGINE_REGISTER(ui::Selection::WinScreenCharactersController,
                Game::Levels::MiniGames::WinScreenCharactersController,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.WinScreenCharactersController",
                t.InjectOptional("infoProvider",
                                 &ui::Selection::WinScreenCharactersController::infoProvider))
ENGINE_REGISTER(ui::LevelCompletedWindow, Game::Levels::MiniGames::LevelCompletedWindow,
                "Game.Levels.Activities.VorboCoding.Ui.LevelCompletedWindow",
                t.InjectOptional("infoProvider", &ui::LevelCompletedWindow::infoProvider);
                t.InjectOptional("lightAdjuster", &ui::LevelCompletedWindow::lightAdjuster))
ENGINE_REGISTER(ui::Selection::LoadingWindow, Game::Levels::MiniGames::UiWindow,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.LoadingWindow",
                t.InjectOptional("audioManager", &ui::Selection::LoadingWindow::audioManager);
                t.Field("canvasGroup", &ui::Selection::LoadingWindow::canvasGroup);
                t.Field("movingPlaceholder", &ui::Selection::LoadingWindow::movingPlaceholder);
                t.Field("moveDuration", &ui::Selection::LoadingWindow::moveDuration);
                t.Field("fadeDuration", &ui::Selection::LoadingWindow::fadeDuration);
                t.Field("fadeDelay", &ui::Selection::LoadingWindow::fadeDelay))
ENGINE_REGISTER(ui::Selection::SelectionScreenPlaceholder, void,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.SelectionScreenPlaceholder",
                t.Field("type", &ui::Selection::SelectionScreenPlaceholder::type);
                t.Field("placeholder", &ui::Selection::SelectionScreenPlaceholder::placeholder);
                t.Field("placeholderImage",
                        &ui::Selection::SelectionScreenPlaceholder::placeholderImage);
                t.Field("gradientImage", &ui::Selection::SelectionScreenPlaceholder::gradientImage))
ENGINE_REGISTER(
    ui::Selection::CharactersSelectionWindow, Game::Levels::MiniGames::UiWindow,
    "Game.Levels.Activities.VorboCoding.Ui.Selection.CharactersSelectionWindow",
    t.InjectOptional("infoSetter", &ui::Selection::CharactersSelectionWindow::infoSetter);
    t.InjectOptional("lightAdjuster", &ui::Selection::CharactersSelectionWindow::lightAdjuster);
    t.InjectOptional("audioManager", &ui::Selection::CharactersSelectionWindow::audioManager);
    t.Field("charactersController",
            &ui::Selection::CharactersSelectionWindow::charactersController);
    t.Field("characters", &ui::Selection::CharactersSelectionWindow::characters);
    t.Field("background", &ui::Selection::CharactersSelectionWindow::background);
    t.Field("exitDelay", &ui::Selection::CharactersSelectionWindow::exitDelay);
    t.Field("characterAppearDuration",
            &ui::Selection::CharactersSelectionWindow::characterAppearDuration);
    t.Field("inactiveBackgroundColor",
            &ui::Selection::CharactersSelectionWindow::inactiveBackgroundColor))
