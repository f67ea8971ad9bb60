/*
 * Gives a mini-game window its shared behaviour: the delayed show step, the background fit for
 * wide screens and the call to its one listener. The return button is switched on through the
 * provider, which may be absent.
 */
#include "levels/minigames/ui_window.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/rect_transform.h"

namespace Game::Levels::MiniGames {

void UiWindow::Show() {
    showCoroutine = StartCoroutine(ShowCoroutine());
}

engine::Routine UiWindow::ShowCoroutine() {
    co_await engine::WaitForEndOfFrame{};
    if (windowsProvider) windowsProvider->SetReturnButtonAvailability(true);
}

void UiWindow::FitBackgroundToWideWindow(engine::Component* background) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect || !background) return;
    const auto r = rect->rect();
    // The height test keeps the division from running on zero. At 2400 by 1000 the ratio 2.4 sets
    // the fitter to 2; exactly 2:1 changes nothing.
    if (r.height > 0 && r.width / r.height - 2 > 0)
        if (auto* fitter = background->GetComponent<engine::AspectRatioFitter>())
            fitter->SetAspectRatio(2);
}

void UiWindow::InvokeListener(bool once) {
    if (!onActionPerformed) return;
    // The call runs on a copy, so the action may replace or clear the listener, and one it sets
    // survives `once`.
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
