/*
 * Lets a figure be held, thrown or parked by switching its body between kinematic and simulated.
 * Drag begin and drag updates feed toss, and drag end either plans a celebration on an attach
 * point or throws the figure if it was moving fast enough. The attach and detach handlers keep the
 * body right when a point changes without a drag. The body is optional, so its uses here check for
 * null.
 */
#include "sandbox/brick_building/build_and_play_tokkel.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/dragging_states.h"

namespace Tamblin::BrickBuilding {

using namespace Character::States;

void BuildAndPlayTokkel::OnCreated() {
    Tokkel::OnCreated();
    rBody = GetComponent<engine::Rigidbody>();
}

void BuildAndPlayTokkel::SetInitialState() {
    // A drag or a tap may have set a state before this runs, and that one must not be replaced.
    if (!CurrentState()) Tokkel::SetInitialState();
}

void BuildAndPlayTokkel::HandleDragBegin(engine::PointerEventData*) {
    if (!CurrentState()) TrySetState(NewDraggingState());
    if (rBody) {
        rBody->SetIsKinematic(true);
        rBody->SetVelocity({});
    }
    toss.Stamp(transform()->position(), engine::Time::time(), true);
}

void BuildAndPlayTokkel::HandleDragUpdate(engine::PointerEventData*) {
    toss.Stamp(transform()->position(), engine::Time::time(), false);
}

void BuildAndPlayTokkel::HandleDragEnd(engine::PointerEventData*) {
    if (rBody) rBody->SetIsKinematic(IsAttached());
    if (IsAttached()) {
        // The action may run later, when the figure is gone or has been taken off its point, so it
        // holds a Ref and checks both.
        engine::Ref<BuildAndPlayTokkel> self = this;
        WhenIdle(IdleAction([self] {
            if (self && self->IsAttached())
                self->TrySetState(
                    std::make_shared<CelebratingState>(std::make_shared<IdleState>()));
        }));
        return;
    }
    if (toss.IsPastTrigger()) {
        engine::Vector3 velocity = toss.Velocity();
        velocity.z = 0.0f;
        throw_ = StartCoroutine(Throw(velocity));
    }
}

// The throw lasts until the figure is dragged or no longer in the air, whatever its speed.
engine::Routine BuildAndPlayTokkel::Throw(engine::Vector3 velocity) {
    if (rBody) rBody->SetVelocity(velocity);
    isTossed_ = true;
    while (IsInAir() && !IsDragged()) co_await engine::NextFrame{};
    isTossed_ = false;
    if (rBody) rBody->SetVelocity({});
}

void BuildAndPlayTokkel::HandleTap() {
    // Whether the falling state was accepted is recorded as the tap being handled before the base
    // gets its turn.
    if (!CurrentState() && IsInAir())
        SetIsTapHandled(TrySetState(std::make_shared<FallingState>(
            engine::Quaternion::LookRotation(engine::Vector3::back()))));
    Tokkel::HandleTap();
}

void BuildAndPlayTokkel::HandleAttachedToPoint(Point* point) {
    Tokkel::HandleAttachedToPoint(point);
    if (rBody) rBody->SetIsKinematic(true);
}

void BuildAndPlayTokkel::HandleDetachedFromPoint(Point* point) {
    Tokkel::HandleDetachedFromPoint(point);
    if (!rBody) return;
    rBody->SetMass(1.0f);
    // In the hand it stays kinematic; HandleDragEnd frees it on release.
    if (!IsDragged()) rBody->SetIsKinematic(false);
}

ENGINE_REGISTER(BuildAndPlayTokkel, Character::Tokkel, "Tamblin.BrickBuilding.BuildAndPlayTokkel",
                t.Field("toss", &BuildAndPlayTokkel::toss))

}  // namespace Tamblin::BrickBuilding
