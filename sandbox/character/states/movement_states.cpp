/*
 * Moves a figure about: straight walks, walks steered by an agent, a jump, and turns on the spot.
 * A state prepares on entry, advances in its update and tidies up on exit, and the exit is also
 * where the caller's actions run. Complete() marks a movement as finished and hands over to
 * IdleState; any other way out leaves the mark unset, so the completion action is skipped while
 * the "always" action still runs. The agent states share one agent object, which they ready before
 * Setup() and release with Teardown().
 */
#include "sandbox/character/states/movement_states.h"

#include <stdexcept>

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "sandbox/ai/ai_agent.h"
#include "sandbox/character/animation_id.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/tokkel.h"

namespace Tamblin::Character::States {

using engine::Quaternion;
using engine::Vector3;
using Behavior = AI::AiAgent::SteeringBehavior;

namespace {

// Null without a main camera. The turning states accept that: PrepareTurn() treats a missing
// target as nothing to turn to and finishes at once.
engine::Transform* MainCameraTransform() {
    auto* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

// Ready an agent to drive the figure at the state's speed.
void Prepare(AI::AiAgent& agent, Tokkel& tokkel, Behavior behavior, float speed) {
    // Clears the speed left from an earlier use and puts the agent where the figure stands now.
    // Callers do this before Setup(), so the agent is set up with these values.
    agent.velocity = Vector3::zero();
    agent.SetPosition(tokkel.transform()->position());
    agent.Behavior = behavior;
    agent.MaxSpeed = speed;
}

}  // namespace

void MovementState::Complete() {
    // Has to precede ExitWith(): RunCompletionActions() reads it during the exit to decide whether
    // the completion action is due.
    didComplete = true;
    ExitWith(std::make_shared<IdleState>());
}

void MovementState::RunCompletionActions() const {
    // The completion action comes first, then the one for every exit. Either may be empty, and
    // calling an empty std::function would throw.
    if (didComplete && doOnComplete) doOnComplete();
    if (doAlways) doAlways();
}

void MovementState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, false);
}

// --- straight seek ---

DefaultSeekState::DefaultSeekState(engine::Transform* target, float stoppingDistance, bool doRun,
                                   Action onComplete, Action always, Predicate cancelCondition)
    : MovementState(doRun, std::move(onComplete), std::move(always)),
      seekTarget_(target),
      stoppingDistance_(stoppingDistance),
      cancelCondition_(std::move(cancelCondition)) {}

void DefaultSeekState::HandleEnter() {
    if (!seekTarget_ || Vector3::Distance(tokkel->transform()->position(),
                                          seekTarget_->position()) <= stoppingDistance_) {
        // A target gone before the walk began counts as reached: nothing is left to walk to.
        Complete();
        // Without this return the walk animation would start for a state that has just ended.
        return;
    }
    // The animator gets half the movement speed: 2 units a second are passed on as 1.
    animator->SetWalkingSpeed(speed * 0.5f);
    SetLookAround(false);
}

void DefaultSeekState::HandleUpdate(float deltaTime) {
    // Giving up turns the figure to the camera, with the variant for full hands if it holds a
    // prop. didComplete stays false, so the completion action is skipped.
    if (cancelCondition_ && cancelCondition_()) {
        if (tokkel->IsHoldingProp())
            ExitWith(std::make_shared<TurnToObjectWhileHoldingState>(MainCameraTransform()));
        else
            ExitWith(std::make_shared<TurnToObjectState>(MainCameraTransform()));
        return;
    }
    // A target lost on the way ends the walk without completion, unlike one already missing on
    // entry.
    if (!seekTarget_) {
        ExitWith(std::make_shared<IdleState>());
        return;
    }
    auto* self = tokkel->transform();
    Vector3 goal = seekTarget_->position();
    // The goal is the target's spot on the ground, so the walk also brings the figure's own height
    // to ground level.
    goal.y = tokkel->GroundLevel();
    // MoveTowards() doesn't overshoot: at speed 2 and a step of 0.05 s the figure moves 0.1, or
    // less if the goal is nearer.
    const Vector3 position = Vector3::MoveTowards(self->position(), goal, speed * deltaTime);
    Vector3 from = self->position();
    // Both ends are at ground height, so the look direction is level and the figure doesn't pitch
    // up or down.
    from.y = tokkel->GroundLevel();
    Vector3 look = goal - from;
    // Standing exactly on the goal leaves a zero vector with no direction, so the present rotation
    // is kept.
    const Quaternion rotation =
        look.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(look) : self->rotation();
    self->SetPositionAndRotation(position, rotation);
    if (Vector3::Distance(self->position(), seekTarget_->position()) <= stoppingDistance_)
        Complete();
}

void DefaultSeekState::HandleExit() {
    animator->SetWalkingSpeed(0.0f);
    SetLookAround(true);
    // Last, so the actions find walking stopped and looking around restored.
    RunCompletionActions();
}

// --- agent seek ---

SeekState::SeekState(engine::Transform* target, AI::AiAgent* agent, float stoppingDistance,
                     bool doRun, Action onComplete, Action always, Predicate cancelCondition)
    : MovementState(doRun, std::move(onComplete), std::move(always)),
      seekTarget_(target),
      agent_(agent),
      cancelCondition_(std::move(cancelCondition)) {
    // The distance is stored on the agent, and Arrived() reads it from there. Building this state
    // therefore changes the agent straight away, before entry.
    if (agent_) agent_->stoppingDistance = stoppingDistance;
}

bool SeekState::Arrived() const {
    // A missing target counts as arrived, so one that vanishes mid-walk completes the state, where
    // DefaultSeekState would just go idle. With a target present agent_ must not be null.
    return !seekTarget_ || Vector3::Distance(tokkel->transform()->position(),
                                             seekTarget_->position()) <= agent_->stoppingDistance;
}

void SeekState::HandleEnter() {
    // The agent is tested first because Arrived() reads through it. No agent counts as completed,
    // so the completion action still runs.
    if (!agent_ || Arrived()) {
        Complete();
        return;
    }
    Prepare(*agent_, *tokkel, Behavior::Seek, speed);
    agent_->SeekTarget = seekTarget_;
    animator->SetWalkingSpeed(speed * 0.5f);
    SetLookAround(false);
    agent_->Setup();
}

void SeekState::HandleUpdate(float) {
    if (cancelCondition_ && cancelCondition_()) {
        ExitWith(std::make_shared<IdleState>());
        return;
    }
    // Arrival is tested after the agent's step, so it is noticed in the same update.
    agent_->UpdateBehavior();
    if (Arrived()) Complete();
}

void SeekState::HandleExit() {
    if (agent_) {
        agent_->Behavior = Behavior::None;
        agent_->SeekTarget = nullptr;
    }
    animator->SetWalkingSpeed(0.0f);
    tokkel->ResetNeck();
    SetLookAround(true);
    RunCompletionActions();
    // The actions above run while the agent is still set up; FleeState and FollowPathState tear it
    // down before theirs.
    if (agent_) agent_->Teardown();
}

// --- flee ---

FleeState::FleeState(engine::Transform* target, AI::AiAgent* agent, float safeDistance, bool doRun,
                     Action onComplete, Action always)
    : MovementState(doRun, std::move(onComplete), std::move(always)),
      fleeTarget_(target),
      agent_(agent),
      safeDistance_(safeDistance) {}

Vector3 FleeState::Target() const {
    // Without a threat the figure's own position stands in, so callers always get a usable point,
    // set to ground level.
    Vector3 target = fleeTarget_ ? fleeTarget_->position() : tokkel->transform()->position();
    target.y = tokkel->GroundLevel();
    return target;
}

bool FleeState::Safe() const {
    // The reverse of arriving: finished once the gap is at least safeDistance_. With 3, a gap of
    // 2.9 keeps the figure fleeing and 3 ends it. A threat that has gone counts as escaped.
    return !fleeTarget_ ||
           Vector3::Distance(Target(), tokkel->transform()->position()) >= safeDistance_;
}

void FleeState::HandleEnter() {
    if (!agent_ || Safe()) {
        Complete();
        return;
    }
    Prepare(*agent_, *tokkel, Behavior::Flee, speed);
    agent_->FleeTarget = fleeTarget_;
    agent_->FleeDistance = safeDistance_;
    animator->SetWalkingSpeed(speed * 0.5f);
    SetLookAround(false);
    agent_->Setup();
}

void FleeState::HandleUpdate(float) {
    agent_->UpdateBehavior();
    if (Safe()) Complete();
}

void FleeState::HandleExit() {
    if (agent_) {
        agent_->Teardown();
        agent_->Behavior = Behavior::None;
        agent_->FleeTarget = nullptr;
    }
    animator->SetWalkingSpeed(0.0f);
    tokkel->ResetNeck();
    SetLookAround(true);
    RunCompletionActions();
}

// --- follow a path ---

FollowPathState::FollowPathState(AI::AiAgent* agent, float stoppingDistance, bool loopPath,
                                 bool doRun, Action onComplete, Action always)
    : MovementState(doRun, std::move(onComplete), std::move(always)), agent_(agent) {
    if (!agent_) return;
    agent_->LoopPath = loopPath;
    agent_->stoppingDistance = stoppingDistance;
}

void FollowPathState::HandleEnter() {
    if (!agent_) {
        // Leaves without Complete(), so with no agent the completion action is skipped, whereas
        // SeekState and FleeState would run it.
        ExitWith(std::make_shared<IdleState>());
        return;
    }
    Prepare(*agent_, *tokkel, Behavior::FollowPath, speed);
    animator->SetWalkingSpeed(speed * 0.5f);
    SetLookAround(false);
    agent_->Setup();
}

void FollowPathState::HandleUpdate(float) {
    agent_->UpdateBehavior();
    // A looping path has no end, and one that is empty or lacks its last point has nothing to
    // measure, so in these cases the state runs until something else ends it. The tests also guard
    // the read of back() below.
    if (agent_->LoopPath || agent_->Path.empty() || !agent_->Path.back()) return;
    if (Vector3::Distance(tokkel->transform()->position(), agent_->Path.back()->position()) <=
        agent_->stoppingDistance)
        Complete();
}

void FollowPathState::HandleExit() {
    if (agent_) {
        agent_->Teardown();
        agent_->Behavior = Behavior::None;
    }
    animator->SetWalkingSpeed(0.0f);
    tokkel->ResetNeck();
    SetLookAround(true);
    RunCompletionActions();
}

// --- wander ---

WanderState::WanderState(AI::AiAgent* agent, float wanderDuration, bool doRun, Action onComplete,
                         Action always)
    : MovementState(doRun, std::move(onComplete), std::move(always)),
      agent_(agent),
      wanderDuration_(wanderDuration) {}

void WanderState::HandleEnter() {
    if (!agent_) {
        ExitWith(std::make_shared<IdleState>());
        return;
    }
    Prepare(*agent_, *tokkel, Behavior::Wander, speed);
    animator->SetWalkingSpeed(speed * 0.5f);
    SetLookAround(false);
    // Set up and torn down as the other agent states are, so a navigation agent wanders too.
    agent_->Setup();
}

void WanderState::HandleUpdate(float deltaTime) {
    agent_->UpdateBehavior();
    time_ += deltaTime;
    // Tested after adding the step: with a duration of 1 and steps of 0.3 s the wandering ends on
    // the fourth update, and a duration of 0 ends it on the first.
    if (wanderDuration_ <= time_) Complete();
}

void WanderState::HandleExit() {
    if (agent_) agent_->Behavior = Behavior::None;
    animator->SetWalkingSpeed(0.0f);
    tokkel->ResetNeck();
    SetLookAround(true);
    RunCompletionActions();
    if (agent_) agent_->Teardown();
}

// --- jump ---

JumpingState::JumpingState(engine::Transform* target, float duration, engine::AnimationCurve curve,
                           float curveMultiplier, Action onComplete, Action always)
    : MovementState(false, std::move(onComplete), std::move(always)),
      duration_(duration),
      curve_(std::move(curve)),
      curveMultiplier_(curveMultiplier) {
    // HandleUpdate() divides by the duration, so zero can't be allowed.
    if (duration <= 0.0f)
        throw std::out_of_range("duration: Duration cannot be less than or equal to zero");
    // Read once, so the jump doesn't follow a target that moves later. A null target means the
    // world origin.
    targetPosition_ = target ? target->position() : Vector3::zero();
}

void JumpingState::HandleEnter() {
    startPosition_ = tokkel->transform()->position();
    // The first fifth of the clip passes before the figure leaves its place. With a clip of 1 s
    // and a duration of 0.5 the state lasts 0.7 s.
    startTime_ = DurationOf(AnimationId::JumpState) * 0.2f;
    SetLookAround(false);
    animator->Jump();
}

void JumpingState::HandleUpdate(float deltaTime) {
    time_ += deltaTime;
    if (time_ < startTime_) return;
    const float t = (time_ - startTime_) / duration_;
    // Eases out: halfway in time, 0.5 * 1.5 = 0.75 of the way is covered, and the rest goes ever
    // slower.
    const float e = engine::Mathf::Clamp01(t * (2.0f - t));
    Vector3 position = startPosition_ + (targetPosition_ - startPosition_) * e;
    // Height comes on top of the straight line and follows plain time t, not the eased value.
    position.y += curve_.Evaluate(t) * curveMultiplier_;
    tokkel->transform()->SetPosition(position);
    if (time_ - startTime_ >= duration_) {
        // The last step usually lands past t = 1, and the curve need not end at zero, so the
        // figure is put exactly on the target before the state completes.
        tokkel->transform()->SetPosition(targetPosition_);
        Complete();
    }
}

void JumpingState::HandleExit() {
    tokkel->ResetNeck();
    SetLookAround(true);
    RunCompletionActions();
}

// --- turning ---

TurnToObjectState::TurnToObjectState(engine::Transform* target, Action onComplete)
    : targetObject(target), doOnComplete(std::move(onComplete)) {}

// Works out the turn about the vertical. False means there was nothing to turn and the state has
// already been finished, so the caller must not start an animation.
bool TurnToObjectState::PrepareTurn() {
    auto* self = tokkel->transform();
    Vector3 forward = self->forward();
    forward.y = 0.0f;
    Vector3 toTarget = targetObject ? targetObject->position() - self->position() : Vector3::zero();
    toTarget.y = 0.0f;
    // A zero-length direction, from a missing target or one straight above or below, has no angle
    // to measure. It is handled like a target the figure already faces within kSkipDegrees.
    if (forward.magnitude() * toTarget.magnitude() < 1e-15f ||
        Vector3::Angle(forward, toTarget) < kSkipDegrees) {
        didComplete = true;
        HandleTurnDone();
        return false;
    }
    startRotation = self->rotation();
    targetRotation = Quaternion::LookRotation(toTarget);
    return true;
}

void TurnToObjectState::HandleEnter() {
    SetLookAround(false);
    duration = DurationOf(AnimationId::HopState);
    if (!PrepareTurn()) return;
    animator->SetIsIdle(false);
    animator->Hop();
}

void TurnToObjectState::HandleUpdate(float deltaTime) {
    // The rotation takes up only a window inside the hop, while the state lasts for the whole
    // clip. With a pause of 0.1 and a turn of 0.4, time 0.3 gives half the turn.
    if (currentTime > pauseDuration && currentTime < pauseDuration + turnDuration)
        tokkel->transform()->SetRotation(Quaternion::Slerp(
            startRotation, targetRotation,
            engine::Mathf::Clamp01((currentTime - pauseDuration) / turnDuration)));
    currentTime += deltaTime;
    if (duration <= currentTime) {
        didComplete = true;
        HandleTurnDone();
    }
}

void TurnToObjectState::HandleTurnDone() {
    ExitWith(std::make_shared<IdleState>());
}

void TurnToObjectState::HandleExit() {
    // A turn cut short from outside leaves didComplete false, and the action is dropped.
    if (didComplete && doOnComplete) doOnComplete();
}

void TurnToObjectState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, false);
}

void TurnToObjectWhileHoldingState::HandleEnter() {
    SetLookAround(false);
    if (!PrepareTurn()) return;
    // No hop clip sets the length here, so a fixed time is used and the rotation spans all of it:
    // 0.1 s in, it is at 0.4 of the way.
    duration = 0.25f;
}

void TurnToObjectWhileHoldingState::HandleUpdate(float deltaTime) {
    tokkel->transform()->SetRotation(Quaternion::Slerp(
        startRotation, targetRotation, engine::Mathf::Clamp01(currentTime / duration)));
    currentTime += deltaTime;
    if (duration <= currentTime) {
        didComplete = true;
        HandleTurnDone();
    }
}

void TurnToObjectWhileHoldingHopState::HandleEnter() {
    TurnToObjectWhileHoldingState::HandleEnter();
    // The base entry may have ended the state already without reporting it, so the hop starts only
    // while ReturnState() is empty.
    if (!ReturnState()) animator->Hop();
}

}  // namespace Tamblin::Character::States
