#pragma once
// The mini games' windows: full-screen panels made from templates under a canvas root, kept on a
// stack by one controller (ui_controller.h). The flow opens a window by type, gives it one
// callback (its listener) and shows it; the window calls the listener when the child is done
// there and leaves through `Hide`, whose close event makes the controller delete it.
#include <functional>
#include <string>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Game::Levels::MiniGames {

// The game's return button, as a window sees it.
class IReturnButtonProvider {
public:
    virtual ~IReturnButtonProvider() = default;
    virtual void SetReturnButtonAvailability(bool available) = 0;
};

class UiWindow : public engine::GameBehaviour {
    ENGINE_OBJECT(UiWindow, engine::GameBehaviour)
public:
    // Raised by `Hide` with the window.
    engine::Event<UiWindow*> OnClose;

    // Replaces the listener.
    virtual void AddListener(std::function<void()> action) {
        onActionPerformed = std::move(action);
    }
    // Starts the show routine on the window.
    virtual void Show();
    // The end of the frame, then the return button shown (when the game has one).
    virtual engine::Routine ShowCoroutine();
    // Clears the listener.
    virtual void BeforeDestroy() { onActionPerformed = nullptr; }
    virtual void Hide() { OnClose.Invoke(this); }
    // `BeforeDestroy` once: the controller runs it as it deletes the window, and the destruction
    // at the frame's end then leaves alone what the next window has set up meanwhile.
    void PrepareForDestroy() {
        if (prepared_) return;
        prepared_ = true;
        BeforeDestroy();
    }
    void OnDestroy() override { PrepareForDestroy(); }

    // The canvas kind the window is made under; each game names its kinds.
    int SpawnCanvasType() const { return _spawnCanvasType; }
    void SetSpawnCanvasType(int type) { _spawnCanvasType = type; }
    bool HasListener() const { return static_cast<bool>(onActionPerformed); }

protected:
    // A window wider than 2:1 gives its background's aspect-ratio fitter the ratio 2.
    void FitBackgroundToWideWindow(engine::Component* background) const;
    // Runs the listener when set; `once` clears it first.
    void InvokeListener(bool once);
    IReturnButtonProvider* ReturnButton() const { return windowsProvider.get(); }

    std::function<void()> onActionPerformed;
    std::shared_ptr<IReturnButtonProvider> windowsProvider;  // none in a game without the button
    int _spawnCanvasType = 0;
    engine::Coroutine showCoroutine;

private:
    bool prepared_ = false;
};

// A window class as the controller looks it up: its name for messages, and whether a window is
// one (a subclass counts).
struct WindowType {
    std::string name;
    std::function<bool(const UiWindow*)> matches;

    template <class T>
    static WindowType Of() {
        return {engine::TypeOf<T>().fullName,
                [](const UiWindow* w) { return dynamic_cast<const T*>(w) != nullptr; }};
    }
};

}  // namespace Game::Levels::MiniGames
