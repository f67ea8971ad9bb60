/*
 * Moves a hero in a straight line by warping its agent from point to point. SetDestination checks
 * the record and starts a coroutine, which steps the actor with StepToward and raises the events.
 * LateUpdate runs beside it, easing the speed value meant for animation and turning the hero
 * toward the rotation record. Activate and Deactivate switch the agent on and off, and leaving the
 * mode ends a running move first.
 */
#include "levels/heroes/movement/warp_movement_handler.h"

#include <stdexcept>

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/heroes/movement/free_movement_config.h"

namespace Tamblin::Levels::Characters::Movement {

using engine::Mathf;
using engine::Vector3;

void WarpMovementHandler::SetParts(const Parts& parts) {
    _config = parts.config;
    _collidersProvider = parts.collidersProvider;
    _agent = parts.agent;
}

void WarpMovementHandler::ResetRotation() {
    // A fresh record with the present forward direction replaces the old one, so the hero does not
    // turn toward a direction left from earlier use.
    if (auto* t = Transform()) _rotationData = std::make_shared<RotationData>(t->forward());
}

void WarpMovementHandler::Start() {
    ResetRotation();
}

void WarpMovementHandler::Activate() {
    ResetRotation();
    _isActive = true;
    if (auto* provider = _collidersProvider.get()) provider->DisableFreeFall();
    if (auto* agent = _agent.get()) agent->SetEnabled(true);
}

void WarpMovementHandler::Deactivate() {
    // Ends the move while the handler is still active and its agent enabled; a running move raises
    // its stop event here.
    CancelDestination();
    _isActive = false;
    if (auto* agent = _agent.get()) agent->SetEnabled(false);
}

float WarpMovementHandler::AnimationRunValue() const {
    // Uses the smoothed speed, not the target: a speed of 6 with an animation factor of 0.25 gives
    // 1.5. Without a config the value is 0.
    return _speed * (_config ? _config->RunSpeedAnimationFactor : 0.0f);
}

float WarpMovementHandler::RunSpeedFactor() const {
    return AnimationRunValue();
}

float WarpMovementHandler::CurrentRunSpeedNormalized() const {
    return Mathf::Clamp01(AnimationRunValue());
}

float WarpMovementHandler::RunSpeedMultiplier() const {
    const float value = AnimationRunValue();
    return value > 1.0f ? value : 1.0f;
}

Vector3 WarpMovementHandler::CurrentVelocity() const {
    auto* agent = _agent.get();
    return agent ? agent->velocity() : Vector3::zero();
}

void WarpMovementHandler::LateUpdate() {
    if (!_isActive || !_config) return;
    // Closes a fraction of the gap per frame: from 0 toward 6 with a frame of 0.02 s and a factor
    // of 5 the first step is 0.6. The clamp keeps a long frame from overshooting. This speed does
    // not drive the position, which follows _targetSpeed.
    _speed += (_targetSpeed - _speed) *
              Mathf::Clamp01(engine::Time::deltaTime() * _config->WarpTargetSpeedSmoothingFactor);
    if (_rotationData)
        UpdateRotateAroundLocalY(_config->RotateSpeed, _rotationData->TargetForwardVector);
}

void WarpMovementHandler::SetDestination(const IMovementData& movementData) {
    const auto* data = dynamic_cast<const WarpMovementData*>(&movementData);
    if (!data) throw std::invalid_argument("SetDestination Expected WarpMovementData");
    // A refused target returns before StopRoutine, so a move already under way goes on.
    if (!_config || !CanReach(data->TargetPos(), _config->MoveSpeed * data->SpeedFactor(),
                              _config->ReachDestinationThreshold, "WarpMovementHandler"))
        return;
    // Stops just the coroutine and leaves _isMoving alone, so a new destination during a move does
    // not raise a stop followed by a start.
    StopRoutine();
    _movementCoroutine = StartCoroutine(MoveRoutine(*data));
}

// The record is taken by value because the caller's reference may be gone by the time the
// coroutine resumes.
engine::Routine WarpMovementHandler::MoveRoutine(WarpMovementData movementData) {
    if (!_isMoving) {
        _isMoving = true;
        OnMovementChangedEvent.Invoke(true);
    }
    _targetSpeed = _config->MoveSpeed * movementData.SpeedFactor();
    auto steps = StepToward(movementData.TargetPos(), _targetSpeed,
                            _config->ReachDestinationThreshold, [this](const Vector3& point) {
                                // Warping keeps the agent's own position in step with the actor;
                                // the transform is set directly when there is no agent.
                                if (auto* agent = _agent.get())
                                    agent->Warp(point);
                                else if (auto* t = Transform())
                                    t->SetPosition(point);
                            });
    co_await steps;
    // Arrival is raised while _isMoving is still true, and the stop event follows. A cancelled
    // move raises the stop event alone.
    OnDestinationReachedEvent.Invoke();
    _movementCoroutine.reset();
    FinishMove();
}

void WarpMovementHandler::FinishMove() {
    // Cancelling an idle handler raises no event. The fields below change before the event, so a
    // listener that starts a new move from it does not have its state overwritten.
    if (!_isMoving) return;
    _targetSpeed = 0.0f;
    _isMoving = false;
    OnMovementChangedEvent.Invoke(false);
}

void WarpMovementHandler::StopRoutine() {
    if (_movementCoroutine) StopCoroutine(*_movementCoroutine);
    _movementCoroutine.reset();
}

void WarpMovementHandler::CancelDestination() {
    StopRoutine();
    FinishMove();
}

ENGINE_REGISTER(WarpMovementHandler, MovementBase,
                "Tamblin.Levels.Characters.Movement.WarpMovementHandler",
                t.Field("_config", &WarpMovementHandler::_config);
                t.Inject("_agent", &WarpMovementHandler::_agent);
                t.Inject("_collidersProvider", &WarpMovementHandler::_collidersProvider))

}  // namespace Tamblin::Levels::Characters::Movement
