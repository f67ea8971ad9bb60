#pragma once
// The app's one back-navigation stack, registered in the ServiceContainer under
// INavigationService.
#include <memory>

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

}  // namespace Tamblin::UI
