#include "core/navigation/navigation_command.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Tamblin::UI::NavigationCommand;
using Tamblin::UI::TerminatingNavigationCommand;

// The stack tells the clearing signal from real steps by type, through the base pointer it is
// handed; running its back action must be harmless.
TEST(NavigationCommandTest, TheTerminatingCommandIsKnownThroughItsBaseAndHasNoBackAction) {
    std::shared_ptr<NavigationCommand> command = std::make_shared<TerminatingNavigationCommand>();
    EXPECT_NE(std::dynamic_pointer_cast<TerminatingNavigationCommand>(command), nullptr);
    EXPECT_NO_THROW(command->Back());
}

}  // namespace
