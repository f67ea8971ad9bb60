/*
 * Ties the mini-game kit's machine to one ball. The ball goes down through the Init calls, from
 * the machine to its states, from a state to its transitions and, as the owner, to a rule, and
 * both states and rules take the path from it. A state finishes through a coroutine that calls
 * MoveToNextState. The machine's hooks answer a finished run, a dead end or a failed entry with
 * ReportLanding on the ball.
 */
#include "activities/gravity_cubes/board/state_machine/state_machine.h"

#include <functional>

#include "activities/gravity_cubes/board/ball_view.h"
#include "core/extensions/tamblin_utils.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::GravityCubes::Board::StateMachine {

namespace {
using ::Core::Util::GDebug::GDebug;
}

// A null ball leaves the path null too, and the transitions are still initialised, with that null.
void State::Init(BallView* b, BallSettingsConfig* s) {
    ball = b;
    settings = s;
    pathProvider = b ? b->PathProvider() : nullptr;
    for (const auto& transition : Transitions())
        if (transition) transition->Init(b);
}

BoardItemsDetector* State::Detector() const {
    return ball ? ball->BoardItemsDetector() : nullptr;
}

// The coroutine can outlive the state, so it holds a Ref and does nothing once the state is gone.
void State::CompleteNextFrame(bool stateIsFinite) {
    engine::Ref<State> self = this;
    StartCoroutine(Tamblin::Utils::DoNextFrame([self, stateIsFinite] {
        if (self) self->MoveToNextState(stateIsFinite);
    }));
}

namespace {
engine::Routine LandingWait(float time, std::function<void()> step) {
    if (time > 0)
        co_await engine::WaitForSeconds{time};
    else
        co_await engine::NextFrame{};
    step();
}
}  // namespace

// The index moves on before the run ends, so whoever handles the end finds the path already at the
// landing point.
engine::Coroutine State::EndRunAfter(float landingTime) {
    engine::Ref<State> self = this;
    return StartCoroutine(LandingWait(landingTime, [self] {
        if (!self) return;
        if (auto* path = self->Path()) path->UpdateIndex();
        self->MoveToNextState(true);
    }));
}

// Detects at once, while the ball is still where it failed. Unlike EndRunAfter it leaves the
// path's index alone.
void State::LandWhereItIs() {
    if (auto* detector = Detector()) detector->TryDetectTile();
    CompleteNextFrame(true);
}

// An owner that is not a BallView leaves view, path and detector null.
void Rule::Init(engine::Component* owner) {
    MiniGames::Rule::Init(owner);
    view = dynamic_cast<BallView*>(owner);
    pathProvider = view ? view->PathProvider() : nullptr;
}

BoardItemsDetector* Rule::Detector() const {
    return view ? view->BoardItemsDetector() : nullptr;
}

void StateMachine::Init() {
    MiniGames::StateMachine::Init(view.get());
}

// The kit's own initialisation comes first; a state that is not a ball state gets nothing more.
void StateMachine::InitState(MiniGames::State& state) {
    MiniGames::StateMachine::InitState(state);
    if (auto* ballState = dynamic_cast<State*>(&state))
        ballState->Init(view.get(), view ? view->Settings() : nullptr);
}

void StateMachine::OnFiniteCompletion(MiniGames::State& state) {
    static_cast<void>(state);
    if (view) view->ReportLanding();
}

void StateMachine::LandAfter(MiniGames::State& state, const char* what) {
    GDebug::LogWarning("[StateMachine] " + state.sceneObject()->name() + " " + what +
                           ": the ball lands on the last tile it saw",
                       this);
    if (view) view->ReportLanding();
}

void StateMachine::OnNoValidTransition(MiniGames::State& state) {
    // The initial state waits for the throw's own start.
    if (&state == InitialState()) return;
    LandAfter(state, "ended with no valid transition");
}

// The state being entered is blamed when there is one, otherwise the state being left.
void StateMachine::OnTransitionFailed(MiniGames::State& from, MiniGames::State* to) {
    MiniGames::State& failed = to ? *to : from;
    if (&failed == InitialState()) return;
    LandAfter(failed, "failed on entry");
}

void StateMachine::OnStatesReset() {
    if (auto* path = view ? view->PathProvider() : nullptr) path->OnReset();
}

}  // namespace Tamblin::Activities::GravityCubes::Board::StateMachine

namespace gcs = Tamblin::Activities::GravityCubes::Board::StateMachine;

ENGINE_REGISTER(gcs::State, Game::Levels::MiniGames::State,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.State",
                t.Field("boardOffset", &gcs::State::boardOffset))
ENGINE_REGISTER(gcs::Transition, Game::Levels::MiniGames::Transition,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Transition")
ENGINE_REGISTER(gcs::Rule, Game::Levels::MiniGames::Rule,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.Rule")
ENGINE_REGISTER(gcs::StateMachine, Game::Levels::MiniGames::StateMachine,
                "Tamblin.Activities.GravityCubes.Board.StateMachine.StateMachine",
                t.Field("view", &gcs::StateMachine::view))
