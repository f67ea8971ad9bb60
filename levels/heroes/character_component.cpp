/*
 * Stores the links to a hero's parts and lets a hero that lands on another one fall past it. The
 * setters and the registered fields fill the same references. Awake finds the capsule, which a
 * collision with a lower hero switches off; a delayed routine switches it on again. Deactivation
 * can stop that routine, so OnEnable finishes its work. The flag and the coroutine handle shared
 * by these methods tell whether a restore is still owed.
 */
#include "levels/heroes/character_component.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/bones_provider_component.h"
#include "levels/heroes/character_config.h"
#include "levels/heroes/character_deactivator_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/party/active_character_indicator.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"
#include "levels/heroes/voice/character_audio.h"

namespace Tamblin::Levels::Characters {

const std::string& CharacterComponent::Name() const {
    // Static because the method returns a reference: a local string would be gone by the time the
    // caller read it.
    static const std::string kNone;
    auto* actor = _actor.get();
    return actor ? actor->Name() : kNone;
}

// This setter and those below only replace the reference. Whatever was injected from the old value
// earlier keeps it.
void CharacterComponent::SetActor(Actor_t* value) {
    _actor = value;
}
void CharacterComponent::SetNavMeshAgent(engine::NavMeshAgent* value) {
    _navMeshAgent = value;
}
void CharacterComponent::SetGroundCheck(Movement::GroundCheckComponent* value) {
    _groundCheck = value;
}
void CharacterComponent::SetActiveIndicator(ActiveCharacterIndicator_t* value) {
    _activeIndicator = value;
}
void CharacterComponent::SetAudio(Tamblin::Audio::CharacterAudio* value) {
    _audio = value;
}
void CharacterComponent::SetCollidersProvider(CollidersProvider_t* value) {
    _collidersProvider = value;
}
void CharacterComponent::SetBonesProvider(BonesProviderComponent* value) {
    _bonesProvider = value;
}
void CharacterComponent::SetMovement(Movement::CharacterMovement* value) {
    _movement = value;
}
void CharacterComponent::SetDeactivator(CharacterDeactivatorComponent* value) {
    _deactivator = value;
}
void CharacterComponent::SetActorAnimation(ActorAnimation_t* value) {
    _actorAnimation = value;
}
void CharacterComponent::SetAnimation(Animation::CharacterAnimationComponent* value) {
    _animation = value;
}
void CharacterComponent::SetAnimator(engine::Animator* value) {
    _animator = value;
}
void CharacterComponent::SetConfig(CharacterConfigComponent* value) {
    _config = value;
}
void CharacterComponent::SetOnDragActionPerformer(OnDragActionPerformer_t* value) {
    _onDragActionPerformer = value;
}

// The capsule is looked up on the hero's own object and may be missing, so each later use checks
// it for null.
void CharacterComponent::Awake() {
    capsuleCollider_ = sceneObject()->GetComponent<engine::CapsuleCollider>();
}

void CharacterComponent::OnEnable() {
    // On an ordinary enable the flag is false and nothing happens. With the flag set, a routine
    // that still runs will restore the capsule itself after its delay; only a stopped one leaves
    // the job to this method.
    if (!capsuleOffForDrop_ || (enableCapsule_ && enableCapsule_->running())) return;
    capsuleOffForDrop_ = false;
    if (auto* capsule = capsuleCollider_.get()) capsule->SetEnabled(true);
}

void CharacterComponent::OnCollisionEnter(const engine::Collision& collision) {
    auto* other = collision.sceneObject();
    // Only another hero counts; landing on ground or props leaves the capsule alone.
    if (!other || !other->GetComponent<CharacterComponent>()) return;
    if (collision.contactCount() == 0) return;
    auto* otherCollider = collision.GetContact(0).otherCollider.get();
    if (!otherCollider) return;
    // Both heroes may get this callback, but the strict test lets only the higher one act. With
    // heights 2.0 and 1.2 the hero at 2.0 drops and the other does nothing; at equal heights
    // neither does.
    if (!(otherCollider->transform()->position().y < transform()->position().y)) return;
    auto* capsule = capsuleCollider_.get();
    if (!capsule) return;
    capsule->SetEnabled(false);
    capsuleOffForDrop_ = true;
    // The old wait has to end first, or it would switch the capsule on too early for the new drop.
    // A drop that begins 0.3 s into an earlier one restores the capsule at 0.8 s, not at 0.5 s.
    if (enableCapsule_) StopCoroutine(*enableCapsule_);
    enableCapsule_ = StartCoroutine(EnableCapsuleAfterDelay());
}

engine::Routine CharacterComponent::EnableCapsuleAfterDelay() {
    co_await engine::WaitForSeconds(kDropThroughSeconds);
    // Clears the handle from inside its own routine, so later callers don't take a finished wait
    // for a pending one.
    enableCapsule_.reset();
    capsuleOffForDrop_ = false;
    if (auto* capsule = capsuleCollider_.get()) capsule->SetEnabled(true);
}

// The quoted names carry no leading underscore, unlike the members. The capsule, the flag and the
// coroutine are left out because they are run-time state.
ENGINE_REGISTER(CharacterComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.CharacterComponent",
                t.Field("Actor", &CharacterComponent::_actor);
                t.Field("NavMeshAgent", &CharacterComponent::_navMeshAgent);
                t.Field("GroundCheck", &CharacterComponent::_groundCheck);
                t.Field("ActiveIndicator", &CharacterComponent::_activeIndicator);
                t.Field("Audio", &CharacterComponent::_audio);
                t.Field("CollidersProvider", &CharacterComponent::_collidersProvider);
                t.Field("BonesProvider", &CharacterComponent::_bonesProvider);
                t.Field("Movement", &CharacterComponent::_movement);
                t.Field("Deactivator", &CharacterComponent::_deactivator);
                t.Field("ActorAnimation", &CharacterComponent::_actorAnimation);
                t.Field("Animation", &CharacterComponent::_animation);
                t.Field("Animator", &CharacterComponent::_animator);
                t.Field("Config", &CharacterComponent::_config);
                t.Field("OnDragActionPerformer", &CharacterComponent::_onDragActionPerformer))

}  // namespace Tamblin::Levels::Characters
