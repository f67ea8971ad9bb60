/*
 * Flies the hero with one coroutine at a time: SetDestination checks the target, stops the running
 * flight and starts MoveRoutine, which writes the transform step by step and then reports arrival.
 * PrepareToMove and FinishMove share _isMoving, so the movement event fires only when that flag
 * flips. Turning is separate: Update rotates toward _rotationData, and only while the handler is
 * active.
 */
#include "levels/heroes/movement/free_movement_handler.h"

#include <stdexcept>

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/heroes/movement/free_movement_config.h"
#include "levels/heroes/movement/ground_check_component.h"

namespace Tamblin::Levels::Characters::Movement {

using engine::Vector3;

void FreeMovementHandler::SetParts(const Parts& parts) {
    _config = parts.config;
    _groundCheckComponent = parts.groundCheck;
    _collidersProvider = parts.collidersProvider;
    _agent = parts.agent;
}

// The new record targets the present facing, so a direction left from earlier use no longer turns
// the hero. Without a transform the old record stays.
void FreeMovementHandler::ResetRotation() {
    if (auto* t = Transform()) _rotationData = std::make_shared<RotationData>(t->forward());
}

void FreeMovementHandler::Start() {
    ResetRotation();
}

void FreeMovementHandler::Activate() {
    ResetRotation();
    _isActive = true;
}

void FreeMovementHandler::Deactivate() {
    CancelDestination();
    _isActive = false;
}

void FreeMovementHandler::Update() {
    if (!_isActive || !_rotationData || !_config) return;
    UpdateRotateAroundLocalY(_config->RotateSpeed, _rotationData->TargetForwardVector);
}

Vector3 FreeMovementHandler::CurrentVelocity() const {
    auto* agent = _agent.get();
    return agent ? agent->velocity() : Vector3::zero();
}

void FreeMovementHandler::SetDestination(const IMovementData& movementData) {
    const auto* data = dynamic_cast<const FreeMovementData*>(&movementData);
    if (!data) throw std::invalid_argument("SetDestination Expected FreeMovementData");
    // The check comes before StopRoutine, so a refused target leaves a running flight alone.
    // MoveSpeed 4 at factor 0.5 is checked as speed 2.
    if (!_config || !CanReach(data->TargetPos(), _config->MoveSpeed * data->SpeedFactor(),
                              _config->ReachDestinationThreshold, "FreeMovementHandler"))
        return;
    // Stops the old flight without FinishMove: the hero stays in the moving state and no stop
    // event is raised between two legs.
    StopRoutine();
    _movementCoroutine = StartCoroutine(MoveRoutine(*data));
}

// Takes the record by value because the coroutine outlives the SetDestination call that passed it
// by reference.
engine::Routine FreeMovementHandler::MoveRoutine(FreeMovementData movementData) {
    PrepareToMove();
    auto steps =
        StepToward(movementData.TargetPos(), _config->MoveSpeed * movementData.SpeedFactor(),
                   _config->ReachDestinationThreshold, [this](const Vector3& point) {
                       if (auto* t = Transform()) t->SetPosition(point);
                   });
    co_await steps;
    OnDestinationReachedEvent.Invoke();
    // Cleared before FinishMove, so a listener to the movement event finds no handle to this
    // finished routine.
    _movementCoroutine.reset();
    FinishMove(movementData.EnableFreeFallAfterMoving());
}

void FreeMovementHandler::PrepareToMove() {
    if (_isMoving) return;
    if (auto* provider = _collidersProvider.get()) provider->DisableFreeFall();
    _isMoving = true;
    OnMovementChangedEvent.Invoke(true);
}

// Free fall is handled before the _isMoving check, so cancelling with no flight under way still
// turns it on. EnableFreeFall must precede OnFreeFallEnabled, which may freeze a standing hero
// again; in reverse order the freeze would be undone.
void FreeMovementHandler::FinishMove(bool enableFreeFall) {
    if (enableFreeFall) {
        if (auto* provider = _collidersProvider.get()) provider->EnableFreeFall();
        if (auto* groundCheck = _groundCheckComponent.get()) groundCheck->OnFreeFallEnabled();
    }
    if (!_isMoving) return;
    _isMoving = false;
    OnMovementChangedEvent.Invoke(false);
}

void FreeMovementHandler::StopRoutine() {
    if (_movementCoroutine) StopCoroutine(*_movementCoroutine);
    _movementCoroutine.reset();
}

void FreeMovementHandler::CancelDestination() {
    // The routine stops first, so it cannot move the hero once free fall is back on.
    StopRoutine();
    FinishMove(true);
}

ENGINE_REGISTER(FreeMovementHandler, MovementBase,
                "Tamblin.Levels.Characters.Movement.FreeMovementHandler",
                t.Field("_config", &FreeMovementHandler::_config);
                t.Inject("_groundCheckComponent", &FreeMovementHandler::_groundCheckComponent);
                t.Inject("_collidersProvider", &FreeMovementHandler::_collidersProvider);
                t.Inject("_agent", &FreeMovementHandler::_agent))

}  // namespace Tamblin::Levels::Characters::Movement
