/*
 * The moving flag is polled from the movement part every frame, while the run flag is pushed only
 * when a caller changes it. Neither value is stored here, and a write is skipped when the part it
 * needs is absent.
 */
#include "levels/heroes/animation/cow_animation_component.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Levels::Characters::Animation {

using Game::Interaction::Actors::Animation::AnimatorParameterKind;

void CowAnimationComponent::SetParts(
    Movement::CharacterMovement* movement,
    Game::Interaction::Actors::Animation::ActorAnimationComponent* animation) {
    _characterMovement = movement;
    _actorAnimationComponent = animation;
}

void CowAnimationComponent::Update() {
    auto* movement = _characterMovement.get();
    auto* animation = _actorAnimationComponent.get();
    if (!movement || !animation) return;
    // Either sign of movement is enough, so a cow that still has velocity after IsMoving turns
    // false keeps its moving animation.
    const bool moving = movement->IsMoving() || movement->HasVelocity();
    // The setter takes a float whatever the parameter kind, so a Bool travels as 1 or 0.
    animation->SetAnimatorParameter(AnimatorParameterKind::Bool,
                                    std::string(AnimationConsts::IsMoving), moving ? 1.0f : 0.0f);
}

// Sent once per call and not repeated by Update, so a request made while the animation part is
// absent is dropped, not kept for later.
void CowAnimationComponent::SetShouldRun(bool value) {
    if (auto* animation = _actorAnimationComponent.get())
        animation->SetAnimatorParameter(AnimatorParameterKind::Bool, "shouldRun",
                                        value ? 1.0f : 0.0f);
}

ENGINE_REGISTER(CowAnimationComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Animation.CowAnimationComponent",
                t.Inject("_characterMovement", &CowAnimationComponent::_characterMovement);
                t.Inject("_actorAnimationComponent",
                         &CowAnimationComponent::_actorAnimationComponent))

}  // namespace Tamblin::Levels::Characters::Animation
