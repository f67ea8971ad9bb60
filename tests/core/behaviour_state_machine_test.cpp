// The component state machine over state objects: exit before enter, no re-entry, loops per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state_machines/state_machine.h"
#include "tests/kit/world_test.h"

namespace {

using Quillmoth::StateMachine::BehaviourState;
using Quillmoth::StateMachine::StateMachine;

// Makes ChangeState public so that tests can switch states from outside.
class Machine : public StateMachine {
    ENGINE_OBJECT(Machine, StateMachine)
public:
    using StateMachine::ChangeState;
};
ENGINE_REGISTER(Machine, StateMachine, "Tests.BehaviourStateMachine.Machine")

class BehaviourStateMachineTest : public testkit::WorldTest {
protected:
    // The lambdas copy the name, since the parameter is only a reference, but they write through
    // the fixture, so a state must not be run after its test has ended.
    std::shared_ptr<BehaviourState<>> Traced(const std::string& name) {
        return std::make_shared<BehaviourState<>>(
            [this, name] { calls.push_back(name + ".enter"); },
            [this, name] { calls.push_back(name + ".loop"); },
            [this, name] { calls.push_back(name + ".exit"); });
    }
    std::vector<std::string> calls;
};

TEST_F(BehaviourStateMachineTest, ChangesExitTheOldStateBeforeEnteringTheNew) {
    auto* machine = Spawn<Machine>();
    auto a = Traced("a");
    auto b = Traced("b");
    Frames();  // no state yet: nothing to loop
    machine->ChangeState(a);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enter"}));
    machine->ChangeState(a);  // the same object: neither exit nor re-entry
    // Looping belongs to the frame, not to ChangeState: two frames give two "a.loop" entries.
    Frames(2);
    machine->ChangeState(b);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.enter", "a.loop", "a.loop", "a.exit", "b.enter"}));
    EXPECT_EQ(machine->CurrentState(), b);
}

TEST_F(BehaviourStateMachineTest, NoStateLeavesTheMachineIdle) {
    auto* machine = Spawn<Machine>();
    machine->ChangeState(Traced("a"));
    // Null is a valid state. The current one is exited as usual, and the frames below find nothing
    // to loop.
    machine->ChangeState(nullptr);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enter", "a.exit"}));
    EXPECT_EQ(machine->CurrentState(), nullptr);
}

TEST_F(BehaviourStateMachineTest, StatesWithoutActionsAndWithATarget) {
    auto* machine = Spawn<Machine>();
    // Has no callbacks at all, so entering, looping and exiting must each cope with an empty
    // action; only the traced state after it leaves an entry.
    auto plain = std::make_shared<BehaviourState<>>();
    machine->ChangeState(plain);
    Frames();
    machine->ChangeState(Traced("next"));
    EXPECT_EQ(calls, (std::vector<std::string>{"next.enter"}));

    BehaviourState<std::string> targeted;
    EXPECT_EQ(targeted.target, "");  // left for the creator
    // The state is driven by hand without a machine. The check is simply that the three calls pass
    // with no actions set.
    targeted.target = "crate";
    targeted.EnterState();
    targeted.Update();
    targeted.ExitState();
}

}  // namespace
