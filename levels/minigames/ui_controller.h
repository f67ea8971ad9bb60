#pragma once
// The window controller: the stack of open windows, the canvas roots windows are made under, and
// the game's single return button (which may be absent).
#include <memory>
#include <vector>

#include "core/views/component_base.h"
#include "engine/events/subscription.h"
#include "engine/ui/button.h"
#include "levels/minigames/windows_provider.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Game::Levels::MiniGames {

struct CanvasRoot {
    ENGINE_STRUCT(CanvasRoot)
public:
    int Type = 0;
    engine::Ref<engine::RectTransform> Root;
};

class UiController : public QXVCore::Harrowfen::Components::ComponentBase,
                     public IWindowsProvider,
                     public IReturnButtonProvider {
    ENGINE_OBJECT(UiController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    engine::RectTransform* GetSpawnRoot(int canvasType) override;
    UiWindow* GetWindowOf(const WindowType& type) override;
    void RemoveWindowOf(const WindowType& type) override;
    UiWindow* CreateWindowOf(const WindowType& type, bool isAdditive,
                             std::function<void(UiWindow*)> callback) override;
    void SetReturnButtonAction(std::function<void()> action) override;
    void SetReturnButtonAvailability(bool available) override;

    // Open windows, the oldest first.
    std::vector<UiWindow*> Windows() const;
    engine::Button* ReturnButton() const { return returnButton.get(); }
    void SetCanvases(std::vector<CanvasRoot> roots) { canvases = std::move(roots); }
    void SetReturnButton(engine::Button* button) { returnButton = button; }

    void OnDestroy() override;

private:
    struct OpenWindow {
        engine::Ref<UiWindow> window;
        engine::Subscription onClose;
    };
    // Off the stack when still on it, then destroyed.
    void DeleteWindow(UiWindow* window);

    std::shared_ptr<UiWindowFactory> windowFactory;
    std::vector<CanvasRoot> canvases;
    engine::Ref<engine::Button> returnButton;
    std::vector<OpenWindow> windows;
};

}  // namespace Game::Levels::MiniGames
