#pragma once
// One back step of the app's navigation stack.
namespace Tamblin::UI {

class NavigationCommand {
public:
    virtual ~NavigationCommand() = default;
    // Runs the step's back action.
    virtual void Back() = 0;
};

// Not a step but a signal: pushing it empties the stack, and it is never stored.
class TerminatingNavigationCommand final : public NavigationCommand {
public:
    TerminatingNavigationCommand() = default;
    void Back() override {}
};

}  // namespace Tamblin::UI
