#pragma once
// What the flow and the windows ask of the window controller, and where window templates come
// from. Window types are looked up as `WindowType`; the template forms name the class.
#include <functional>
#include <memory>

#include "engine/di/factory.h"
#include "levels/minigames/ui_window.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Game::Levels::MiniGames {

class IWindowsProvider {
public:
    virtual ~IWindowsProvider() = default;
    // The root of the first canvas entry of that kind; none when there is none.
    virtual engine::RectTransform* GetSpawnRoot(int canvasType) = 0;
    // The most recently pushed open window of the type, or none.
    virtual UiWindow* GetWindowOf(const WindowType& type) = 0;
    // Takes the top window off the stack, deleting it when it is of the type.
    virtual void RemoveWindowOf(const WindowType& type) = 0;
    // A new window of the type, the callback called with it first; unless additive, the old top
    // window is deleted after the new one exists. None, after an error, when it cannot be made.
    virtual UiWindow* CreateWindowOf(const WindowType& type, bool isAdditive,
                                     std::function<void(UiWindow*)> callback) = 0;
    // The return button's one action.
    virtual void SetReturnButtonAction(std::function<void()> action) = 0;

    template <class T>
    T* GetWindow() {
        return static_cast<T*>(GetWindowOf(WindowType::Of<T>()));
    }
    template <class T>
    void RemoveWindow() {
        RemoveWindowOf(WindowType::Of<T>());
    }
    template <class T>
    T* CreateWindow(bool isAdditive, std::function<void(T*)> callback = nullptr) {
        std::function<void(UiWindow*)> cb;
        if (callback) cb = [callback](UiWindow* w) { callback(static_cast<T*>(w)); };
        return static_cast<T*>(CreateWindowOf(WindowType::Of<T>(), isAdditive, std::move(cb)));
    }
};

// The template whose root window is of the type, or none.
class IWindowPrefabProvider {
public:
    virtual ~IWindowPrefabProvider() = default;
    virtual engine::SceneObject* GetWindowTemplate(const WindowType& type) = 0;
};

// The first template of the list whose root carries a window of the type.
engine::SceneObject* FindWindowTemplate(
    const std::vector<engine::Ref<engine::SceneObject>>& templates, const WindowType& type);

// Makes windows; the game's installer binds it to `WindowFactory`.
using UiWindowFactory =
    engine::PlaceholderFactory<UiWindow*, const WindowType&, std::function<void(UiWindow*)>>;

// Instantiates the type's template through the container under the canvas root of its kind, then
// calls back with the new window, its components already injected. A type without a template, or
// a kind without a root, is an error naming it, and no window.
class WindowFactory : public UiWindowFactory::Implementation {
    ENGINE_STRUCT(WindowFactory)
public:
    UiWindow* Create(const WindowType& type, std::function<void(UiWindow*)> callback) override;

private:
    std::shared_ptr<IWindowPrefabProvider> prefabProvider;
    std::shared_ptr<IWindowsProvider> windowsProvider;
    std::shared_ptr<engine::DiContainer> container;
};

}  // namespace Game::Levels::MiniGames
