#pragma once
// The app's one back-navigation stack, registered in the ServiceContainer under
// INavigationService. Kept across scene loads, so the stack and its back-key check outlive every
// scene. Header-only: lower layers may hold the interface without linking the screens.
#include <memory>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/input/input.h"
#include "ui/navigation_command.h"

namespace Tamblin::UI {

class INavigationService {
public:
    virtual ~INavigationService() = default;
    // Adds a back step; a TerminatingNavigationCommand empties the stack instead.
    virtual void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) = 0;
    // Removes the top step, then runs its Back; nothing on an empty stack.
    virtual void PopNavigationCommand() = 0;
};

class NavigationService : public Quillmoth::Core::Singleton<NavigationService>,
                          public INavigationService {
    ENGINE_OBJECT(NavigationService, Quillmoth::Core::Singleton<NavigationService>)
public:
    void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) override {
        if (!command) return;
        if (std::dynamic_pointer_cast<TerminatingNavigationCommand>(command)) {
            navCommands.clear();
            return;
        }
        // At most one scene step, always at the bottom.
        if (std::dynamic_pointer_cast<SceneNavigationCommand>(command)) navCommands.clear();
        navCommands.push_back(std::move(command));
    }

    void PopNavigationCommand() override {
        if (navCommands.empty()) return;
        // Off the stack before its action runs, so the action may push new steps.
        auto top = std::move(navCommands.back());
        navCommands.pop_back();
        top->Back();
    }

    std::size_t Count() const { return navCommands.size(); }
    const NavigationCommand* Peek() const {
        return navCommands.empty() ? nullptr : navCommands.back().get();
    }

protected:
    // The hardware back key (Escape) pops one step a press, unless the top refuses it.
    void Update() override {
        if (navCommands.empty() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
        if (dynamic_cast<const NoBackButtonNavigationCommand*>(navCommands.back().get())) return;
        PopNavigationCommand();
    }

private:
    std::vector<std::shared_ptr<NavigationCommand>> navCommands;
};

}  // namespace Tamblin::UI
