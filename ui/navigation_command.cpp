/*
 * Gives the terminating command an empty back action, as the stack never stores it.
 */
#include "ui/navigation_command.h"

namespace Tamblin::UI {

void TerminatingNavigationCommand::Back() {}

}  // namespace Tamblin::UI
