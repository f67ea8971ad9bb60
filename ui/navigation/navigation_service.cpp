/*
 * Keeps a stack of steps that can be undone, with the latest on top. Screens push commands, and
 * the Escape key, PopNavigationCommand or RemoveNavigationCommand takes one off and runs its Back.
 * A step always leaves the stack before its Back runs.
 */
#include "ui/navigation/navigation_service.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/loop/world.h"

namespace Tamblin::UI {

NavigationService::NavigationService() {
    engine::World::Current().SetExecutionOrder(StaticType(), kExecutionOrder);
}

void NavigationService::PushNavigationCommand(std::shared_ptr<NavigationCommand> command) {
    if (!command) return;
    // A terminating command only empties the stack: it is not stored, and Back is not called on
    // the steps dropped.
    if (std::dynamic_pointer_cast<TerminatingNavigationCommand>(command)) {
        navCommands.clear();
        return;
    }
    // At most one scene step, always at the bottom.
    if (std::dynamic_pointer_cast<SceneNavigationCommand>(command)) navCommands.clear();
    navCommands.push_back(std::move(command));
}

void NavigationService::PopNavigationCommand() {
    if (navCommands.empty()) return;
    // Off the stack before its action runs, so the action may push new steps.
    auto top = std::move(navCommands.back());
    navCommands.pop_back();
    top->Back();
}

// Takes out a step at any depth, matched by identity. If the same command was pushed twice, the
// one nearer the bottom goes. Returns false for null or a command not on the stack.
bool NavigationService::RemoveNavigationCommand(const NavigationCommand* command) {
    auto it = std::find_if(navCommands.begin(), navCommands.end(),
                           [command](const auto& step) { return step.get() == command; });
    if (!command || it == navCommands.end()) return false;
    auto step = std::move(*it);
    navCommands.erase(it);
    step->Back();
    return true;
}

void NavigationService::Update() {
    if (navCommands.empty() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // A top step of this kind swallows the key and also shields the steps below it. A direct
    // PopNavigationCommand still removes it.
    if (dynamic_cast<const NoBackButtonNavigationCommand*>(navCommands.back().get())) return;
    PopNavigationCommand();
}

ENGINE_REGISTER(NavigationService, Quillmoth::Core::Singleton<NavigationService>,
                "Tamblin.UI.NavigationService")

}  // namespace Tamblin::UI
