/*
 * Opens, stacks and closes windows. CreateWindowOf has the factory find a template for the type,
 * look up the canvas root of the template's kind and instantiate the window there. The controller
 * then pushes it on a stack whose back is the top, together with a subscription to its OnClose,
 * which leads to DeleteWindow. The entry owns that subscription, so taking an entry off the stack
 * also stops listening to its window.
 */
#include "levels/minigames/ui_controller.h"

#include <algorithm>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Game::Levels::MiniGames {

using Core::Util::GDebug::GDebug;

engine::SceneObject* FindWindowTemplate(
    const std::vector<engine::Ref<engine::SceneObject>>& templates, const WindowType& type) {
    // List order decides when several templates match; empty entries and objects without a window
    // component are passed over.
    for (const auto& tpl : templates) {
        if (!tpl) continue;
        if (auto* window = tpl->GetComponent<UiWindow>(); window && type.matches(window))
            return tpl.get();
    }
    return nullptr;
}

// Null means a template or root was not found; the error is logged and the callback is not run.
UiWindow* WindowFactory::Create(const WindowType& type, std::function<void(UiWindow*)> callback) {
    engine::SceneObject* tpl = prefabProvider ? prefabProvider->GetWindowTemplate(type) : nullptr;
    if (!tpl) {
        GDebug::LogError("[UiWindow.Factory] No window template of type " + type.name);
        return nullptr;
    }
    // Relies on the provider returning only objects that carry a window component, as
    // FindWindowTemplate does.
    const int kind = tpl->GetComponent<UiWindow>()->SpawnCanvasType();
    engine::RectTransform* root = windowsProvider ? windowsProvider->GetSpawnRoot(kind) : nullptr;
    if (!root) {
        GDebug::LogError(fmt::format("[UiWindow.Factory] No canvas root of kind {} for window {}",
                                     kind, type.name));
        return nullptr;
    }
    engine::SceneObject* made = container->InstantiateTemplate(tpl, root);
    auto* window = made->GetComponent<UiWindow>();
    // Runs before the controller has stacked the window or subscribed to it, so GetWindowOf cannot
    // find this window from inside the callback.
    if (callback) callback(window);
    return window;
}

engine::RectTransform* UiController::GetSpawnRoot(int canvasType) {
    // The first entry of a kind wins. With roots of kinds 0 and 1, asking for 2 gives null, which
    // the factory reports as an error.
    for (auto& canvas : canvases)
        if (canvas.Type == canvasType) return canvas.Root.get();
    return nullptr;
}

UiWindow* UiController::GetWindowOf(const WindowType& type) {
    // Searched from the back, so of two open windows that match, the one opened later is returned.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (it->window && type.matches(it->window.get())) return it->window.get();
    return nullptr;
}

void UiController::RemoveWindowOf(const WindowType& type) {
    if (windows.empty()) return;
    OpenWindow top = std::move(windows.back());
    windows.pop_back();
    if (top.window && type.matches(top.window.get())) {
        // Dropped before the preparation, so a close raised during it does not come back through
        // DeleteWindow.
        top.onClose.Reset();
        top.window->PrepareForDestroy();
        engine::Object::Destroy(top.window->sceneObject());
    }
}

UiWindow* UiController::CreateWindowOf(const WindowType& type, bool isAdditive,
                                       std::function<void(UiWindow*)> callback) {
    if (!windowFactory) {
        GDebug::LogError("[UiController] No window factory for " + type.name);
        return nullptr;
    }
    // Made before the old window is removed, so a failed creation leaves the current one open.
    UiWindow* window = windowFactory->Create(type, std::move(callback));
    if (!window) return nullptr;
    engine::Ref<UiWindow> made = window;
    // Replaces only the top: with A and B open, a non-additive C leaves A and C, an additive one
    // A, B and C.
    if (!isAdditive && !windows.empty()) DeleteWindow(windows.back().window.get());
    if (!made) return nullptr;  // the old window's destruction took it along
    made->transform()->SetAsFirstSibling();
    OpenWindow open{made, {}};
    // The handler captures this controller, so the subscription is kept in the stack entry and
    // ends with it.
    open.onClose = made->OnClose.Subscribe([this](UiWindow* closing) { DeleteWindow(closing); });
    windows.push_back(std::move(open));
    return made.get();
}

void UiController::DeleteWindow(UiWindow* window) {
    auto it = std::find_if(windows.begin(), windows.end(),
                           [window](const OpenWindow& w) { return w.window.get() == window; });
    // Erased before the window is prepared for destruction, so its OnClose no longer has this
    // controller as listener. A window that is not on the stack skips this but is still destroyed
    // below.
    if (it != windows.end()) windows.erase(it);
    if (!window || !engine::IsAlive(window)) return;
    // At once, not when the destruction comes at the frame's end: a tween ending meanwhile
    // finds no listener.
    window->PrepareForDestroy();
    engine::Object::Destroy(window->sceneObject());
}

void UiController::SetReturnButtonAction(std::function<void()> action) {
    if (!returnButton) return;
    // Earlier listeners are cleared first, so one press runs just the latest action instead of
    // every action set so far.
    returnButton->onClick().RemoveAllListeners();
    returnButton->onClick().AddListener(std::move(action));
}

void UiController::SetReturnButtonAvailability(bool available) {
    if (returnButton) returnButton->sceneObject()->SetActive(available);
}

std::vector<UiWindow*> UiController::Windows() const {
    std::vector<UiWindow*> out;
    // Windows destroyed elsewhere can leave empty entries on the stack; they are left out, so the
    // result may be shorter than the stack.
    for (auto& w : windows)
        if (w.window) out.push_back(w.window.get());
    return out;
}

void UiController::OnDestroy() {
    if (returnButton) returnButton->onClick().RemoveAllListeners();
    // Drops the close subscriptions, whose handlers point at this controller; the windows
    // themselves are not destroyed here.
    windows.clear();
    ComponentBase::OnDestroy();
}

}  // namespace Game::Levels::MiniGames

// The factory and its collaborators are injected, while the canvases and the return button are
// plain fields. The controller is also registered under both of its interfaces.
ENGINE_REGISTER(Game::Levels::MiniGames::CanvasRoot, void, "Game.Levels.MiniGames.CanvasRoot",
                t.Field("Type", &Game::Levels::MiniGames::CanvasRoot::Type);
                t.Field("Root", &Game::Levels::MiniGames::CanvasRoot::Root))
ENGINE_REGISTER(Game::Levels::MiniGames::WindowFactory, void, "Game.Levels.MiniGames.WindowFactory",
                t.Inject("prefabProvider", &Game::Levels::MiniGames::WindowFactory::prefabProvider);
                t.Inject("windowsProvider",
                         &Game::Levels::MiniGames::WindowFactory::windowsProvider);
                t.Inject("container", &Game::Levels::MiniGames::WindowFactory::container))
ENGINE_REGISTER(Game::Levels::MiniGames::UiController,
                QXVCore::Harrowfen::Components::ComponentBase, "Game.Levels.MiniGames.UiController",
                t.Interface<Game::Levels::MiniGames::IWindowsProvider>();
                t.Interface<Game::Levels::MiniGames::IReturnButtonProvider>();
                t.Inject("windowFactory", &Game::Levels::MiniGames::UiController::windowFactory);
                t.Field("canvases", &Game::Levels::MiniGames::UiController::canvases);
                t.Field("returnButton", &Game::Levels::MiniGames::UiController::returnButton))
