/*
 * Keeps either the agent or the obstacle of a character enabled, so that it can walk the mesh and
 * yet block it while standing. SetDestination starts a detached task: ReadyNavMesh turns the
 * obstacle off, rebuilds the surface and polls until the character's position is on the mesh, then
 * the agent takes over and receives the destination. StopMovingInternal hands back to the
 * obstacle. Activate also ends in the obstacle state, while Deactivate turns both off.
 */
#include "levels/heroes/movement/carving_obstacle_ground_movement_handler.h"

#include <stdexcept>

#include "core/geometry/math_utils.h"
#include "core/util/g_debug.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/contracts/i_environment_system.h"
#include "levels/heroes/movement/ground_movement_config.h"

namespace Tamblin::Levels::Characters::Movement {

using Core::Util::GDebug::GDebug;
using Core::Util::Math::MathUtils;
using engine::Vector3;

void CarvingObstacleGroundMovementHandler::SetCarvingParts(
    engine::NavMeshObstacle* obstacle,
    std::shared_ptr<Game::Levels::Internal::Systems::Environment::Interfaces::IEnvironmentSystem>
        environmentSystem) {
    _obstacle = obstacle;
    _environmentSystem = std::move(environmentSystem);
}

void CarvingObstacleGroundMovementHandler::SetObstacleState(bool state) {
    if (auto* obstacle = _obstacle.get()) obstacle->SetEnabled(state);
}

// Both switches disable one part before enabling the other, so the agent does not start while its
// own obstacle is still cutting the mesh.
void CarvingObstacleGroundMovementHandler::SwitchToAgent() {
    SetObstacleState(false);
    SetAgentState(true);
}

void CarvingObstacleGroundMovementHandler::SwitchToObstacle() {
    SetAgentState(false);
    SetObstacleState(true);
}

void CarvingObstacleGroundMovementHandler::Activate() {
    ResetState();
    if (auto* provider = _collidersProvider.get()) {
        provider->SetIsKinematic(true);
        provider->SetGravity(false);
    }
    // The agent is on just long enough to be warped onto the nearest mesh point; the warp below is
    // skipped for an agent that is not active and enabled.
    SwitchToAgent();
    CancelDestination();
    auto* agent = _agent.get();
    if (agent && agent->isActiveAndEnabled() && _config)
        if (auto* t = Transform())
            if (const auto hit = engine::NavMesh::SamplePosition(
                    t->position(), _config->MaxDistanceToSampleNavMesh, engine::NavMesh::AllAreas))
                agent->Warp(hit->position);
    SwitchToObstacle();
    _isActive = true;
}

void CarvingObstacleGroundMovementHandler::Deactivate() {
    CancelDestination();
    StopMovingInternal(std::nullopt);
    SetAgentState(false);
    // Must follow StopMovingInternal, which turns the obstacle on if the character was moving.
    SetObstacleState(false);
    _isActive = false;
}

void CarvingObstacleGroundMovementHandler::StopMovingInternal(
    std::optional<float> distanceToTarget) {
    if (IsMoving()) SwitchToObstacle();
    GroundMovementHandler::StopMovingInternal(distanceToTarget);
}

void CarvingObstacleGroundMovementHandler::SetDestination(const IMovementData& movementData) {
    // Copied because the caller's record may be gone when the mesh is ready. A record of another
    // type leaves this empty, which the task reports only after a successful wait.
    std::optional<GroundMovementData> data;
    if (const auto* ground = dynamic_cast<const GroundMovementData*>(&movementData)) data = *ground;
    SetDestinationAsync(data).Forget();
}

engine::Task<> CarvingObstacleGroundMovementHandler::SetDestinationAsync(
    std::optional<GroundMovementData> movementData) {
    // Reads as null once the component is destroyed, which can happen during the wait below.
    engine::Ref<CarvingObstacleGroundMovementHandler> self = this;
    try {
        const bool ready = co_await ReadyNavMesh();
        if (!self || !ready) co_return;
        if (!movementData)
            throw std::invalid_argument("SetDestination Expected GroundMovementData");
        SetDestinationInternal(*movementData);
    } catch (const std::exception& e) {
        GDebug::LogException(e, self.get());
    }
}

engine::Task<bool> CarvingObstacleGroundMovementHandler::ReadyNavMesh() {
    auto* agent = _agent.get();
    if (agent && agent->isActiveAndEnabled()) co_return true;
    // Has to be off before the rebuild and the wait, or the character's own hole would stay under
    // its feet.
    SetObstacleState(false);
    if (_environmentSystem)
        if (auto* surface = _environmentSystem->NavMeshSurface()) surface->BuildNavMesh();
    auto* t = Transform();
    const Vector3 position = t ? t->position() : Vector3::zero();
    engine::Ref<CarvingObstacleGroundMovementHandler> self = this;
    const bool valid = co_await WaitForPositionToBeValid(position, kReadyTimeoutSeconds);
    if (!self) co_return false;
    if (valid) {
        SwitchToAgent();
        co_return true;
    }
    GDebug::LogError(fmt::format("Agent: {0} unable to {1}: {2}",
                                 _agent ? _agent->sceneObject()->name() : name(),
                                 "WaitForPositionToBeValid", position.ToString()));
    SwitchToObstacle();
    co_return false;
}

// Works only on its by-value arguments, so it touches no member if the component is destroyed
// meanwhile; ReadyNavMesh checks for that on resuming.
engine::Task<bool> CarvingObstacleGroundMovementHandler::WaitForPositionToBeValid(Vector3 position,
                                                                                  float timeout) {
    float waited = 0.0f;
    // Samples before it waits, so a valid position returns at once. With a timeout of 2 and frames
    // of 0.5 s it samples at 0, 0.5, 1, 1.5 and 2 s; the next frame makes 2.5 and it gives up
    // without another sample.
    while (true) {
        const auto hit = engine::NavMesh::SamplePosition(position, kValidPositionTolerance,
                                                         engine::NavMesh::AllAreas);
        if (hit && MathUtils::Approximately(hit->position, position, kValidPositionTolerance))
            co_return true;
        co_await engine::Task<>::Yield();
        waited += engine::Time::deltaTime();
        if (waited > timeout) co_return false;
    }
}

ENGINE_REGISTER(CarvingObstacleGroundMovementHandler, GroundMovementHandler,
                "Tamblin.Levels.Characters.Movement.CarvingObstacleGroundMovementHandler",
                t.Inject("_obstacle", &CarvingObstacleGroundMovementHandler::_obstacle);
                t.Inject("_environmentSystem",
                         &CarvingObstacleGroundMovementHandler::_environmentSystem))

}  // namespace Tamblin::Levels::Characters::Movement
