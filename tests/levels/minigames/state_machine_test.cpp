// The kit's state machine, driven as a test-only game shaped like the bouncing ball: the owner
// is a plain component, states complete when the test says so, and a finite completion reports
// the state the run ended in.
#include "levels/minigames/state_machine.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "tests/kit/world_test.h"

namespace testgame {

using namespace Game::Levels::MiniGames;

// States and rules append here in call order, so a test can compare the exact sequence of entries,
// exits, resets and rule questions. It outlives the fixture, so SetUp empties it before each test.
std::vector<std::string> trace;

class Ball : public engine::GameBehaviour {
    ENGINE_OBJECT(Ball, engine::GameBehaviour)
};

class BallState : public State {
    ENGINE_OBJECT(BallState, State)
public:
    // The trace entry is written first, so a failing entry is still recorded. Then come the throw,
    // the early completion raised while Enter is still running, and the wait on the gate.
    engine::Task<> Enter() override {
        trace.push_back("enter " + name());
        if (failEnter) throw std::runtime_error("enter failed");
        if (completeInEnter) Complete(false);
        if (holdEnter) co_await gate.Task();
    }
    engine::Task<> Exit() override {
        trace.push_back("exit " + name());
        if (failExit) throw std::runtime_error("exit failed");
        // Nothing is awaited here; this statement is what makes the body a coroutine that yields a
        // task.
        co_return;
    }
    void BeforeReset() override { trace.push_back("reset " + name()); }
    // Lets a test end the state at a chosen moment: false asks the transitions for a next state,
    // true ends the run here.
    void Complete(bool finite) { MoveToNextState(finite); }

    bool failEnter = false, failExit = false, completeInEnter = false, holdEnter = false;
    // Holds Enter open when holdEnter is set, until the test sets the result.
    engine::TaskCompletionSource<> gate;
};

// Records each question before answering, which shows whether a later rule was reached at all.
class FlagRule : public Rule {
    ENGINE_OBJECT(FlagRule, Rule)
public:
    bool IsValid() override {
        trace.push_back("ask " + name());
        return value;
    }
    bool value = false;
};

class BallMachine : public StateMachine {
    ENGINE_OBJECT(BallMachine, StateMachine)
public:
    State* ended = nullptr;

protected:
    // Keeps the address of the state the run ended in; nothing here sets it back to null on a
    // reset.
    void OnFiniteCompletion(State& state) override { ended = &state; }
};

}  // namespace testgame

ENGINE_REGISTER(testgame::Ball, engine::GameBehaviour, "Tests.MiniGames.Ball")
ENGINE_REGISTER(testgame::BallState, Game::Levels::MiniGames::State, "Tests.MiniGames.BallState")
ENGINE_REGISTER(testgame::FlagRule, Game::Levels::MiniGames::Rule, "Tests.MiniGames.FlagRule")
ENGINE_REGISTER(testgame::BallMachine, Game::Levels::MiniGames::StateMachine,
                "Tests.MiniGames.BallMachine")

namespace {

using namespace testgame;
using ::testing::ElementsAre;

class MiniGameStateMachineTest : public testkit::WorldTest {
protected:
    // Members are initialised in declaration order, and MakeState parents its objects to ball, so
    // ball has to stay ahead of the states.
    Ball* ball = Spawn<Ball>("Ball");
    BallMachine* machine = ball->sceneObject()->AddComponent<BallMachine>();
    BallState* start = MakeState("Start");
    BallState* hop = MakeState("Hop");
    BallState* land = MakeState("Land");

    void SetUp() override {
        trace.clear();
        machine->SetStates({start, hop, land});
        machine->SetInitialState(start);
    }

    // The object's name is what the state writes to the trace: "Start" gives "enter Start".
    BallState* MakeState(const std::string& name) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetParent(ball->transform());
        return go->AddComponent<BallState>();
    }
    // Appends at the end of the list, so the order of Link calls is the order in which transitions
    // are tried.
    Transition* Link(BallState* from, State* to, std::vector<FlagRule*> rules = {},
                     RuleOperator op = RuleOperator::AND) {
        auto* t = from->sceneObject()->AddComponent<Transition>();
        t->SetEndState(to);
        std::vector<engine::Ref<Rule>> refs(rules.begin(), rules.end());
        t->SetRules(refs);
        t->SetRuleOperator(op);
        // This is a copy of the list; the added transition takes effect only through
        // SetTransitions.
        auto list = from->Transitions();
        list.emplace_back(t);
        from->SetTransitions(list);
        return t;
    }
    FlagRule* MakeRule(const std::string& name, bool value) {
        auto* r = engine::SceneObject::Create(name)->AddComponent<FlagRule>();
        r->value = value;
        return r;
    }
    bool Active(State* s) const { return s->sceneObject()->activeSelf(); }
};

// Three transitions leave Start. The first is refused by its rule, the second has no rules and
// wins, and the third also leads to Land but is not reached. The old state exits before the new
// one enters.
TEST_F(MiniGameStateMachineTest, OnlyTheCurrentStateIsActiveAndTheFirstValidTransitionWins) {
    Link(start, land, {MakeRule("no", false)});
    Link(start, hop);   // no rules: valid
    Link(start, land);  // shadowed
    machine->Init(ball);
    EXPECT_EQ(start->Owner(), ball);
    EXPECT_TRUE(Active(start));
    EXPECT_FALSE(Active(hop));
    EXPECT_FALSE(Active(land));

    start->Complete(false);
    EXPECT_EQ(machine->CurrentState(), hop);
    EXPECT_FALSE(Active(start));
    EXPECT_TRUE(Active(hop));
    EXPECT_THAT(trace, ElementsAre("enter Start", "ask no", "exit Start", "enter Hop"));
}

TEST_F(MiniGameStateMachineTest, AndStopsAtTheFirstFalseOrAtTheFirstTrue) {
    // `asked` lists the rule questions expected, in order; a rule missing from it must not be
    // evaluated.
    struct Case {
        RuleOperator op;
        bool first, second;
        std::vector<std::string> asked;
        bool valid;
    };
    // With AND, a false first rule settles the answer, so b is not asked; with OR, a true first
    // rule does. The other two rows need both answers.
    for (const Case& c : {Case{RuleOperator::AND, false, true, {"ask a"}, false},
                          Case{RuleOperator::AND, true, true, {"ask a", "ask b"}, true},
                          Case{RuleOperator::OR, true, false, {"ask a"}, true},
                          Case{RuleOperator::OR, false, false, {"ask a", "ask b"}, false}}) {
        trace.clear();
        auto* t = engine::SceneObject::Create("T")->AddComponent<Transition>();
        t->SetRules({MakeRule("a", c.first), MakeRule("b", c.second)});
        t->SetRuleOperator(c.op);
        EXPECT_EQ(t->IsValid(), c.valid);
        EXPECT_EQ(trace, c.asked);
    }
    // An any-of over no rules would normally be false, so OR is the operator that shows an empty
    // list counts as valid.
    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<Transition>();
    empty->SetRuleOperator(RuleOperator::OR);
    EXPECT_TRUE(empty->IsValid());
}

TEST_F(MiniGameStateMachineTest, NoValidTransitionLeavesTheStateCurrentAndUnheard) {
    Link(start, hop, {MakeRule("no", false)});
    machine->Init(ball);
    start->Complete(false);
    EXPECT_EQ(machine->CurrentState(), start);
    EXPECT_FALSE(machine->IsListening());
    start->Complete(false);  // nobody listens
    EXPECT_EQ(machine->CurrentState(), start);
    // Having nowhere to go is an ordinary outcome, not a logged error.
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

TEST_F(MiniGameStateMachineTest, AFiniteCompletionEndsTheRunAndAResetStartsAgain) {
    Link(start, hop);
    machine->Init(ball);
    start->Complete(false);
    // Hop has no transitions, and a finite completion needs none.
    hop->Complete(true);
    EXPECT_EQ(machine->ended, hop);
    EXPECT_FALSE(machine->IsListening());

    trace.clear();
    machine->OnReset();
    // The reset calls BeforeReset on the current state and not Exit, so no "exit Hop" appears.
    EXPECT_THAT(trace, ElementsAre("reset Hop", "enter Start"));
    EXPECT_EQ(machine->CurrentState(), start);
    EXPECT_TRUE(Active(start));
    EXPECT_FALSE(Active(hop));
    start->Complete(false);
    EXPECT_EQ(machine->CurrentState(), hop);
}

TEST_F(MiniGameStateMachineTest, ACompletionRaisedInsideEnterIsDropped) {
    Link(start, hop);
    // Gives Hop somewhere to go, so a completion heard during its entry would show up as Land.
    Link(hop, land);
    hop->completeInEnter = true;
    machine->Init(ball);
    start->Complete(false);
    EXPECT_EQ(machine->CurrentState(), hop);  // heard only once Enter had finished
    EXPECT_TRUE(machine->IsListening());
    EXPECT_FALSE(Active(land));
}

TEST_F(MiniGameStateMachineTest, TheNewStateIsHeardOnlyOnceItsEntryHasFinished) {
    Link(start, hop);
    Link(hop, land);
    hop->holdEnter = true;
    machine->Init(ball);
    start->Complete(false);
    EXPECT_EQ(machine->CurrentState(), start);
    hop->Complete(false);  // still entering: unheard
    // Lets the held Enter run to its end; the switch to Hop is visible at once, with no frame in
    // between.
    hop->gate.TrySetResult();
    EXPECT_EQ(machine->CurrentState(), hop);
    hop->Complete(false);
    EXPECT_EQ(machine->CurrentState(), land);
}

TEST_F(MiniGameStateMachineTest, AFailedExitOrEnterIsLoggedAndTheOldStateKeptUnheard) {
    for (bool failExit : {true, false}) {
        trace.clear();
        log.Clear();
        start->failExit = failExit;
        hop->failEnter = !failExit;
        // The second pass reuses the same states, so the link from the first is dropped before a
        // new one is made.
        start->SetTransitions({});
        Link(start, hop);
        machine->Init(ball);
        start->Complete(false);
        // In the second pass Start has already exited when Hop's entry throws, yet Start remains
        // the current state.
        EXPECT_EQ(machine->CurrentState(), start) << failExit;
        EXPECT_FALSE(machine->IsListening());
        EXPECT_TRUE(log.Matches(failExit ? "exit failed" : "enter failed")) << failExit;
        start->failExit = hop->failEnter = false;
        // A reset is the way out of the unheard state: the machine listens again and Start is
        // active.
        machine->OnReset();
        EXPECT_TRUE(machine->IsListening());
        EXPECT_TRUE(Active(start));
    }
}

}  // namespace
