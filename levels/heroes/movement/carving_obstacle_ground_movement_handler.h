#pragma once
// A ground handler that switches between agent and carving obstacle: standing, the character
// cuts a hole in the mesh for the others; to walk it switches the obstacle off, rebuilds the
// level's surface and waits until its own position is on the mesh again. No hero carries it;
// it serves characters that must carve the mesh.
#include <memory>
#include <optional>

#include "engine/tasks/task.h"
#include "levels/heroes/movement/ground_movement_handler.h"

namespace engine {
class NavMeshObstacle;
}
namespace Game::Levels::Internal::Systems::Environment::Interfaces {
class IEnvironmentSystem;
}

namespace Tamblin::Levels::Characters::Movement {

// Deprecated: kept for characters that carve; no hero carries it.
class CarvingObstacleGroundMovementHandler : public GroundMovementHandler {
    ENGINE_OBJECT(CarvingObstacleGroundMovementHandler, GroundMovementHandler)
public:
    // How long a walk waits for the rebuilt mesh under the character.
    static constexpr float kReadyTimeoutSeconds = 2.0f;
    static constexpr float kValidPositionTolerance = 0.1f;

    void Activate() override;
    void Deactivate() override;
    // Fire and forget: the walk starts once the mesh is ready; a failure is logged.
    void SetDestination(const IMovementData& movementData) override;

    void SetCarvingParts(
        engine::NavMeshObstacle* obstacle,
        std::shared_ptr<
            Game::Levels::Internal::Systems::Environment::Interfaces::IEnvironmentSystem>
            environmentSystem);

protected:
    void StopMovingInternal(std::optional<float> distanceToTarget) override;
    void SetObstacleState(bool state);

private:
    engine::Task<> SetDestinationAsync(std::optional<GroundMovementData> movementData);
    engine::Task<bool> ReadyNavMesh();
    engine::Task<bool> WaitForPositionToBeValid(engine::Vector3 position, float timeout);
    void SwitchToAgent();
    void SwitchToObstacle();

    engine::Ref<engine::NavMeshObstacle> _obstacle;
    std::shared_ptr<Game::Levels::Internal::Systems::Environment::Interfaces::IEnvironmentSystem>
        _environmentSystem;
};

}  // namespace Tamblin::Levels::Characters::Movement
