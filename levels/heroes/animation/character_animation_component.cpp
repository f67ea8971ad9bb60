#include "levels/heroes/animation/character_animation_component.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/transform.h"
#include "interaction/performers/character_on_drag_action_performer.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Levels::Characters::Animation {

void CharacterAnimationController::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void CharacterAnimationController::SetDragActionPerformer(
    Game::Interaction::Performers::CharacterOnDragActionPerformer* performer) {
    _dragActionPerformer = performer;
}

void CharacterAnimationComponent::SetCharacterMovement(Movement::CharacterMovement* movement) {
    _characterMovement = movement;
}

bool CharacterAnimationController::IsBlockedFromAnimationTriggering() const {
    if (_isLocked) return true;
    auto* performer = _dragActionPerformer.get();
    return performer && performer->IsBeingDragged();
}

void CharacterAnimationController::SetBool(std::string_view key, bool value) {
    if (auto* animator = _animator.get()) animator->SetBool(key, value);
}

void CharacterAnimationComponent::ZinniFly(bool isFlying) {
    SetBool(AnimationConsts::IsZinniFlyingIdle, isFlying);
}

void CharacterAnimationComponent::PibboDoSkate(bool value) {
    SetBool(AnimationConsts::IsPibboSkating, value);
}

void CharacterAnimationComponent::SetTemporaryLookingWithRotationIfNecessary(
    engine::Transform* targetTransform, float maxAngleDelta) {
    if (IsBlockedFromAnimationTriggering() || !targetTransform) return;
    const engine::Vector3 toTarget = targetTransform->position() - transform()->position();
    const float angle = engine::Vector3::Angle(transform()->forward(), toTarget);
    if (angle > maxAngleDelta)
        if (auto* movement = _characterMovement.get())
            movement->RotateTowardPosition(targetTransform->position());
}

ENGINE_REGISTER(CharacterAnimationController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Animation.CharacterAnimationController",
                t.InjectOptional("_dragActionPerformer",
                                 &CharacterAnimationController::_dragActionPerformer);
                t.Field("_animator", &CharacterAnimationController::_animator))

ENGINE_REGISTER(CharacterAnimationComponent, CharacterAnimationController,
                "Tamblin.Levels.Characters.Animation.CharacterAnimationComponent",
                t.Field("_manualTriggersOnly", &CharacterAnimationComponent::_manualTriggersOnly);
                t.Inject("_characterMovement", &CharacterAnimationComponent::_characterMovement))

}  // namespace Tamblin::Levels::Characters::Animation
