#pragma once
// The app's back-navigation stack as its readers see it: registered in the ServiceContainer under
// INavigationService by the screens, which hold the one implementation.
#include <cstddef>
#include <memory>

#include "core/navigation/navigation_command.h"

namespace Tamblin::UI {

class INavigationService {
public:
    virtual ~INavigationService() = default;
    // Adds a back step; a TerminatingNavigationCommand empties the stack instead.
    virtual void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) = 0;
    // Removes the top step, then runs its Back; nothing on an empty stack.
    virtual void PopNavigationCommand() = 0;
    // Takes `command` off the stack wherever it lies, then runs its Back; false, and nothing run,
    // when it is not stacked. The steps above it stay (an overlay hidden under a dialog).
    virtual bool RemoveNavigationCommand(const NavigationCommand* command) = 0;
    // The steps stacked; a caller with somewhere of its own to go on an empty stack asks first.
    virtual std::size_t Count() const = 0;
};

}  // namespace Tamblin::UI
