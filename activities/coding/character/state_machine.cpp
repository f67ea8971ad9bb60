/*
 * Gives the shared mini-game state machine what the coding hero needs: animation settings for its
 * states and an ending for each run. Settings reach a state when the machine initialises it. When
 * a finite state completes, the machine turns the hero to the camera, triggers the cheering or sad
 * animation and raises the matching event on the view.
 */
#include "activities/coding/character/state_machine.h"

#include "activities/coding/character/character.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core {

void State::RotateToCamera() {
    auto* hero = Owner();
    auto* camera = engine::Camera::main();
    if (!hero || !camera) return;
    const engine::Vector3 at = camera->transform()->position();
    const engine::Vector3 from = hero->transform()->position();
    // The target is the camera's x and z at height 0, so the hero does not tilt up at the camera.
    // From (1, 0, 1) with the camera at (1, 5, -9) the direction is (0, 0, -10).
    const engine::Vector3 look{at.x - from.x, 0 - from.y, at.z - from.z};
    if (look.sqrMagnitude() > 0) hero->transform()->SetForward(look);
}

// Null when there is no owner or the owner is not a CharacterView, so callers have to check.
CharacterView* State::Character() const {
    return dynamic_cast<CharacterView*>(Owner());
}

void State::SetAnimationSettings(CharacterAnimationSettings* settings) {
    animationSettings = settings;
}

void StateMachine::SetAnimationSettings(CharacterAnimationSettings* settings) {
    animationSettings = settings;
}

void StateMachine::InitState(MiniGames::State& state) {
    // The shared setup runs first; settings are then added only to states of the coding kind.
    MiniGames::StateMachine::InitState(state);
    if (auto* coding = dynamic_cast<State*>(&state))
        coding->SetAnimationSettings(animationSettings.get());
}

void StateMachine::OnFiniteCompletion(MiniGames::State& state) {
    auto* coding = dynamic_cast<State*>(&state);
    const bool failed = coding && coding->TakeFailed();
    // A reported failure outweighs the state's own finish type, so a Success state that failed
    // still counts as lost. A state that is not of the coding kind counts as lost too.
    const bool won = coding && !failed && coding->FinishedStateType() == StateFinishType::Success;
    // Comes before the view check, so the turn does not depend on the owner being a CharacterView.
    if (coding) coding->RotateToCamera();
    auto* view = dynamic_cast<CharacterView*>(Owner());
    if (!view) return;
    if (auto* animator = view->Animator()) {
        if (won)
            animator->TriggerCelebrate();
        else
            animator->TriggerSad();
    }
    (won ? view->OnChallengeCompleted : view->OnFailed).Invoke();
}

}  // namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core

namespace engine {
// Pairs each finish type with its text name; a new enum value needs a pair here as well. The list
// is built once, on the first call, and shared by reference.
template <>
struct EnumNames<
    Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core::StateFinishType> {
    using T = Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core::
        StateFinishType;
    static const std::vector<std::pair<T, const char*>>& Get() {
        static const std::vector<std::pair<T, const char*>> names = {{T::Fail, "Fail"},
                                                                     {T::Success, "Success"}};
        return names;
    }
};
}  // namespace engine

namespace sm = Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core;

ENGINE_REGISTER(sm::State, Game::Levels::MiniGames::State,
                "Game.Levels.Activities.VorboCoding.Coding.Character.StateMachine.Core.State",
                t.Field("FinishedStateType", &sm::State::finishedStateType))
ENGINE_REGISTER(sm::Transition, Game::Levels::MiniGames::Transition,
                "Game.Levels.Activities.VorboCoding.Coding.Character.StateMachine.Core.Transition")
ENGINE_REGISTER(sm::Rule, Game::Levels::MiniGames::Rule,
                "Game.Levels.Activities.VorboCoding.Coding.Character.StateMachine.Core.Rule")
ENGINE_REGISTER(
    sm::StateMachine, Game::Levels::MiniGames::StateMachine,
    "Game.Levels.Activities.VorboCoding.Coding.Character.StateMachine.Core.StateMachine",
    t.Field("animationSettings", &sm::StateMachine::animationSettings))
