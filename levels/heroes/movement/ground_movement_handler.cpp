/*
 * Walks the hero by giving a navigation agent a path and polling it each frame. SetDestination
 * snaps the target, finds the path, scales the speed and starts the walk; Update measures the
 * distance to _targetPosition and ends the walk through StopMovingInternal. _movementData keeps
 * the last accepted request, so UpdateSpeed can run again whenever the speed modifier changes. An
 * accepted target drops the pending turn, but a rotation set afterwards runs during the walk.
 */
#include "levels/heroes/movement/ground_movement_handler.h"

#include <stdexcept>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/actors/i_actor.h"
#include "levels/heroes/movement/ground_movement_config.h"
#include "levels/heroes/movement/speed_modifier_component.h"

namespace Tamblin::Levels::Characters::Movement {

using Core::Util::GDebug::GDebug;
using engine::Vector3;

void GroundMovementHandler::SetParts(const Parts& parts) {
    _config = parts.config;
    _speedModifier = parts.speedModifier;
    _agent = parts.agent;
    _collidersProvider = parts.collidersProvider;
    _isForcedGrounded = parts.isForcedGrounded;
}

void GroundMovementHandler::OnEnable() {
    if (auto* modifier = _speedModifier.get())
        speedSubscription_ =
            engine::Subscribe(modifier, &SpeedModifierComponent::AddOnSpeedModifierChangedEvent,
                              &SpeedModifierComponent::RemoveOnSpeedModifierChangedEvent,
                              SpeedModifierComponent::OnSpeedModifierChanged(
                                  this, &GroundMovementHandler::UpdateSpeed));
    ResetState();
    CancelDestination();
}

void GroundMovementHandler::OnDisable() {
    speedSubscription_.Reset();
}

// Targets the hero's own facing and position with both factors at 1, so a modifier change before
// the first walk scales the agent's plain defaults.
void GroundMovementHandler::ResetState() {
    auto* t = Transform();
    if (!t) return;
    _rotationData = std::make_shared<RotationData>(t->forward());
    _movementData = GroundMovementData(t->position(), 1.0f, 1.0f, false);
}

bool GroundMovementHandler::HasVelocity() const {
    auto* agent = _agent.get();
    // Compares squared speed, so the limit is about 1.41 units per second.
    return agent && agent->velocity().sqrMagnitude() > 2.0f;
}

bool GroundMovementHandler::IsBeingPushed() const {
    auto* agent = _agent.get();
    // HasVelocity is false without an agent, so testing it first keeps pathStatus from being read
    // through a null pointer.
    return HasVelocity() && !IsMoving() &&
           agent->pathStatus() == engine::NavMeshPathStatus::PathComplete;
}

float GroundMovementHandler::CurrentRunSpeedNormalized() const {
    auto* agent = _agent.get();
    if (!agent) return 0.0f;
    // Moving at 3 with an agent speed of 4 gives 0.75; anything faster than the agent's speed is
    // capped at 1.
    return engine::Mathf::Clamp01(agent->velocity().magnitude() / agent->speed());
}

Vector3 GroundMovementHandler::CurrentVelocity() const {
    auto* agent = _agent.get();
    return agent ? agent->velocity() : Vector3::zero();
}

bool GroundMovementHandler::HasPath() const {
    auto* agent = _agent.get();
    return agent && agent->hasPath();
}

void GroundMovementHandler::SetAgentState(bool state) {
    if (auto* agent = _agent.get()) agent->SetEnabled(state);
}

void GroundMovementHandler::SetDestination(const IMovementData& movementData) {
    const auto* data = dynamic_cast<const GroundMovementData*>(&movementData);
    // Thrown before any state changes, so LastDestinationRefused still describes the previous
    // request.
    if (!data) throw std::invalid_argument("SetDestination Expected GroundMovementData");
    SetDestinationInternal(*data);
}

void GroundMovementHandler::SetDestinationInternal(const GroundMovementData& movementData) {
    // Assumes refusal up front, so every early return below reports it; only an accepted path
    // clears the flag.
    lastDestinationRefused_ = true;
    auto* agent = _agent.get();
    if (!agent || !_config) return;
    const auto hit = engine::NavMesh::SamplePosition(
        movementData.TargetPos(), _config->MaxDistanceToSampleNavMesh, agent->areaMask());
    if (!hit) {
        GDebug::LogInfo(fmt::format(
            "[GroundMovementHandler::SetDestination] Agent: ({0}) unable to {1} for ({2} : {3})",
            agent->sceneObject()->name(), "SamplePosition", "TargetPos",
            movementData.TargetPos().ToString()));
        return;
    }
    if (!agent->isActiveAndEnabled()) {
        GDebug::LogError(
            "[GroundMovementHandler::SetDestination] Attempted to SetDestination in an agent that "
            "is not (isActiveAndEnabled)");
        return;
    }
    if (!agent->isOnNavMesh()) {
        GDebug::LogError(
            "[GroundMovementHandler::SetDestination] Attempted to SetDestination in an agent that "
            "is not (isOnNavMesh)");
        return;
    }
    engine::NavMeshPath path;
    // The path is built in a local and handed to the agent only once it is found. A failure here
    // returns without a log line.
    if (!agent->CalculatePath(hit->position, path)) return;
    if (!agent->SetPath(path)) {
        GDebug::LogError("[GroundMovementHandler::SetDestination] Agent: (" +
                         agent->sceneObject()->name() + ") unable to SetPath.");
        return;
    }
    lastDestinationRefused_ = false;
    _movementData = movementData;
    // Distances are measured to the path's real end, not the requested point. A target 1 unit
    // above the mesh would otherwise never come closer than 1.
    _targetPosition = agent->pathEndPosition();
    // Must follow the _movementData assignment, whose factors it reads.
    UpdateSpeed();
    StartMovingInternal();
    _rotationData.reset();
}

void GroundMovementHandler::UpdateSpeed() {
    auto* agent = _agent.get();
    if (!agent) return;
    // The defaults are captured once, before the first scaling, so factors never compound. Default
    // 4 at factor 0.5 and modifier 1.5 gives 3; a later walk at 1 and 1 returns to 4.
    if (_defaultAgentSpeed == 0.0f) _defaultAgentSpeed = agent->speed();
    if (_defaultAgentAcceleration == 0.0f) _defaultAgentAcceleration = agent->acceleration();
    auto* modifier = _speedModifier.get();
    const float speedMultiplier = modifier ? modifier->SpeedMultiplier() : 1.0f;
    const float accelerationMultiplier = modifier ? modifier->AccelerationMultiplier() : 1.0f;
    agent->SetSpeed(_defaultAgentSpeed * _movementData.SpeedFactor() * speedMultiplier);
    agent->SetAcceleration(_defaultAgentAcceleration * _movementData.AccelerationFactor() *
                           accelerationMultiplier);
}

void GroundMovementHandler::StartMovingInternal() {
    // A new target during a walk raises no second start event and does not restart the stuck
    // timer.
    if (_isMoving) return;
    _isMoving = true;
    timeSpentMoving = 0.0f;
    OnMovementChangedEvent.Invoke(true);
}

// Arrival is reported only when a distance is given and lies within the threshold; nullopt means
// the walk was given up. The flag is cleared before both events, so listeners see the hero as
// stopped.
void GroundMovementHandler::StopMovingInternal(std::optional<float> distanceToTarget) {
    if (!_isMoving) return;
    ClearPath();
    _isMoving = false;
    if (distanceToTarget && _config && *distanceToTarget <= _config->ReachDestinationThreshold)
        OnDestinationReachedEvent.Invoke();
    OnMovementChangedEvent.Invoke(false);
}

// Leaves _isMoving set: the next active Update finds no path and ends the walk with the distance
// of that moment, so a cancel within the threshold still counts as arrival.
void GroundMovementHandler::CancelDestination() {
    ClearPath();
}

void GroundMovementHandler::ClearPath() {
    auto* agent = _agent.get();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->ResetPath();
}

void GroundMovementHandler::SetRotation(RotationDataPtr rotationData) {
    // Matching the actor's forward height keeps the turn from asking for a change of pitch. A null
    // record is accepted and drops the pending turn.
    if (rotationData)
        if (auto* t = Transform()) rotationData->TargetForwardVector.y = t->forward().y;
    _rotationData = std::move(rotationData);
}

void GroundMovementHandler::Update() {
    if (!_isActive) return;
    auto* t = Transform();
    if (_isMoving && t && _config) {
        timeSpentMoving += engine::Time::deltaTime();
        // Straight-line distance, not the length of path still to walk.
        const float distance = Vector3::Distance(t->position(), _targetPosition);
        if (auto* modifier = _speedModifier.get()) modifier->OnDistanceToTargetUpdate(distance);
        if (distance <= _config->DistanceToForceStop) {
            CancelDestination();
            StopMovingInternal(distance);
        }
        auto* agent = _agent.get();
        if (!HasPath()) {
            StopMovingInternal(distance);
        } else if (timeSpentMoving > kStuckSeconds && agent &&
                   agent->velocity().sqrMagnitude() < kStuckSqrSpeed) {
            // The timer runs from the start of the walk, giving the agent 0.4 seconds to get
            // going. After that, a single frame below about 0.32 units per second (squared 0.1) is
            // enough to end it.
            GDebug::LogInfo("[GroundMovementHandler::Update] Character (" + sceneObject()->name() +
                            ") is stuck. Cancelling destination and stopping movement");
            timeSpentMoving = 0.0f;
            CancelDestination();
            // No distance is passed, so getting stuck never counts as arrival, even close to the
            // target.
            StopMovingInternal(std::nullopt);
        }
    }
    // Runs with or without a walk. A true result drops the record, and turning ends until
    // SetRotation or ResetState supplies another.
    if (_rotationData && _config &&
        UpdateRotateAroundLocalY(_config->RotateSpeed, _rotationData->TargetForwardVector))
        _rotationData.reset();
}

ENGINE_REGISTER(GroundMovementHandler, MovementBase,
                "Tamblin.Levels.Characters.Movement.GroundMovementHandler",
                t.Field("_config", &GroundMovementHandler::_config);
                t.Field("_speedModifier", &GroundMovementHandler::_speedModifier);
                t.Field("_isForcedGrounded", &GroundMovementHandler::_isForcedGrounded);
                t.Inject("_agent", &GroundMovementHandler::_agent);
                t.Inject("_collidersProvider", &GroundMovementHandler::_collidersProvider))

}  // namespace Tamblin::Levels::Characters::Movement
