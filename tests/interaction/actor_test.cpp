#include "interaction/actors/actor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/world_test.h"

using namespace Game::Interaction::Actors;
using Game::Interaction::Actors::Actions::ActionStatus;

namespace {

class ActorTest : public testkit::WorldTest {};

TEST_F(ActorTest, ActionEventsReachSubscribersInOrderUntilTheyLeave) {
    auto* actor = Spawn<Actor>("Pibbo");
    std::vector<std::string> calls;
    IActor::ActionEventDelegate first = [&](const IActor::ActionEvent& e) {
        calls.push_back("first " + e.ActionId);
    };
    IActor::ActionEventDelegate second = [&](const IActor::ActionEvent& e) {
        calls.push_back("second " + std::to_string(static_cast<int>(e.Status)));
    };
    IActor& asInterface = *actor;
    asInterface.AddOnActionEvent(first);
    asInterface.AddOnActionEvent(second);

    asInterface.RaiseActionEvent({actor, "tap", ActionStatus::Started});
    asInterface.RemoveOnActionEvent(first);
    asInterface.RaiseActionEvent({actor, "tap", ActionStatus::Finished});
    EXPECT_EQ(calls, (std::vector<std::string>{"first tap", "second 1", "second 2"}));
}

TEST_F(ActorTest, ActionEventTextNamesCallerIdAndStatus) {
    auto* actor = Spawn<Actor>("Pibbo");
    EXPECT_EQ(IActor::ActionEvent(actor, "go_to", ActionStatus::PreStart).ToString(),
              "Caller:Actor, ActionId:go_to, Status:PreStart");
    EXPECT_EQ(IActor::ActionEvent(nullptr, "go_to", ActionStatus::UnableToStart).ToString(),
              "Caller:null, ActionId:go_to, Status:UnableToStart");
}

}  // namespace
