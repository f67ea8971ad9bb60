// Per-agent action queues and the leaf and composite actions they run.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/actions/action.h"
#include "core/actions/action_group.h"
#include "core/actions/action_management_service.h"
#include "core/actions/action_selector.h"
#include "core/actions/action_sequence.h"
#include "core/actions/custom_action.h"

namespace {

using namespace Quillmoth::ActionManagement;
using S = ActionState;

// Answers its script one update at a time, then keeps giving the last answer.
std::shared_ptr<Action> Leaf(std::vector<S> script, bool canCancel = true, int* starts = nullptr) {
    // The position lives on the heap so that copies of the update callback share one place in the
    // script.
    auto step = std::make_shared<std::size_t>(0);
    return std::make_shared<Action>(
        [starts] {
            if (starts) ++*starts;
        },
        [script = std::move(script), step] {
            // The index stops at the last entry while the counter goes on: {InProgress, Success}
            // answers InProgress, Success, Success and so on. The script needs at least one entry,
            // since size() - 1 wraps around for an empty one.
            return script[std::min((*step)++, script.size() - 1)];
        },
        canCancel);
}

// Tests clear the flag to play an agent that has gone away while its actions are still queued.
struct Agent : IActionAgent {
    bool valid = true;
    bool IsValid() const override { return valid; }
};

// Counts what an action announces.
struct Announcements {
    int finished = 0, failed = 0, cancelled = 0;
    // The listeners hold this object's address and are not removed, so it must stay in place for
    // as long as the action can announce anything.
    explicit Announcements(IAction& action) {
        action.Finished().AddListener([this] { ++finished; });
        action.Failed().AddListener([this] { ++failed; });
        action.Cancelled().AddListener([this] { ++cancelled; });
    }
};

// Services, leaves and composites are all driven through the same interface, so one helper serves
// them all.
void Tick(Quillmoth::IUpdatable& u, int times) {
    for (int i = 0; i < times; ++i) u.Update();
}

class ActionManagementTest : public ::testing::Test {
protected:
    ActionManagementTest() {
        // The handles are stored as shared pointers, so an action that has left its queue can
        // still be compared afterwards.
        service.FinishedAction().AddListener([this](AgentHandle a, ActionHandle x) {
            finished.emplace_back(std::move(a), std::move(x));
        });
        service.FailedAction().AddListener([this](AgentHandle a, ActionHandle x) {
            failed.emplace_back(std::move(a), std::move(x));
        });
    }
    ActionManagementService service;
    std::shared_ptr<Agent> agent = std::make_shared<Agent>();
    std::vector<std::pair<AgentHandle, ActionHandle>> finished, failed;
};

// Starting takes a service update of its own, and the script is first asked on the following one.
// The first action, with three answers, therefore leaves on the fourth update. The second starts
// on the fifth and fails on the sixth, which removes it just as success would.
TEST_F(ActionManagementTest, HeadsStartRunAndLeaveOnTheirAnnouncement) {
    int secondStarts = 0;
    auto first = Leaf({S::InProgress, S::InProgress, S::Success});
    auto second = Leaf({S::Failure}, true, &secondStarts);
    service.Enqueue(agent, first);
    service.Enqueue(agent, second);
    EXPECT_EQ(service.Count(agent), 2);

    service.Update();  // starts the first
    EXPECT_EQ(first->State(), S::InProgress);
    Tick(service, 2);
    EXPECT_EQ(service.Count(agent), 2);
    EXPECT_EQ(secondStarts, 0);
    service.Update();  // first succeeds
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, agent);
    EXPECT_EQ(finished[0].second, first);
    EXPECT_EQ(service.Count(agent), 1);

    service.Update();
    EXPECT_EQ(secondStarts, 1);
    service.Update();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].second, second);
    EXPECT_EQ(service.Count(agent), 0);
    // Further updates on the emptied queue must not announce the old action again.
    Tick(service, 3);
    EXPECT_EQ(finished.size(), 1u);
    // Asking about an agent that was never enqueued gives zero.
    EXPECT_EQ(service.Count(std::make_shared<Agent>()), 0);
}

TEST_F(ActionManagementTest, AgentsAreTickedIndependently) {
    auto other = std::make_shared<Agent>();
    auto mine = Leaf({S::Success});
    auto theirs = Leaf({S::InProgress, S::Success});
    service.Enqueue(agent, mine);
    service.Enqueue(other, theirs);
    // Two updates are a start and one answer: enough for the one-entry script, while the other
    // agent's still lacks its Success.
    Tick(service, 2);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, agent);
    service.Update();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[1].first, other);
}

// Validity is looked at during the service's update. That update cancels the running head by force
// and drops the waiting action too, and neither counts as finished.
TEST_F(ActionManagementTest, AnInvalidAgentLosesItsQueueAndItsHeadIsForcedToCancel) {
    auto head = Leaf({S::InProgress}, false);
    Announcements heard(*head);
    service.Enqueue(agent, head);
    service.Enqueue(agent, Leaf({S::Success}));
    service.Update();
    agent->valid = false;
    service.Update();
    EXPECT_EQ(heard.cancelled, 1);  // forced, although it cannot be cancelled
    EXPECT_EQ(service.Count(agent), 0);
    EXPECT_TRUE(finished.empty());
}

TEST_F(ActionManagementTest, SetActionDropsACancellableHeadAndEverythingWaiting) {
    auto head = Leaf({S::InProgress, S::Success});
    Announcements heard(*head);
    service.Enqueue(agent, head);
    service.Enqueue(agent, Leaf({S::Success}));
    service.Enqueue(agent, Leaf({S::Success}));
    // Only starts the head, so its script is still at the first entry when the test updates it by
    // hand further down.
    service.Update();
    auto replacement = Leaf({S::InProgress});
    service.SetAction(agent, replacement);
    EXPECT_EQ(heard.cancelled, 1);
    EXPECT_EQ(service.Count(agent), 1);

    // The dropped head finishing on someone else's tick does not take the new head with it.
    head->Update();
    // This second call is the one that answers Success. If the service still listened to the
    // dropped head, it would remove the replacement here.
    head->Update();
    EXPECT_EQ(service.Count(agent), 1);
    EXPECT_TRUE(finished.empty());
    // The replacement gets its start on this update, which shows that it is now the real head of
    // the queue.
    service.Update();
    EXPECT_EQ(replacement->State(), S::InProgress);
}

TEST_F(ActionManagementTest, SetActionKeepsAHeadThatCannotBeCancelled) {
    auto head = Leaf({S::InProgress, S::Success}, false);
    Announcements heard(*head);
    service.Enqueue(agent, head);
    service.Enqueue(agent, Leaf({S::Success}));
    service.Update();
    auto next = Leaf({S::Success});
    service.SetAction(agent, next);
    EXPECT_EQ(heard.cancelled, 0);
    // The two are the head and the new action; the one that was waiting between them has been
    // dropped.
    EXPECT_EQ(service.Count(agent), 2);
    // The three updates give InProgress, then Success, then the start of the new action, which has
    // not been asked for an answer yet.
    Tick(service, 3);  // the head runs to its end, then the new action starts
    EXPECT_EQ(heard.finished, 1);
    EXPECT_EQ(next->State(), S::InProgress);

    // A lone head that cannot be cancelled is kept as it is.
    auto other = std::make_shared<Agent>();
    // No update has run for this agent, so the rule holds for a head that has not even started.
    service.Enqueue(other, Leaf({S::InProgress}, false));
    service.SetAction(other, Leaf({S::Success}));
    EXPECT_EQ(service.Count(other), 2);
}

TEST(ActionTest, LeafStartsRunsAndCancelsOnlyWhenAllowed) {
    ActionState seenAtStart = S::Idle;
    std::shared_ptr<Action> leaf;
    // The callback captures the pointer by reference because the leaf does not exist yet when the
    // lambda is written. It reads the state during Start, which must already be InProgress by
    // then.
    leaf = std::make_shared<Action>([&] { seenAtStart = leaf->State(); }, [] { return S::Success; },
                                    false);
    Announcements heard(*leaf);
    leaf->Start();
    EXPECT_EQ(seenAtStart, S::InProgress);
    Tick(*leaf, 2);
    EXPECT_EQ(heard.finished, 2);  // asked again on every tick
    leaf->Cancel(false);
    EXPECT_EQ(heard.cancelled, 0);
    leaf->Cancel(true);
    EXPECT_EQ(heard.cancelled, 1);
    EXPECT_EQ(leaf->State(), S::Success);  // cancelling leaves the state

    // A leaf can also end itself: an update callback that answers Cancelled causes the
    // announcement without any call to Cancel, and here even without Start.
    auto selfCancelling = Leaf({S::Cancelled});
    Announcements own(*selfCancelling);
    selfCancelling->Update();
    EXPECT_EQ(own.cancelled, 1);
    // Missing callbacks are refused by the constructor, not discovered at the first update.
    EXPECT_THROW(Action(nullptr, nullptr, true), std::invalid_argument);
}

// A sequence announces success only after its last member. The three scripts of the first one hold
// four answers, yet it takes six updates, so moving between members costs updates too.
TEST(ActionTest, SequenceRunsMembersInTurnAndFailsAtTheFirstFailure) {
    int thirdStarts = 0;
    ActionSequence ok(true,
                      {Leaf({S::Success}), Leaf({S::InProgress, S::Success}), Leaf({S::Success})});
    Announcements okHeard(ok);
    ok.Start();
    Tick(ok, 5);
    EXPECT_EQ(okHeard.finished, 0);
    ok.Update();
    EXPECT_EQ(okHeard.finished, 1);
    EXPECT_EQ(ok.State(), S::InProgress);  // the owner reacts to the announcement

    // The second member fails by the third update. That ends the sequence, and the start counter
    // proves that the third member was never reached.
    ActionSequence bad(
        true, {Leaf({S::Success}), Leaf({S::Failure}), Leaf({S::Success}, true, &thirdStarts)});
    Announcements badHeard(bad);
    bad.Start();
    Tick(bad, 3);
    EXPECT_EQ(badHeard.failed, 1);
    EXPECT_EQ(badHeard.finished, 0);
    EXPECT_EQ(thirdStarts, 0);

    // With nothing to run, the first update already counts as success. An empty selector does the
    // opposite and fails.
    ActionSequence empty(true, {});
    Announcements emptyHeard(empty);
    empty.Start();
    empty.Update();
    EXPECT_EQ(emptyHeard.finished, 1);
}

TEST_F(ActionManagementTest, SelectorTriesMembersUntilOneSucceeds) {
    // One update starts the selector and two go to each failing member, which makes five. The
    // sixth starts the last member, the seventh answers InProgress and the eighth Success.
    auto found = std::make_shared<ActionSelector>(
        true, Actions{Leaf({S::Failure}), Leaf({S::Failure}), Leaf({S::InProgress, S::Success})});
    service.Enqueue(agent, found);
    Tick(service, 7);  // the selector starts, then each member starts and is ticked
    EXPECT_TRUE(finished.empty());
    service.Update();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].second, found);

    auto none = std::make_shared<ActionSelector>(
        true, Actions{Leaf({S::Failure}), Leaf({S::Failure}), Leaf({S::Failure})});
    Announcements heard(*none);
    service.Enqueue(agent, none);
    // Ten updates are more than the three failures need. The counts staying at one show that the
    // failed selector has left the queue and is not asked again.
    Tick(service, 10);
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_EQ(service.Count(agent), 0);

    // No member means none that could succeed, so an empty selector fails on its first update.
    ActionSelector empty(true, {});
    Announcements emptyHeard(empty);
    empty.Start();
    empty.Update();
    EXPECT_EQ(emptyHeard.failed, 1);
}

TEST(ActionTest, GroupFinishesWhenNoMemberIsInProgress) {
    // Members are updated side by side, not in turn. After one update the second still answers
    // InProgress, which holds the group open; after two both have failed. The group then reports
    // Success all the same, because it only waits for its members and does not judge their
    // results.
    ActionGroup allFail(true, {Leaf({S::Failure}), Leaf({S::InProgress, S::Failure})});
    Announcements heard(allFail);
    allFail.Start();
    allFail.Update();
    EXPECT_EQ(heard.finished, 0);
    allFail.Update();
    EXPECT_EQ(heard.finished, 1);
    EXPECT_EQ(heard.failed, 0);
    EXPECT_EQ(allFail.State(), S::Success);

    ActionGroup empty(true, {});
    Announcements emptyHeard(empty);
    empty.Start();
    empty.Update();
    EXPECT_EQ(emptyHeard.finished, 1);
}

// A group that cannot be cancelled shields its members too: without force, not even the willing
// one hears anything. With force, both members and the group announce it once each, and the
// group's state becomes Cancelled, whereas a leaf keeps its state.
TEST(ActionTest, GroupCancelReachesEveryMemberWithTheSameForce) {
    auto stubborn = Leaf({S::InProgress}, false);
    auto willing = Leaf({S::InProgress}, true);
    Announcements stubbornHeard(*stubborn), willingHeard(*willing);
    ActionGroup locked(false, {stubborn, willing});
    Announcements lockedHeard(locked);
    locked.Cancel(false);
    EXPECT_EQ(lockedHeard.cancelled, 0);
    EXPECT_EQ(willingHeard.cancelled, 0);
    locked.Cancel(true);
    EXPECT_EQ(locked.State(), S::Cancelled);
    EXPECT_EQ(stubbornHeard.cancelled, 1);
    EXPECT_EQ(willingHeard.cancelled, 1);
    EXPECT_EQ(lockedHeard.cancelled, 1);

    // The same two leaves are reused, so their counts carry on from one. The group lets the
    // unforced request through, and each leaf then decides by its own setting.
    ActionGroup open(true, {stubborn, willing});
    open.Cancel(false);
    EXPECT_EQ(stubbornHeard.cancelled, 1);  // not forced, so it keeps going
    EXPECT_EQ(willingHeard.cancelled, 2);
}

TEST(ActionTest, PriorityMemberDecidesTheGroup) {
    // Without an index the first member decides. Its Success ends the group although the other
    // member is still in progress.
    PriotisedActionGroup first(true, {Leaf({S::Success}), Leaf({S::InProgress})});
    Announcements firstHeard(first);
    first.Start();
    first.Update();
    EXPECT_EQ(firstHeard.finished, 1);
    EXPECT_EQ(first.State(), S::Success);

    // Index 1 picks the second member, whose script reaches Failure on the second update. The
    // first member, still in progress, does not hold the group back.
    PriotisedActionGroup second(true, 1,
                                {Leaf({S::InProgress}), Leaf({S::InProgress, S::Failure})});
    Announcements secondHeard(second);
    second.Start();
    Tick(second, 2);
    EXPECT_EQ(secondHeard.failed, 1);
    EXPECT_EQ(second.State(), S::Failure);

    // The index counts from zero and must name a member. With a single member only 0 would do, so
    // 2 is refused on construction.
    EXPECT_THROW(PriotisedActionGroup(true, 2, {Leaf({S::Success})}), std::out_of_range);
}

// A sequence does not take the cancelling of a member as its own cancelling, even when it is
// forced.
TEST(ActionTest, CancellingAMemberLeavesItsCompositeRunning) {
    auto member = Leaf({S::InProgress});
    ActionSequence sequence(true, {member, Leaf({S::Success})});
    Announcements heard(sequence);
    sequence.Start();
    member->Cancel(true);
    EXPECT_EQ(heard.cancelled, 0);
    EXPECT_EQ(sequence.State(), S::InProgress);
}

// The test keeps the leaf alive while its owner is destroyed. The leaf's later announcement must
// not reach a listener that uses the dead owner; passing means only that both updates return
// normally.
TEST(ActionTest, MembersAndActionsOutlivingTheirOwnersAreHarmless) {
    auto member = Leaf({S::Success});
    {
        ActionSequence sequence(true, {member});
        sequence.Start();
    }
    member->Update();  // its sequence is gone
    auto queued = Leaf({S::Success});
    {
        ActionManagementService service;
        // The agent is a temporary, so the test itself keeps no handle to it.
        service.Enqueue(std::make_shared<Agent>(), queued);
    }
    queued->Update();  // so is its service
    SUCCEED();
}

class Counter : public CustomAction {
public:
    Counter() : CustomAction(false) {}
    void CustomStart() override { ++starts; }
    // The count is raised before the comparison: updates one and two answer InProgress, the third
    // Success.
    ActionState CustomUpdate() override { return ++updates < 3 ? S::InProgress : S::Success; }
    int starts = 0, updates = 0;
};

TEST_F(ActionManagementTest, CustomActionsRunThroughTheirInnerLeaf) {
    auto counter = std::make_shared<Counter>();
    EXPECT_FALSE(counter->CanCancel());
    service.Enqueue(agent, counter);
    // One update for the start and three for the answers.
    Tick(service, 4);
    EXPECT_EQ(counter->starts, 1);
    EXPECT_EQ(counter->updates, 3);
    EXPECT_EQ(counter->State(), S::Success);
    ASSERT_EQ(finished.size(), 1u);
    // The service must report the custom action that was enqueued, not the leaf that does the work
    // inside it.
    EXPECT_EQ(finished[0].second, counter);
}

}  // namespace
