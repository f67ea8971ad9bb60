/*
 * Gives forest activities shared ways to move actors, play their animations and walk the heroes to
 * anchors. Moving an actor has two stages: the setup runs at once and stops the old movement, then
 * a coroutine waits briefly and sets the new destination. Failures are reported differently:
 * moving logs them, animations log them and send Exit, and the component lookup throws.
 */
#include "activities/forest/shared/forest_actor_operations.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/util/g_debug.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/live_actor.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::Forest {

namespace {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::LiveActor;
using ::Game::Interaction::Actors::Animation::ActorAnimationComponent;
using Levels::Characters::Movement::CharacterMovement;
using Levels::Characters::Movement::GroundMovementData;
using Levels::Characters::Movement::ICharacterMovementHandler;

std::string NameOf(const ForestActorOperations::IActor* actor) {
    return actor ? actor->Name() : std::string("null");
}

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference to the caller's target could dangle after the delay.
engine::Task<> GoTo(LiveActor live, engine::Ref<CharacterMovement> movement, engine::Vector3 target,
                    float speedFactor) {
    co_await engine::Task<>::Delay(ForestActorOperations::kGoToStartDelay);
    // The actor or its movement component may have been destroyed during the delay, so both are
    // checked again before use.
    if (!live.Get() || !movement) co_return;
    engine::Vector3 direction = target - movement->transform()->position();
    // From (0, 0, 0) to (3, 0, 4) the length is 5 and the direction (0.6, 0, 0.8). An actor
    // already at the target has no direction, and the test avoids dividing by a length near zero.
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector3{};
    movement->SetGroundDestination(GroundMovementData(target, speedFactor, speedFactor, false));
    movement->SetRotation(std::make_shared<ICharacterMovementHandler::RotationData>(direction));
}

// An ordinary function, not a coroutine, so its exception reaches the caller's catch directly and
// the old movement is cancelled before the delay begins.
engine::Task<> StartGoTo(ForestActorOperations::IActor* actor, engine::Vector3 target,
                         float speedFactor) {
    CharacterMovement* movement = nullptr;
    if (!actor || !actor->TryGetComponentInChildren(movement))
        throw std::runtime_error("Unable to get CharacterMovement component from actor: " +
                                 NameOf(actor));
    ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions::CancelActionSilent(
        actor, std::string(Levels::Characters::Consts::ActionGoTo));
    movement->CancelDestination();
    return GoTo(LiveActor(actor), engine::Ref<CharacterMovement>(movement), target, speedFactor);
}

}  // namespace

void ForestActorOperations::ActorGoToPosition(IActor* actor, const engine::Vector3& target,
                                              float speedFactor) {
    try {
        // The catch covers the setup only. Once the task is forgotten, nothing that happens after
        // the delay comes back here.
        StartGoTo(actor, target, speedFactor).Forget();
    } catch (const std::exception& e) {
        GDebug::LogError(e.what());
    }
}

void ForestActorOperations::PlayActorAnimation(
    IActor* actor, const ::Game::Interaction::Actors::Animation::AnimationConfig* config,
    float value, AnimEventCallback onEvent) {
    const std::string what = "[ForestActorOperations::PlayActorAnimation] " + NameOf(actor) +
                             ": animation " + (config ? config->Id : std::string("null"));
    ActorAnimationComponent* animation = nullptr;
    if (!actor || !config || !actor->TryGetComponentInChildren(animation)) {
        GDebug::LogError(what + " cannot start");
        // Exit is sent even though nothing played, so that a caller waiting for the end of the
        // animation can go on.
        if (onEvent) onEvent(AnimEventKind::Exit);
        return;
    }
    // Both lambdas below need the same callback and may run after this method returns, so they
    // share ownership of it. onEvent is moved from here on and must not be used again.
    auto shared = std::make_shared<AnimEventCallback>(std::move(onEvent));
    animation->TryStartAnim(
        config->Id, value,
        [shared](AnimEventKind kind) {
            if (*shared) (*shared)(kind);
        },
        [shared, what] {
            GDebug::LogError(what + " timed out");
            if (*shared) (*shared)(AnimEventKind::Exit);
        });
}

// The result tells whether the walk was cancelled: true only for a cancellation, false after a
// normal end or without a party. Other exceptions pass on to the awaiting caller. Without anchors
// the party still gets the call, with an empty list.
engine::Task<bool> ForestActorOperations::WalkHeroesToAnchors(
    ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem* party,
    const Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* anchors,
    engine::CancellationToken token) {
    if (!party) co_return false;
    std::vector<engine::Vector3> positions;
    if (anchors) positions = anchors->GetPositionsFromAnchors();
    try {
        co_await party->GoToPositionsWithTimeoutAsync(std::move(positions), token, 2.0f, 6.0f,
                                                      true);
    } catch (const engine::OperationCanceledException&) {
        co_return true;
    }
    co_return false;
}

// Throws for a null actor or a missing component, so callers must be ready to catch instead of
// testing for null.
Levels::Characters::CharacterComponent* ForestActorOperations::GetActorCharacterComponent(
    const IActor* actor) {
    Levels::Characters::CharacterComponent* character = nullptr;
    if (!actor || !actor->TryGetComponentInChildren(character))
        throw std::runtime_error("Unable to get CharacterComponent component from actor: " +
                                 NameOf(actor));
    return character;
}

}  // namespace Tamblin::Activities::Forest
