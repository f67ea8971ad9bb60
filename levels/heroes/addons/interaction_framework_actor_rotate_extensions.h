#pragma once
// Turning a hero's actor toward a point or the main camera, through its movement.
#include "engine/math/vector3.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Interaction::Extensions {

class InteractionFrameworkActorRotateExtensions {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;

    // Turns toward the target over all three axes (the zero direction when the target is at the
    // actor), then waits the duration so the turn has its time. An actor without a
    // CharacterMovement on its object or below: engine::InvalidOperationException.
    static engine::Task<> RotateTowards(IActor* actor, engine::Vector3 targetPosition,
                                        float durationInSeconds,
                                        engine::CancellationToken cancellationToken = {});
    static void RotateTowards(IActor* actor, const engine::Vector3& targetPos);
    // Toward the main camera's position; nothing without a main camera.
    static void RotateTowardsCamera(IActor* actor, const ICameraSystem& cameraSystem);
};

}  // namespace Game::Interaction::Extensions
