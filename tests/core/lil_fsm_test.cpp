/*
 * Exercises a state machine whose states are enum values with optional enter, update, exit,
 * reactivate and deactivate actions. The actions append labels to one shared list, so each test
 * compares the order of calls with the transitions it asked for. Warnings and errors for duplicate
 * or unknown states are read from the captured log.
 */
#include "core/state_machines/lil_fsm.h"

#include <gmock/gmock.h>

#include "tests/kit/world_test.h"

using namespace engine;
using QXVCore::Harrowfen::LilFSM::LilFSM;
using ::testing::ElementsAre;

namespace {

// Never is not added to a machine, so it serves as the unknown state. Intro has the value zero,
// which is also the name reported before a first transition.
enum class Phase { Intro, Play, Outro, Never };

class LilFSMTest : public testkit::WorldTest {
protected:
    std::vector<std::string> calls;
    LilFSM<Phase> fsm;

    std::function<void()> Say(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    void AddFull(Phase p, const std::string& n) {
        // The argument order matters, since all five actions have the same type and a swap would
        // still compile.
        fsm.AddState(p, Say(n + ".Enter"), Say(n + ".Update"), Say(n + ".Exit"),
                     Say(n + ".OnReactivate"), Say(n + ".OnDeactivate"));
    }
};

TEST_F(LilFSMTest, TransitionsRunExitThenEnterEvenToTheSameState) {
    AddFull(Phase::Intro, "Intro");
    AddFull(Phase::Play, "Play");
    fsm.GoToState(Phase::Intro);
    fsm.Update();
    fsm.GoToState(Phase::Play);
    fsm.CallOnDeactivate();
    fsm.CallOnReactivate();
    // Going to the current state is a full transition: Play.Exit and Play.Enter both run again.
    fsm.GoToState(Phase::Play);
    EXPECT_THAT(calls,
                ElementsAre("Intro.Enter", "Intro.Update", "Intro.Exit", "Play.Enter",
                            "Play.OnDeactivate", "Play.OnReactivate", "Play.Exit", "Play.Enter"));
    EXPECT_EQ(fsm.CurrentStateName(), Phase::Play);
}

TEST_F(LilFSMTest, AddingAValueTwiceKeepsTheFirstAndWarns) {
    fsm.AddState(Phase::Play, Say("first")).AddState(Phase::Play, Say("second"));
    EXPECT_TRUE(log.Has(LogType::Warning, "LilFSM State Play Already added")) << log.Dump();
    fsm.GoToState(Phase::Play);
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(LilFSMTest, AnUnknownStateIsAnErrorAfterTheOldExitAndTheMachineStays) {
    AddFull(Phase::Intro, "Intro");
    fsm.GoToState(Phase::Intro);
    calls.clear();
    // The old state's exit runs before the target is found to be missing. Intro has thus been
    // exited but stays current, and the following Update still reaches it.
    fsm.GoToState(Phase::Never);
    EXPECT_TRUE(log.Has(LogType::Error, "New state Not Valid"));
    EXPECT_EQ(fsm.CurrentStateName(), Phase::Intro);
    fsm.Update();
    EXPECT_THAT(calls, ElementsAre("Intro.Exit", "Intro.Update"));
}

TEST_F(LilFSMTest, NothingRunsBeforeTheFirstStateOrAfterTheEnd) {
    AddFull(Phase::Intro, "Intro");
    fsm.Update();
    fsm.CallOnReactivate();
    fsm.CallOnDeactivate();
    fsm.EndState();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(fsm.CurrentStateName(), Phase::Intro);  // the zero value

    fsm.GoToState(Phase::Intro);
    fsm.EndState();
    // A second end must not repeat Intro.Exit. The name check below holds whether the name is kept
    // or reset, because Intro is the zero value.
    fsm.EndState();
    fsm.Update();
    EXPECT_THAT(calls, ElementsAre("Intro.Enter", "Intro.Exit"));
    EXPECT_EQ(fsm.CurrentStateName(), Phase::Intro);
}

TEST_F(LilFSMTest, DisposeRunsNoExitAndForgetsTheTable) {
    AddFull(Phase::Play, "Play");
    fsm.GoToState(Phase::Play);
    fsm.Dispose();
    fsm.Update();
    // The table was emptied by Dispose, so Play, valid a moment ago, is now reported as unknown.
    fsm.GoToState(Phase::Play);
    EXPECT_THAT(calls, ElementsAre("Play.Enter"));
    EXPECT_TRUE(log.Has(LogType::Error, "New state Not Valid"));
}

TEST_F(LilFSMTest, AStateWithOnlyEnterCanBeUsedFully) {
    // Omitted actions have to be skipped, as calling an empty std::function would throw.
    fsm.AddState(Phase::Intro, Say("enter")).AddState(Phase::Play);
    fsm.GoToState(Phase::Intro);
    fsm.Update();
    fsm.CallOnReactivate();
    fsm.CallOnDeactivate();
    fsm.GoToState(Phase::Play);
    EXPECT_THAT(calls, ElementsAre("enter"));
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(LilFSMTest, AnActionMayChangeStateOrDisposeTheMachine) {
    // Enter switches state while the first GoToState is still running. Intro is already current by
    // then, so Intro.Exit comes before Play.Enter. The first Update then disposes the machine from
    // inside Play's own action; the second finds nothing to run, and Play.Exit is not called.
    fsm.AddState(
        Phase::Intro, [&] { fsm.GoToState(Phase::Play); }, {}, Say("Intro.Exit"));
    fsm.AddState(
        Phase::Play, Say("Play.Enter"), [&] { fsm.Dispose(); }, Say("Play.Exit"));
    fsm.GoToState(Phase::Intro);
    fsm.Update();
    fsm.Update();
    EXPECT_THAT(calls, ElementsAre("Intro.Exit", "Play.Enter"));
}

TEST_F(LilFSMTest, AThrowingExitLeavesTheOldState) {
    fsm.AddState(Phase::Intro, {}, Say("Intro.Update"), [] { throw std::runtime_error("exit"); });
    fsm.AddState(Phase::Play, Say("Play.Enter"));
    fsm.GoToState(Phase::Intro);
    // The exception leaves before the switch is made, so Play.Enter does not run and Update still
    // goes to Intro.
    EXPECT_THROW(fsm.GoToState(Phase::Play), std::runtime_error);
    fsm.Update();
    EXPECT_THAT(calls, ElementsAre("Intro.Update"));
}

}  // namespace
