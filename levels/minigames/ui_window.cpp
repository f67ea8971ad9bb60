#include "levels/minigames/ui_window.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"

namespace Game::Levels::MiniGames {

void UiWindow::Show() {
    showCoroutine = StartCoroutine(ShowCoroutine());
}

engine::Routine UiWindow::ShowCoroutine() {
    co_await engine::WaitForEndOfFrame{};
    if (windowsProvider) windowsProvider->SetReturnButtonAvailability(true);
}

void UiWindow::InvokeListener(bool once) {
    if (!onActionPerformed) return;
    auto action = onActionPerformed;
    if (once) onActionPerformed = nullptr;
    action();
}

}  // namespace Game::Levels::MiniGames

ENGINE_REGISTER(Game::Levels::MiniGames::UiWindow, engine::GameBehaviour,
                "Game.Levels.MiniGames.UiWindow",
                t.InjectOptional("windowsProvider",
                                 &Game::Levels::MiniGames::UiWindow::windowsProvider);
                t.Field("spawnCanvasType", &Game::Levels::MiniGames::UiWindow::_spawnCanvasType))
