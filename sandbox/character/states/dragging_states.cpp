/*
 * Moves a figure under the pointer, snaps it to attach points, and lets it fall, land and stand
 * up. Each drag update runs in a fixed order: pointer to plane position, velocity over an
 * interval, nearest attach point, then gliding or attaching, free movement, or rest. It calls
 * hooks for ground, air and attaching, which derived states override to change the animator
 * without repeating the motion. A release leads to idling, falling or turning by where the figure
 * is then. A fall without a prop runs through landing and standing up to a turn toward the camera.
 */
#include "sandbox/character/states/dragging_states.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/extensions/vimmet_utils.h"
#include "core/geometry/distance_utils.h"
#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/scene/transform.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/character/animation_id.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/movement_states.h"
#include "sandbox/character/tokkel.h"

namespace Tamblin::Character::States {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr Vector3 kWorldBack{0.0f, 0.0f, -1.0f};
// A squared distance, so it stands for about 0.14 units: a gap of 0.1 gives 0.01 and attaches, one
// of 0.2 gives 0.04 and keeps gliding.
constexpr float kSnapSqrGap = 0.02f;
constexpr float kSnapSmoothTime = 0.05f;
// The share of the remaining turn made per update: at 90 degrees apart, the first step is 13.5.
constexpr float kSnapTurnFraction = 0.15f;

// Where the pointer's ray meets the plane; none when it misses (parallel, or behind the camera).
std::optional<Vector3> PlanePoint(const engine::Camera* camera, const engine::Vector2& screen,
                                  const engine::Plane& plane) {
    // No camera counts as a miss, so callers have a single case to handle.
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter) || enter <= 0.0f) return std::nullopt;
    return ray.GetPoint(enter);
}

}  // namespace

// --- dragging ---

void DraggingState::HandleEnter() {
    animator->SetIsDragged(true);
    tokkel->ClearWhenIdleActions();
    tokkel->ResetNeck();
    SetLookAround(false);
    mainCam = engine::Camera::main();
    prevAttachPoint = tokkel->CurrentAttachPoint();
    auto* self = tokkel->transform();
    dragPosition = {};
    // On entry the plane passes through the figure itself, so a hit has the figure's z and the
    // offset below holds x and y alone.
    if (auto* data = input ? input->TouchData() : nullptr)
        if (auto hit = PlanePoint(mainCam.get(), data->position,
                                  engine::Plane(kWorldBack, self->position())))
            dragPosition = *hit;
    // Keeps the grabbed spot under the pointer: with the figure at x 3 and the pointer at 2.5 the
    // offset is 0.5, and a pointer moved to 4 puts the figure at 4.5. Without it the figure's
    // origin would jump to the pointer.
    dragOffset = self->position() - dragPosition;
    // The sum is the figure's own position, so the grab itself adds no velocity to the first
    // measurement.
    prevDragPosition = dragPosition + dragOffset;
    dragDir = self->forward().x >= 0.0f ? 1.0f : -1.0f;
    dragRotation = self->rotation();
    transformRotation = dragRotation;
}

void DraggingState::HandleUpdate(float deltaTime) {
    auto* data = input ? input->TouchData() : nullptr;
    // Without touch data nothing moves and no time is counted.
    if (!data) return;
    // A ray that misses the plane keeps the last drag position.
    if (auto hit = PlanePoint(mainCam.get(), data->position, tokkel->DraggingPlane()))
        dragPosition = *hit + dragOffset;
    time += deltaTime;
    // Velocity is an average over the interval, which evens out single frames, and the time beyond
    // the interval is carried into the next one. Between measurements the last velocity stands.
    if (time > velocityMeasureTimeInterval) {
        dragVelocity = (dragPosition - prevDragPosition) / time;
        prevDragPosition = dragPosition;
        time -= velocityMeasureTimeInterval;
    }

    auto* self = tokkel->transform();
    AttachPoints::AttachPoint* point =
        mainCam ? DistanceUtils::GetNearestAttachPointByScreenDistance(
                      dragPosition, tokkel->AttachPoints(), mainCam.get())
                : nullptr;
    if (point && point->CanAttach(tokkel)) {
        // Moving straight from one point to another skips the free movement branch, where the
        // figure is otherwise detached, so the old point is released here.
        if (prevAttachPoint && prevAttachPoint.get() != point &&
            prevAttachPoint->IsOccupiedBy(tokkel))
            prevAttachPoint->Detach(tokkel);
        animator->SetWalkingSpeed(0.0f);
        Vector3 gap = self->position() - point->transform()->position();
        // Height is left out because the figure aims SnapHeight above the point; counting it could
        // keep the gap too large to attach.
        gap.y = 0.0f;
        if (gap.sqrMagnitude() > kSnapSqrGap) {
            UpdateAnimatorWhileDraggingUnattached();
            // The smoothing time falls as the point's snap speed rises: a speed of 0.9 leaves 0.1.
            const float smooth =
                point->ShouldOverrideSnapSpeed() ? 1.0f - point->SnapSpeed() : kSnapSmoothTime;
            const float turn =
                point->ShouldOverrideSnapSpeed() ? 1.0f - point->SnapSpeed() : kSnapTurnFraction;
            // SmoothDamp keeps its speed in positionVelocity from one update to the next. It is
            // cleared on attaching, or the next glide would start with the old speed.
            Vector3 position = Vector3::SmoothDamp(
                self->position(),
                point->transform()->position() + Vector3::up() * point->SnapHeight(),
                positionVelocity, smooth, engine::Mathf::Infinity, deltaTime);
            Quaternion rotation =
                Quaternion::Slerp(self->rotation(), point->transform()->rotation(), turn);
            tokkel->ModifyDragPositionAndRotation(position, rotation);
            self->SetPositionAndRotation(position, rotation);
        } else {
            point->Attach(tokkel);
            positionVelocity = {};
            UpdateAnimatorWhileDraggingAttached(point);
            SetLookAround(true);
        }
    } else if (dragVelocity.sqrMagnitude() > 0.0f) {
        // Leaving a point restarts the measurement from the current drag position, so the stretch
        // covered while attached is not read as speed.
        if (tokkel->IsAttached()) {
            tokkel->Detach();
            prevDragPosition = dragPosition;
            time = 0;
            dragVelocity = {};
            tokkel->ResetNeck();
        }
        animator->SetIsSitting(false);
        // The hooks run before the position is copied, because UpdateOnGround lowers
        // dragPosition.y to the ground and both set transformRotation.
        if (dragPosition.y < tokkel->GroundLevel() + tokkel->DragHangHeight())
            UpdateOnGround();
        else
            UpdateInAir();
        Vector3 position = dragPosition;
        Quaternion rotation = transformRotation;
        // Works on copies, so its adjustment stays out of dragPosition and of the velocity
        // measured from it.
        tokkel->ModifyDragPositionAndRotation(position, rotation);
        self->SetPositionAndRotation(position, rotation);
    } else {
        // Reached with no attachable point and a drag velocity of zero: the figure stays where it
        // is and idles unless the animator has it in the air.
        animator->SetWalkingSpeed(0.0f);
        animator->SetIsIdle(!animator->IsInAir());
    }
    // Kept for the next update, where a different point releases this one; null when none was
    // found.
    prevAttachPoint = point;
}

void DraggingState::UpdateOnGround() {
    dragPosition.y = tokkel->GroundLevel();
    // The facing changes above a speed of 0.5, so slow drift does not flip the figure: at 0.3 it
    // keeps its side.
    if (std::abs(dragVelocity.x) > 0.5f) dragDir = dragVelocity.x >= 0.0f ? 1.0f : -1.0f;
    dragRotation = Quaternion::LookRotation(Vector3::right() * dragDir, Vector3::up());
    // rotationSmoothTime acts as the fraction of the remaining turn made per update, not as a
    // time.
    transformRotation =
        Quaternion::Slerp(tokkel->transform()->rotation(), dragRotation, rotationSmoothTime);
    // Walking speed grows with the drag up to 1 unit a second and then stays at maxWalkSpeed: 0.4
    // gives 40 percent of it, 3 gives the full value.
    const float speed = std::min(std::abs(dragVelocity.x), 1.0f) * maxWalkSpeed;
    animator->SetWalkingSpeed(speed);
    animator->SetIsInAir(false);
    animator->SetIsIdle(speed <= 0.1f);
    SetLookAround(false);
}

void DraggingState::UpdateInAir() {
    transformRotation = tokkel->GetInAirDragRotation();
    animator->SetWalkingSpeed(0.0f);
    animator->SetIsInAir(true);
    animator->SetIsIdle(false);
    SetLookAround(true);
}

void DraggingState::UpdateAnimatorWhileDraggingUnattached() {
    animator->SetIsInAir(true);
    animator->SetIsIdle(false);
    animator->SetIsSitting(false);
}

void DraggingState::UpdateAnimatorWhileDraggingAttached(AttachPoints::AttachPoint* point) {
    animator->SetIsIdle(true);
    animator->SetIsInAir(false);
    animator->SetIsSitting(point && point->ShouldTriggerSit());
}

void DraggingState::HandleDragEnd(engine::PointerEventData*) {
    // An attached figure keeps its place, so no position is written.
    if (tokkel->IsAttached()) {
        ExitWith(std::make_shared<IdleState>());
        return;
    }
    // The same limit as in HandleUpdate, so a release just above the ground sets the figure down
    // instead of starting a short fall.
    if (dragPosition.y < tokkel->GroundLevel() + tokkel->DragHangHeight())
        dragPosition.y = tokkel->GroundLevel();
    Vector3 position = dragPosition;
    Quaternion rotation = Quaternion::identity();
    tokkel->ModifyDragPositionAndRotation(position, rotation);
    tokkel->transform()->SetPosition(position);
    // Asked after the position is written, when the transform has its final place.
    if (tokkel->IsInAir()) {
        ExitWith(
            std::make_shared<FallingState>(Quaternion::LookRotation(kWorldBack, Vector3::up())));
        return;
    }
    auto* camera = mainCam ? mainCam->transform() : nullptr;
    if (animator->IsHoldingItem())
        ExitWith(std::make_shared<TurnToObjectWhileHoldingState>(camera));
    else
        ExitWith(std::make_shared<TurnToObjectState>(camera));
}

void DraggingState::HandleExit() {
    animator->SetIsDragged(false);
    animator->SetWalkingSpeed(0.0f);
}

// --- falling, landing, standing up ---

void FallingState::HandleEnter() {
    SetLookAround(false);
    // A held prop suppresses the fall animation, and HandleGroundHit skips landing and standing up
    // for it as well.
    if (!tokkel->IsHoldingProp()) animator->Fall();
}

void FallingState::HandleUpdate(float deltaTime) {
    // Velocity is updated before position. With g at -2 and a step of 0.1 seconds from rest,
    // velocity becomes -0.2 and the figure drops 0.02.
    yVelocity += g * deltaTime;
    auto* self = tokkel->transform();
    self->SetPosition(self->position() + Vector3::up() * yVelocity * deltaTime);
    self->SetRotation(Vimmet::Utils::SmoothDampRotation(self->rotation(), targetRotation,
                                                        rotationVelocity, smoothRotationRate));
    Vector3 position = self->position();
    if (position.y <= tokkel->GroundLevel()) {
        // A step can pass below the ground, so the height is set back before the hook runs and the
        // next state starts at ground level.
        position.y = tokkel->GroundLevel();
        self->SetPosition(position);
        HandleGroundHit();
    }
}

void FallingState::HandleGroundHit() {
    if (tokkel->IsHoldingProp()) {
        auto* camera = engine::Camera::main();
        ExitWith(std::make_shared<TurnToObjectWhileHoldingState>(camera ? camera->transform()
                                                                        : nullptr));
        return;
    }
    ExitWith(std::make_shared<LandingState>());
}

void FallingState::HandleItemDraggedOff(engine::PointerEventData*, float value) {
    ApplyHandRule(HandRule::ArmOrCarry, value, false);
}

void LandingState::HandleEnter() {
    duration = DurationOf(AnimationId::LandState);
    // Set on entry, so landing leads to StandUpState whatever successor was there before.
    nextState = std::make_shared<StandUpState>();
    animator->Land();
    animator->SetIsIdle(false);
    // Clears the in-air flag that dragging in the air sets and DraggingState::HandleExit leaves
    // up.
    animator->SetIsInAir(false);
    SetLookAround(false);
}

void StandUpState::HandleEnter() {
    duration = DurationOf(AnimationId::StandUpState);
    auto* camera = engine::Camera::main();
    // The camera is looked up when standing up begins; without one the turn gets a null target.
    nextState = std::make_shared<TurnToObjectState>(camera ? camera->transform() : nullptr);
    animator->StandUp();
    SetLookAround(false);
}

}  // namespace Tamblin::Character::States
