/*
 * Pushes a terminating command through a shared_ptr to the base type and expects the stack double
 * to clear its depth, which relies on a dynamic cast finding the derived type. Its Back is also
 * called on its own and must not throw.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/navigation_service.h"

namespace {

using Tamblin::UI::INavigationService;
using Tamblin::UI::NavigationCommand;
using Tamblin::UI::TerminatingNavigationCommand;

// The stack rules the terminating signal stands for: it empties the stack and is never stored.
class RecordingStack final : public INavigationService {
public:
    void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) override {
        if (std::dynamic_pointer_cast<TerminatingNavigationCommand>(command)) {
            depth = 0;
            return;
        }
        ++depth;
    }
    void PopNavigationCommand() override {}
    int depth = 0;
};

TEST(NavigationCommandTest, TerminatingCommandIsRecognisedThroughTheBaseAndItsBackDoesNothing) {
    RecordingStack stack;
    stack.PushNavigationCommand(std::make_shared<TerminatingNavigationCommand>());
    std::shared_ptr<NavigationCommand> terminating = std::make_shared<TerminatingNavigationCommand>();
    EXPECT_NO_THROW(terminating->Back());
    // Set by hand, because depth is already 0 here and a push that did nothing would pass too.
    stack.depth = 2;
    stack.PushNavigationCommand(terminating);
    EXPECT_EQ(stack.depth, 0);
}

}  // namespace
