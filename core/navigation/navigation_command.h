#pragma once
// One back step of the app's navigation stack. The service tells the kinds apart by type only, so
// the kinds add no state to the back action their pusher hands them.
#include <functional>
#include <utility>

namespace Tamblin::UI {

class NavigationCommand {
public:
    virtual ~NavigationCommand() = default;
    // Runs the step's back action.
    virtual void Back() = 0;
};

// A step whose back action is given by its pusher.
class BaseNavigationCommand : public NavigationCommand {
public:
    explicit BaseNavigationCommand(std::function<void()> backed) : backed(std::move(backed)) {}
    void Back() override {
        if (backed) backed();
    }

private:
    std::function<void()> backed;
};

// Return to a scene that was left; pushing one empties the stack first.
class SceneNavigationCommand : public BaseNavigationCommand {
public:
    using BaseNavigationCommand::BaseNavigationCommand;
};

// Return from one screen of the current scene to another.
class ScreenNavigationCommand : public BaseNavigationCommand {
public:
    using BaseNavigationCommand::BaseNavigationCommand;
};

// Close an open dialog.
class DialogNavigationCommand : public BaseNavigationCommand {
public:
    using BaseNavigationCommand::BaseNavigationCommand;
};

// A step the hardware back key must not pop (loading overlay, input blocker).
class NoBackButtonNavigationCommand : public BaseNavigationCommand {
public:
    using BaseNavigationCommand::BaseNavigationCommand;
};

// Not a step but a signal: pushing it empties the stack, and it is never stored.
class TerminatingNavigationCommand final : public NavigationCommand {
public:
    TerminatingNavigationCommand() = default;
    void Back() override {}
};

}  // namespace Tamblin::UI
