#include "activities/coding/ui/windows.h"

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/coding/challenge.h"
#include "activities/coding/progress/configs.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Game::Levels::Activities::VorboCoding::Ui {

engine::SceneObject* WindowPrefabProvider::GetWindowTemplate(const MiniGames::WindowType& type) {
    UiWindowsConfig* config = assetReferencesHolder ? assetReferencesHolder->UiWindows() : nullptr;
    return config ? MiniGames::FindWindowTemplate(config->windows, type) : nullptr;
}

bool Selection::WinScreenCharactersController::MaxLevelReached() const {
    auto info = infoProvider ? infoProvider->GetLevelCompletionInfo() : nullptr;
    return info && info->MaxLevelReached;
}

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
        movingPlaceholder->SetAnchoredPosition({at.x, at.y + movingPlaceholder->rect().height});
    }
    co_await engine::WaitForEndOfFrame{};
    if (!self) co_return;
    if (audioManager) audioManager->OnShowTransitionScreen();
    auto slidIn = [self] {
        if (!self) return;
        if (self->ReturnButton()) self->ReturnButton()->SetReturnButtonAvailability(false);
        self->InvokeListener(false);
    };
    if (!movingPlaceholder) {
        slidIn();
        co_return;
    }
    movingTween =
        engine::TweenLocalMove(movingPlaceholder.get(), engine::Vector3::zero(), moveDuration);
    movingTween->OnComplete(slidIn);
}

void LoadingWindow::Hide() {
    if (movingTween) movingTween->Kill();
    movingTween.reset();
    if (!canvasGroup) {
        MiniGames::UiWindow::Hide();
        return;
    }
    fading_ = true;
    engine::Ref<LoadingWindow> self = this;
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    fadeTween = engine::TweenFloat(group->alpha(), 0.0f, fadeDuration, [group](float alpha) {
        if (group) group->SetAlpha(alpha);
    });
    fadeTween->SetDelay(fadeDelay);
    fadeTween->OnComplete([self] {
        if (self) self->MiniGames::UiWindow::Hide();
    });
}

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

void CharactersSelectionWindow::Awake() {
    if (button) button->onClick().AddListener([this] { Pick(); });
    if (lightAdjuster) lightAdjuster->SetSelection();
}

void CharactersSelectionWindow::BeforeDestroy() {
    MiniGames::UiWindow::BeforeDestroy();
    if (ReturnButton()) ReturnButton()->SetReturnButtonAvailability(false);
}

void CharactersSelectionWindow::Pick() {
    if (infoSetter) infoSetter->SetCurrentCharacter(character);
    InvokeListener(false);
}

}  // namespace Selection

}  // namespace Game::Levels::Activities::VorboCoding::Ui

namespace ui = Game::Levels::Activities::VorboCoding::Ui;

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
ENGINE_REGISTER(ui::Selection::CharactersSelectionWindow, Game::Levels::MiniGames::UiWindow,
                "Game.Levels.Activities.VorboCoding.Ui.Selection.CharactersSelectionWindow",
                t.InjectOptional("infoSetter",
                                 &ui::Selection::CharactersSelectionWindow::infoSetter);
                t.InjectOptional("lightAdjuster",
                                 &ui::Selection::CharactersSelectionWindow::lightAdjuster);
                t.Field("button", &ui::Selection::CharactersSelectionWindow::button);
                t.Field("character", &ui::Selection::CharactersSelectionWindow::character))
