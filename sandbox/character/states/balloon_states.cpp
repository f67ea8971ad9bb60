/*
 * Runs a figure with balloons in hand and chooses what follows a drag, a fall or a turn. Each
 * state looks up the balloon holder on entry, and the hand-overs that depend on balloons count
 * them at that moment, so one taken or let go in between changes the successor. A drag's end leads
 * to idling, turning, falling or floating; a fall ends in a turn, and a turn in idling for none or
 * one. Where a base entry is called, the holder is taken first. Floating moves the figure itself,
 * while dragging and falling motion stays in the base states.
 */
#include "sandbox/character/states/balloon_states.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/scene/transform.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/character/animation_id.h"
#include "sandbox/character/balloon_holding_behavior.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/human_expression.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/character/tokkel_head.h"

namespace Tamblin::Character::States {

using engine::Quaternion;
using engine::Vector3;

namespace {

// Serves both as the facing of a figure let go in the air and as the direction of the ray that
// finds the floating depth.
constexpr Vector3 kWorldBack{0.0f, 0.0f, -1.0f};

// More than two balloons act as two, so every count has a successor state.
int Count(const BalloonHoldingBehavior* holder) {
    // Five balloons count as 2 and a null holder as 0, so the branches below need no case for a
    // missing holder.
    return holder ? std::min(holder->NumBalloonsHeld(), 2) : 0;
}

// Null when there is no main camera; the floating state tests for that before it reads a position.
engine::Transform* MainCameraTransform() {
    auto* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

Quaternion FacingBack() {
    return Quaternion::LookRotation(kWorldBack, Vector3::up());
}

}  // namespace

// Logs when the behaviour is missing but still returns null, and the states carry on: Count reads
// null as no balloons, and floating then adds no height above the ground.
BalloonHoldingBehavior* TakeBalloonHolder(Tokkel* tokkel) {
    auto* holder = tokkel ? tokkel->GetComponent<BalloonHoldingBehavior>() : nullptr;
    if (!holder)
        engine::Debug::LogError("Balloon holding states require a balloon holding behavior");
    return holder;
}

// The holder may be null, but the figure must exist, as with no balloons it is asked for its own
// dragging state.
StatePtr BalloonAwareDragState(Tokkel* tokkel, BalloonHoldingBehavior* holder) {
    if (Count(holder) >= 1) return std::make_shared<DraggingWithBalloonState>();
    return tokkel->NewDraggingState();
}

// --- idle ---

void IdleWithBalloonState::HandleEnter() {
    balloonHolder_ = TakeBalloonHolder(tokkel);
    IdleState::HandleEnter();
}

void IdleWithBalloonState::HandleDragBegin(engine::PointerEventData*) {
    ExitWith(BalloonAwareDragState(tokkel, balloonHolder_));
}

void IdleWithBalloonState::HandleItemDraggedOn(engine::PointerEventData*, float value) {
    // The first balloon lifts its arm all the way, later ones half.
    const float amount = isHoldingBalloon_ ? 0.5f : 1.0f;
    // Set after the amount is chosen, so the first call gives 1.0 and the following ones 0.5.
    isHoldingBalloon_ = true;
    // The hand arrives as a float and is matched against the enum's values; a value for neither
    // hand moves no arm.
    if (value == static_cast<float>(Props::HoldPosition::RightHand))
        animator->SetRightArmLiftAmount(amount);
    else if (value == static_cast<float>(Props::HoldPosition::LeftHand))
        animator->SetLeftArmLiftAmount(amount);
}

void IdleWithBalloonState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    if (value == static_cast<float>(Props::HoldPosition::RightHand))
        animator->SetRightArmLiftAmount(0.0f);
    else if (value == static_cast<float>(Props::HoldPosition::LeftHand))
        animator->SetLeftArmLiftAmount(0.0f);
}

// --- dragging ---

void DraggingWithBalloonState::HandleEnter() {
    balloonHolder_ = TakeBalloonHolder(tokkel);
    DraggingState::HandleEnter();
}

void DraggingWithBalloonState::UpdateInAir() {
    // Unlike the base, this keeps the figure idle and leaves the animator's in-air flag alone.
    // isInAir_ records the state instead, for HandleDragEnd to read.
    transformRotation = tokkel->GetInAirDragRotation();
    animator->SetWalkingSpeed(0.0f);
    animator->SetIsIdle(true);
    isInAir_ = true;
    SetLookAround(true);
}

void DraggingWithBalloonState::UpdateOnGround() {
    // The base puts the drag position on the ground and sets the walk; this override adds the mark
    // that a release now counts as grounded.
    DraggingState::UpdateOnGround();
    isInAir_ = false;
}

void DraggingWithBalloonState::UpdateAnimatorWhileDraggingUnattached() {
    // This hook runs while the figure glides toward an attach point it has not reached, so a
    // release on the way counts as in the air.
    isInAir_ = true;
    animator->SetIsIdle(false);
    animator->SetIsSitting(false);
}

void DraggingWithBalloonState::UpdateAnimatorWhileDraggingAttached(
    AttachPoints::AttachPoint* point) {
    animator->SetIsIdle(true);
    isInAir_ = false;
    animator->SetIsSitting(point && point->ShouldTriggerSit());
}

void DraggingWithBalloonState::HandleDragEnd(engine::PointerEventData*) {
    // The count is read once, so no two of the separate ifs below can both match.
    const int count = Count(balloonHolder_);
    if (tokkel->IsAttached()) {
        if (count == 0) {
            ExitWith(std::make_shared<IdleState>());
        } else if (count == 1) {
            ExitWith(std::make_shared<IdleWithBalloonState>());
        } else if (count == 2) {
            // Two balloons take the figure off its point, so it is detached before floating
            // starts; with fewer it stays attached and idles.
            tokkel->Detach();
            ExitWith(std::make_shared<FloatWithBalloonState>());
        }
        return;
    }
    // The call gets copies, and just the position is applied afterwards; the rotation is dropped.
    Vector3 position = dragPosition;
    Quaternion rotation = Quaternion::identity();
    tokkel->ModifyDragPositionAndRotation(position, rotation);
    tokkel->transform()->SetPosition(position);
    auto* camera = mainCam ? mainCam->transform() : nullptr;
    // isInAir_ holds what the last update hook recorded, so the choice follows the motion before
    // the release, not a new height test.
    if (!isInAir_) {
        if (count == 0) ExitWith(std::make_shared<TurnToObjectState>(camera));
        if (count == 1) ExitWith(std::make_shared<TurnToObjectWithBalloonState>(camera));
        if (count == 2) ExitWith(std::make_shared<FloatWithBalloonState>());
        return;
    }
    // With no balloon the figure falls normally, with one slowly, both turning to face world back;
    // with two it rises from where the drag ended.
    if (count == 0) ExitWith(std::make_shared<FallingState>(FacingBack()));
    if (count == 1) ExitWith(std::make_shared<FallingWithBalloonState>(FacingBack()));
    if (count == 2) ExitWith(std::make_shared<FloatWithBalloonState>());
}

// --- falling ---

void FallingWithBalloonState::HandleEnter() {
    // The base entry is not called, so its fall animation is not started here. The base update
    // still moves the figure, with the pull of -2 that the constructor put in g.
    SetLookAround(false);
    balloonHolder_ = TakeBalloonHolder(tokkel);
}

void FallingWithBalloonState::HandleGroundHit() {
    // Takes the place of the base's landing and standing up: the figure goes straight to turning
    // toward the camera. The base update has already set it on the ground.
    ExitWith(std::make_shared<TurnToObjectWithBalloonState>(MainCameraTransform()));
}

void FallingWithBalloonState::HandleDragBegin(engine::PointerEventData*) {
    ExitWith(BalloonAwareDragState(tokkel, balloonHolder_));
}

void FallingWithBalloonState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmsOnly, value, false);
}

// --- turning ---

void TurnToObjectWithBalloonState::HandleTurnDone() {
    // Counted when the turn ends: a figure that began with one balloon and lost it while turning
    // goes to plain idle.
    const int count = Count(balloonHolder_);
    if (count == 0)
        ExitWith(std::make_shared<IdleState>());
    else if (count == 1)
        ExitWith(std::make_shared<IdleWithBalloonState>());
    else
        ExitWith(nullptr);
}

void TurnToObjectWithBalloonState::HandleEnter() {
    balloonHolder_ = TakeBalloonHolder(tokkel);
    TurnToObjectState::HandleEnter();
}

void TurnToObjectWithBalloonState::HandleDragBegin(engine::PointerEventData*) {
    ExitWith(BalloonAwareDragState(tokkel, balloonHolder_));
}

void TurnToObjectWithBalloonState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmsOnly, value, false);
}

// --- floating ---

void FloatWithBalloonState::HandleEnter() {
    // Plans the whole rise up front, with both end points, its length in seconds and both
    // rotations, which HandleUpdate then blends.
    balloonHolder_ = TakeBalloonHolder(tokkel);
    tokkel->PushExpression(HumanExpression::Surprised, 2.0f, true);
    tokkel->SetTemporaryObjectOfInterest(MainCameraTransform(), 2.0f, true);
    floatHeight_ = tokkel->GroundLevel() + (balloonHolder_ ? balloonHolder_->FloatHeight() : 0.0f);
    // The depth of the dragging plane, where a ray along world back from far in front meets it.
    float depth = tokkel->transform()->position().z;
    const engine::Ray ray({0.0f, 0.0f, 1500.0f}, kWorldBack);
    float enter = 0.0f;
    // If the ray misses the plane, the figure keeps its own z.
    if (tokkel->DraggingPlane().Raycast(ray, enter)) depth = ray.GetPoint(enter).z;
    startPoint_ = tokkel->transform()->position();
    floatPoint_ = {startPoint_.x, floatHeight_, depth};
    // The rise has the same speed whatever the distance: 2 units take 2 * 1.5 = 3 seconds.
    timeToReachFloatPoint_ = Vector3::Distance(startPoint_, floatPoint_) * kSecondsPerUnit;
    startRotation_ = tokkel->transform()->rotation();
    Vector3 toCamera = Vector3::zero();
    if (auto* camera = MainCameraTransform()) toCamera = camera->position() - startPoint_;
    // Flattened so the figure turns without tilting up or down. With no camera, or one straight
    // above, the vector is zero and gives no direction, so the start rotation is kept.
    toCamera.y = 0.0f;
    targetRotation_ =
        toCamera.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(toCamera) : startRotation_;
    animator->SetIsSitting(true);
    animator->SetIsIdle(true);
}

void FloatWithBalloonState::HandleUpdate(float deltaTime) {
    auto* self = tokkel->transform();
    if (state_ == FloatState::Raising) {
        // A rise time of zero would mean dividing by zero, so it counts as finished at once.
        // Halfway through a 3 second rise, 1.5 / 3 gives t = 0.5.
        const float t = timeToReachFloatPoint_ > 0.0f
                            ? engine::Mathf::Clamp01(currentTime_ / timeToReachFloatPoint_)
                            : 1.0f;
        self->SetPositionAndRotation(Vector3::Lerp(startPoint_, floatPoint_, t),
                                     Quaternion::Slerp(startRotation_, targetRotation_, t));
        currentTime_ += deltaTime;
        if (timeToReachFloatPoint_ <= currentTime_) {
            // The clock restarts so the hover's sine begins at 0, which matches the float point
            // set next; keeping the rise time would make the figure jump at the switch.
            currentTime_ = 0;
            self->SetPosition(floatPoint_);
            state_ = FloatState::Hovering;
        }
        return;
    }
    Vector3 position = self->position();
    // Moves between 0.1 below and 0.1 above the float height, one full bob in about 6.28 seconds;
    // x and z stay as they are.
    position.y = floatPoint_.y + std::sin(currentTime_) * kBob;
    self->SetPosition(position);
    currentTime_ += deltaTime;
}

void FloatWithBalloonState::HandleExit() {
    // A drag can end the rise partway, with z still between the start and the dragging plane.
    // Setting the depth here lets the next state begin in the plane.
    Vector3 position = tokkel->transform()->position();
    position.z = floatPoint_.z;
    tokkel->transform()->SetPosition(position);
    animator->SetIsSitting(false);
}

void FloatWithBalloonState::HandleDragBegin(engine::PointerEventData*) {
    ExitWith(BalloonAwareDragState(tokkel, balloonHolder_));
}

void FloatWithBalloonState::HandleItemDraggedOn(engine::PointerEventData*, float value) {
    // Either arm goes up all the way, with no half lift for later balloons as in the idle state.
    if (value == static_cast<float>(Props::HoldPosition::RightHand))
        animator->SetRightArmLiftAmount(1.0f);
    else if (value == static_cast<float>(Props::HoldPosition::LeftHand))
        animator->SetLeftArmLiftAmount(1.0f);
}

void FloatWithBalloonState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    if (value == static_cast<float>(Props::HoldPosition::RightHand))
        animator->SetRightArmLiftAmount(0.0f);
    else if (value == static_cast<float>(Props::HoldPosition::LeftHand))
        animator->SetLeftArmLiftAmount(0.0f);
}

}  // namespace Tamblin::Character::States
