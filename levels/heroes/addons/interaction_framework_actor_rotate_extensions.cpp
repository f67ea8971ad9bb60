/*
 * Sets an actor's facing by handing a direction to the CharacterMovement found on it or below it.
 * The entry points share one helper that finds the movement, works out the direction and sets it
 * in a single call; the timed variant then only waits.
 */
#include "levels/heroes/addons/interaction_framework_actor_rotate_extensions.h"

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/errors.h"
#include "interaction/actors/i_actor.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/heroes/movement/character_movement.h"

namespace Game::Interaction::Extensions {

namespace {

using Tamblin::Levels::Characters::Movement::CharacterMovement;
using Tamblin::Levels::Characters::Movement::RotationData;

void TurnToward(InteractionFrameworkActorRotateExtensions::IActor* actor,
                const engine::Vector3& target) {
    CharacterMovement* movement =
        actor ? actor->GetComponentInChildren<CharacterMovement>() : nullptr;
    // Raised before any rotation is set. The message names the scene object, the actor's own name
    // when it has none, or "null" for a null actor.
    if (!movement) {
        engine::SceneObject* object = actor ? actor->ActorObject() : nullptr;
        throw engine::InvalidOperationException(
            "Unable to find CharacterMovement in: " +
            (object ? object->name() : std::string(actor ? actor->Name() : "null")));
    }
    engine::Vector3 direction = target - actor->Transform()->position();
    // Lengths up to 1e-5 count as no direction, which avoids dividing by almost zero. An offset of
    // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector3::zero();
    movement->SetRotation(std::make_shared<RotationData>(direction));
}

}  // namespace

// The target is taken by value so that it stays valid in the coroutine frame. A cancelled wait
// does not undo the turn, which is set before it.
engine::Task<> InteractionFrameworkActorRotateExtensions::RotateTowards(
    IActor* actor, engine::Vector3 targetPosition, float durationInSeconds,
    engine::CancellationToken cancellationToken) {
    TurnToward(actor, targetPosition);
    co_await engine::Task<>::Delay(durationInSeconds, engine::DelayType::DeltaTime,
                                   cancellationToken);
}

void InteractionFrameworkActorRotateExtensions::RotateTowards(IActor* actor,
                                                              const engine::Vector3& targetPos) {
    TurnToward(actor, targetPos);
}

void InteractionFrameworkActorRotateExtensions::RotateTowardsCamera(
    IActor* actor, const ICameraSystem& cameraSystem) {
    engine::Camera* camera = cameraSystem.MainCamera();
    if (!camera) return;
    RotateTowards(actor, camera->transform()->position());
}

}  // namespace Game::Interaction::Extensions
