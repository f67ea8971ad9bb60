/*
 * Sends the hero through the air to the point that the shared mover base picks. GoToPosition
 * starts the optional animation at once, works out the heading from where the hero is now, and
 * passes point and heading to Fly, either directly or from a coroutine after the wait. Fly then
 * gives the hero's movement its destination and its rotation.
 */
#include "levels/heroes/performers/fly_to_action_performer.h"

#include <memory>

#include "engine/content/field_codec.h"
#include "engine/routines/routine.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Game::Levels::Heroes::Performers {

namespace Movement = ::Tamblin::Levels::Characters::Movement;

// The name goes into one of two fields and the other keeps what it had. With (true, true, "Glide")
// it fills _nonTriggerParameterName, and GoToPosition later sets that bool parameter to 1.0f.
void FlyToActionPerformer::SetAnimationOverride(bool enabled, bool triggerAnimType,
                                                const std::string& name) {
    _overrideAnimation = enabled;
    _triggerAnimType = triggerAnimType;
    (triggerAnimType ? _nonTriggerParameterName : _animOverride) = name;
}

void FlyToActionPerformer::GoToPosition(const engine::Vector3& position) {
    auto* animation = _characterComponent ? _characterComponent->ActorAnimation() : nullptr;
    if (_overrideAnimation && animation) {
        if (_triggerAnimType)
            animation->SetAnimatorParameter(
                ::Game::Interaction::Actors::Animation::AnimatorParameterKind::Bool,
                _nonTriggerParameterName, 1.0f);
        else
            animation->TryStartAnim(_animOverride, 0.0f, nullptr);
    }
    auto* movement = CharacterMovement();
    engine::Vector3 direction;
    if (movement) {
        const engine::Vector3 delta = position - movement->transform()->position();
        // A delta of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). At 1e-5 or less there is no
        // usable direction, so the default vector stays.
        if (delta.magnitude() > 1e-5f) direction = delta.normalized();
    }
    if (!_waitBeforeRun) {
        Fly(position, direction);
        return;
    }
    // Everything is passed as a parameter because the coroutine frame keeps its parameters, while
    // captures would go away with the temporary lambda. The heading is the one from before the
    // wait.
    StartCoroutine([](FlyToActionPerformer* self, engine::Vector3 target, engine::Vector3 heading,
                      float seconds) -> engine::Routine {
        co_await engine::WaitForSeconds{seconds};
        self->Fly(target, heading);
    }(this, position, direction, _waitDuration));
}

void FlyToActionPerformer::Fly(const engine::Vector3& position, const engine::Vector3& direction) {
    // Looked up again, since a delayed flight runs long after GoToPosition did its own lookup.
    auto* movement = CharacterMovement();
    if (!movement) return;
    movement->SetFreeDestination(Movement::FreeMovementData(position, true, 1.0f, false));
    movement->SetRotation(
        std::make_shared<Movement::ICharacterMovementHandler::RotationData>(direction));
}

ENGINE_REGISTER(FlyToActionPerformer, MovementActionPerformerBase,
                "Game.Levels.Heroes.Performers.FlyToActionPerformer",
                t.Field("_characterComponent", &FlyToActionPerformer::_characterComponent);
                t.Field("_overrideAnimation", &FlyToActionPerformer::_overrideAnimation);
                t.Field("_animOverride", &FlyToActionPerformer::_animOverride);
                t.Field("_triggerAnimType", &FlyToActionPerformer::_triggerAnimType);
                t.Field("_nonTriggerParameterName",
                        &FlyToActionPerformer::_nonTriggerParameterName);
                t.Field("_waitBeforeRun", &FlyToActionPerformer::_waitBeforeRun);
                t.Field("_waitDuration", &FlyToActionPerformer::_waitDuration);
                t.Interface<IFlyer>())

}  // namespace Game::Levels::Heroes::Performers
