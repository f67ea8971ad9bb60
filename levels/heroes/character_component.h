/*
 * Declares one reference with a getter and a setter for each part of the hero, plus the private
 * state of the drop-through. CharacterInstaller reads the getters once and binds what they return,
 * so the parts should be in place before it runs. The collision callback, the enable callback and
 * the private routine share the capsule reference, the flag and the coroutine handle, and must
 * keep the three in step.
 */
#pragma once
// The hub of a hero: references to its separate parts (actor, movement, animation, voice set,
// colliders, configuration), set by the designer and handed to the hero's other components by
// its installer. It also drops a hero that lands on another hero through the lower one.
#include <optional>
#include <string>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace engine {
// Forward declarations are enough here, since the class holds and returns only pointers and
// references to these types. Each must stand in its exact namespace, or it would declare a
// different type.
class Animator;
class CapsuleCollider;
class NavMeshAgent;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
}
namespace Game::Interaction::Performers {
class CharacterOnDragActionPerformer;
}
namespace Game::Levels::Internal::Systems::Characters {
class ActiveCharacterIndicator;
}
namespace Tamblin::Audio {
class CharacterAudio;
}
namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
}
namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}

namespace Tamblin::Levels::Characters {

namespace Movement {
class CharacterMovement;
class GroundCheckComponent;
}  // namespace Movement
namespace Animation {
class CharacterAnimationComponent;
}
class BonesProviderComponent;
class CharacterConfigComponent;
class CharacterDeactivatorComponent;

// Several accessors share their name with a namespace, such as Movement and Animation. This
// compiles because a name before :: is looked up among namespaces and types only, so the functions
// don't get in the way.
class CharacterComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CharacterComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using Actor_t = Game::Interaction::Actors::Actor;
    using ActiveCharacterIndicator_t =
        Game::Levels::Internal::Systems::Characters::ActiveCharacterIndicator;
    using CollidersProvider_t = Game::Interaction::Actors::Colliders::CollidersProviderComponent;
    using ActorAnimation_t = Game::Interaction::Actors::Animation::ActorAnimationComponent;
    using OnDragActionPerformer_t = Game::Interaction::Performers::CharacterOnDragActionPerformer;
    // How long the upper of two heroes lets its capsule off.
    static constexpr float kDropThroughSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    // Reacts only on the upper of two colliding heroes, judged by the height of their transforms
    // and not by the direction of the contact.
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The actor's name; empty without an actor.
    const std::string& Name() const;

    // The alias needs its _t ending, because a type alias and a function can't share one name in a
    // class. Like the other getters, this one returns null for a part that was not set.
    Actor_t* Actor() const { return _actor.get(); }
    void SetActor(Actor_t* value);
    engine::NavMeshAgent* NavMeshAgent() const { return _navMeshAgent.get(); }
    void SetNavMeshAgent(engine::NavMeshAgent* value);
    Movement::GroundCheckComponent* GroundCheck() const { return _groundCheck.get(); }
    void SetGroundCheck(Movement::GroundCheckComponent* value);
    ActiveCharacterIndicator_t* ActiveIndicator() const { return _activeIndicator.get(); }
    void SetActiveIndicator(ActiveCharacterIndicator_t* value);
    Tamblin::Audio::CharacterAudio* Audio() const { return _audio.get(); }
    void SetAudio(Tamblin::Audio::CharacterAudio* value);
    CollidersProvider_t* CollidersProvider() const { return _collidersProvider.get(); }
    void SetCollidersProvider(CollidersProvider_t* value);
    BonesProviderComponent* BonesProvider() const { return _bonesProvider.get(); }
    void SetBonesProvider(BonesProviderComponent* value);
    Movement::CharacterMovement* Movement() const { return _movement.get(); }
    void SetMovement(Movement::CharacterMovement* value);
    CharacterDeactivatorComponent* Deactivator() const { return _deactivator.get(); }
    void SetDeactivator(CharacterDeactivatorComponent* value);
    ActorAnimation_t* ActorAnimation() const { return _actorAnimation.get(); }
    void SetActorAnimation(ActorAnimation_t* value);
    Animation::CharacterAnimationComponent* Animation() const { return _animation.get(); }
    void SetAnimation(Animation::CharacterAnimationComponent* value);
    engine::Animator* Animator() const { return _animator.get(); }
    void SetAnimator(engine::Animator* value);
    CharacterConfigComponent* Config() const { return _config.get(); }
    void SetConfig(CharacterConfigComponent* value);
    OnDragActionPerformer_t* OnDragActionPerformer() const { return _onDragActionPerformer.get(); }
    void SetOnDragActionPerformer(OnDragActionPerformer_t* value);

private:
    // Waits kDropThroughSeconds, then clears the handle and the flag and enables the capsule. It
    // doesn't check whether the two heroes have separated by then.
    engine::Routine EnableCapsuleAfterDelay();

    // These references are the registered fields. A new part needs a line in the registration too,
    // and one in CharacterInstaller if other components are to receive it by injection.
    engine::Ref<Actor_t> _actor;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<Movement::GroundCheckComponent> _groundCheck;
    engine::Ref<ActiveCharacterIndicator_t> _activeIndicator;
    engine::Ref<Tamblin::Audio::CharacterAudio> _audio;
    engine::Ref<CollidersProvider_t> _collidersProvider;
    engine::Ref<BonesProviderComponent> _bonesProvider;
    engine::Ref<Movement::CharacterMovement> _movement;
    engine::Ref<CharacterDeactivatorComponent> _deactivator;
    engine::Ref<ActorAnimation_t> _actorAnimation;
    engine::Ref<Animation::CharacterAnimationComponent> _animation;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterConfigComponent> _config;
    engine::Ref<OnDragActionPerformer_t> _onDragActionPerformer;

    // Filled in Awake and not by the designer; null on a hero without a capsule.
    engine::Ref<engine::CapsuleCollider> capsuleCollider_;
    // Set while the capsule is off for a drop-through, so enabling the hero again restores it
    // when the routine was stopped by a deactivation.
    bool capsuleOffForDrop_ = false;
    // Empty when no wait was started or the last one ran to its end. After a deactivation it can
    // still hold a stopped routine, so having a value doesn't mean that it runs; ask running() as
    // well.
    std::optional<engine::Coroutine> enableCapsule_;
};

}  // namespace Tamblin::Levels::Characters
