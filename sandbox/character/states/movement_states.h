#pragma once
// Moving about and turning: straight to a target, steered by the figure's agent (seek, flee,
// follow a path, wander), a jump along a curve, and turning to face a target with a little hop.
// Each ends in a new IdleState; doOnComplete runs on exit only when the goal was reached,
// doAlways after it in every case.
#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "sandbox/character/states/tokkel_state.h"

namespace engine {
class Transform;
}
namespace Tamblin::Character::AI {
class AiAgent;
}

namespace Tamblin::Character::States {

using Action = std::function<void()>;
using Predicate = std::function<bool()>;

// Running is 5 units a second, walking 2; the animator's walk speed is half of it.
inline constexpr float kRunSpeed = 5.0f;
inline constexpr float kWalkSpeed = 2.0f;

// Completion bookkeeping of the movement states.
class MovementState : public AbstractTokkelState {
public:
    bool DidComplete() const { return didComplete; }

protected:
    MovementState(bool doRun, Action onComplete, Action always)
        : speed(doRun ? kRunSpeed : kWalkSpeed),
          doOnComplete(std::move(onComplete)),
          doAlways(std::move(always)) {}
    void Complete();
    void RunCompletionActions() const;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;

    float speed;
    Action doOnComplete;
    Action doAlways;
    bool didComplete = false;
};

class DefaultSeekState : public MovementState {
public:
    DefaultSeekState(engine::Transform* target, float stoppingDistance, bool doRun,
                     Action doOnComplete, Action doAlways, Predicate cancelCondition);

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;

private:
    engine::Ref<engine::Transform> seekTarget_;
    float stoppingDistance_ = 1.0f;
    Predicate cancelCondition_;
};

class SeekState : public MovementState {
public:
    SeekState(engine::Transform* target, AI::AiAgent* agent, float stoppingDistance, bool doRun,
              Action doOnComplete, Action doAlways, Predicate cancelCondition);

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;

private:
    bool Arrived() const;
    engine::Ref<engine::Transform> seekTarget_;
    engine::Ref<AI::AiAgent> agent_;
    Predicate cancelCondition_;
};

class FleeState : public MovementState {
public:
    FleeState(engine::Transform* target, AI::AiAgent* agent, float safeDistance, bool doRun,
              Action doOnComplete, Action doAlways);
    // The threat on the figure's ground.
    engine::Vector3 Target() const;

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;

private:
    bool Safe() const;
    engine::Ref<engine::Transform> fleeTarget_;
    engine::Ref<AI::AiAgent> agent_;
    float safeDistance_ = 1.0f;
};

class FollowPathState : public MovementState {
public:
    FollowPathState(AI::AiAgent* agent, float stoppingDistance, bool loopPath, bool doRun,
                    Action doOnComplete, Action doAlways);

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;

private:
    engine::Ref<AI::AiAgent> agent_;
};

class WanderState : public MovementState {
public:
    WanderState(AI::AiAgent* agent, float wanderDuration, bool doRun, Action doOnComplete,
                Action doAlways);

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;

private:
    engine::Ref<AI::AiAgent> agent_;
    float wanderDuration_ = 5.0f;
    float time_ = 0;
};

class JumpingState : public MovementState {
public:
    // Throws std::out_of_range for a duration of 0 or less.
    JumpingState(engine::Transform* target, float duration, engine::AnimationCurve curve,
                 float curveMultiplier, Action doOnComplete, Action doAlways);

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;
    void HandleItemDraggedOff(engine::PointerEventData*, float) override {}

private:
    float duration_;
    engine::AnimationCurve curve_;
    float curveMultiplier_ = 1.0f;
    engine::Vector3 startPosition_;
    engine::Vector3 targetPosition_;
    float time_ = 0;
    float startTime_ = 0;
};

class TurnToObjectState : public AbstractPlayThroughState {
public:
    static constexpr float turnDuration = 0.3f;
    static constexpr float pauseDuration = 0.25f;
    static constexpr float kSkipDegrees = 30.0f;

    TurnToObjectState(engine::Transform* target, Action doOnComplete = {});
    bool DidComplete() const { return didComplete; }

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
    // The flattened turn toward the target; false (and done) when under 30 degrees.
    bool PrepareTurn();
    // The turn is over, done or skipped: a new IdleState, unless a variant says otherwise.
    virtual void HandleTurnDone();

    engine::Ref<engine::Transform> targetObject;
    Action doOnComplete;
    engine::Quaternion startRotation = engine::Quaternion::identity();
    engine::Quaternion targetRotation = engine::Quaternion::identity();
    bool didComplete = false;
};

class TurnToObjectWhileHoldingState : public TurnToObjectState {
public:
    using TurnToObjectState::TurnToObjectState;

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
};

class TurnToObjectWhileHoldingHopState : public TurnToObjectWhileHoldingState {
public:
    using TurnToObjectWhileHoldingState::TurnToObjectWhileHoldingState;

protected:
    void HandleEnter() override;
};

}  // namespace Tamblin::Character::States
