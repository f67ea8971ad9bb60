#include "activities/coding/character/state_machine.h"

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
    const engine::Vector3 look{at.x - from.x, 0 - from.y, at.z - from.z};
    if (look.sqrMagnitude() > 0) hero->transform()->SetForward(look);
}

void StateMachine::OnFiniteCompletion(MiniGames::State& state) {
    auto* coding = dynamic_cast<State*>(&state);
    const bool won = coding && coding->FinishedStateType() == StateFinishType::Success;
    if (coding) coding->RotateToCamera();
    if (auto* owner = Owner())
        if (auto* animator = owner->GetComponentInChildren<engine::Animator>())
            animator->SetTrigger(won ? "Celebrate" : "Sad");
    (won ? OnChallengeCompleted : OnFailed).Invoke();
}

}  // namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core

namespace engine {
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
    "Game.Levels.Activities.VorboCoding.Coding.Character.StateMachine.Core.StateMachine")
