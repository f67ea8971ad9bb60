#pragma once
// What every forest activity does to a character actor (the bird of a scene, a hero): walk it to
// a point, play one of its configured animations, find its hub component.
#include <functional>

#include "engine/math/vector3.h"
#include "engine/tasks/task.h"
#include "interaction/actors/animation/animation_config.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Actors::Animation {
class AnimationConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::Forest {

class ForestActorOperations {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using AnimEventKind = ::Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind;
    using AnimEventCallback = std::function<void(AnimEventKind)>;

    // Seconds between cancelling the actor's walk and setting the new destination.
    static constexpr float kGoToStartDelay = 0.25f;

    // Fire and forget: cancels the actor's "goTo" and its destination, waits kGoToStartDelay,
    // then gives it a ground destination (acceleration = speed factor) facing the target. An
    // actor without CharacterMovement ends the task with its error logged; one destroyed during
    // the wait is left alone.
    static void ActorGoToPosition(IActor* actor, const engine::Vector3& target, float speedFactor);

    // Starts the config's animation on the actor's animation component (its object or below).
    // One that cannot start (no actor, config or component) or times out logs an error naming
    // actor and animation and reports Exit, so a chain waiting for its end goes on.
    static void PlayActorAnimation(
        IActor* actor, const ::Game::Interaction::Actors::Animation::AnimationConfig* config,
        float value, AnimEventCallback onEvent);

    // The heroes' timed first walk to the anchors' positions, in anchor order: speed 2, at most
    // 6 s, their running actions and drags cancelled first. True when `token` cancelled it.
    static engine::Task<bool> WalkHeroesToAnchors(
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem* party,
        const Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* anchors,
        engine::CancellationToken token);

    // The hub component on the actor's object or below; std::runtime_error without one.
    static Levels::Characters::CharacterComponent* GetActorCharacterComponent(const IActor* actor);
};

}  // namespace Tamblin::Activities::Forest
