/*
 * Turns the figure's hold and release events into additions to and removals from a balloon
 * collection, whose count changes then pick the figure's state. Awake connects the figure's
 * events, Start connects the collection's count, and OnDestroy ends both. The two event handlers
 * touch nothing but the collection; state changes are made in HandleCountChanged, which compares
 * the new count with the one it last acted on.
 */
#include "sandbox/character/balloon_holding_behavior.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/math/quaternion.h"
#include "sandbox/attach_points/attachable.h"
#include "sandbox/character/states/balloon_states.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/dragging_states.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/props/balloon.h"

namespace Tamblin::Character {

namespace {

// Null for a null prop as well as for one without a Balloon component, so the handlers can pass on
// whatever the figure holds.
Props::Balloon* BalloonOf(AttachPoints::IAttachable* prop) {
    Props::Balloon* balloon = nullptr;
    return prop && prop->TryGetComponent(balloon) ? balloon : nullptr;
}

engine::Quaternion FacingBack() {
    return engine::Quaternion::LookRotation(engine::Vector3::back(), engine::Vector3::up());
}

}  // namespace

void BalloonHoldingBehavior::Awake() {
    tokkel_ = GetComponent<Tokkel>();
    // With no figure beside it the component stays passive: nothing is subscribed here, and
    // HandleCountChanged returns early.
    if (!tokkel_) return;
    held_ = tokkel_->OnPropHeld.Subscribe(
        [this](Tokkel* figure, AttachPoints::IAttachable* prop,
               AttachPoints::PropHoldPoint* point) { HandlePropHeld(figure, prop, point); });
    released_ = tokkel_->OnPropReleased.Subscribe(
        [this](Tokkel* figure, AttachPoints::IAttachable* prop,
               AttachPoints::PropHoldPoint* point) { HandlePropReleased(figure, prop, point); });
}

void BalloonHoldingBehavior::Start() {
    countChanged_ = heldBalloons_.ObserveCountChanged()->Subscribe(
        [this](int count) { HandleCountChanged(count); });
}

void BalloonHoldingBehavior::OnDestroy() {
    // The callbacks capture this, so the subscriptions must not outlive the component.
    held_ = {};
    released_ = {};
    // Null when the component is destroyed before Start has run.
    if (countChanged_) countChanged_->Dispose();
}

void BalloonHoldingBehavior::HandlePropHeld(Tokkel*, AttachPoints::IAttachable* prop,
                                            AttachPoints::PropHoldPoint*) {
    if (auto* balloon = BalloonOf(prop)) heldBalloons_.Add(balloon);
}

void BalloonHoldingBehavior::HandlePropReleased(Tokkel*, AttachPoints::IAttachable* prop,
                                                AttachPoints::PropHoldPoint*) {
    if (auto* balloon = BalloonOf(prop)) heldBalloons_.Remove(balloon);
}

void BalloonHoldingBehavior::HandleCountChanged(int count) {
    auto* figure = tokkel_.get();
    if (!figure) return;
    using namespace States;
    // More than two act as two: a third balloon leaves the float as it is.
    count = std::min(count, 2);
    // Going from 2 to 3 balloons, or from 3 back to 2, gives 2 again and stops here; otherwise the
    // float state would be set anew and OnFloatBegin raised a second time.
    if (count == actedCount_) return;
    // Recorded before the state is tried, so a refused state is not tried again until the capped
    // count changes.
    actedCount_ = count;
    switch (count) {
        case 2:
            if (figure->IsAttached()) figure->Detach();
            if (figure->TrySetState(std::make_shared<FloatWithBalloonState>()))
                OnFloatBegin.Invoke(figure);
            break;
        // Reached from both sides: a first balloon taken on the ground gives the idle state, while
        // losing one of two in mid-air gives the slow fall.
        case 1:
            if (figure->IsInAir())
                figure->TrySetState(std::make_shared<FallingWithBalloonState>(FacingBack()));
            else
                figure->TrySetState(std::make_shared<IdleWithBalloonState>());
            break;
        // A figure on the ground that is not idle keeps the state it is in.
        case 0:
            if (figure->IsInAir())
                figure->TrySetState(std::make_shared<FallingState>(FacingBack()));
            else if (figure->IsIdle())
                figure->TrySetState(std::make_shared<IdleState>());
            break;
        default:
            break;
    }
}

ENGINE_REGISTER(BalloonHoldingBehavior, engine::GameBehaviour,
                "Tamblin.Character.BalloonHoldingBehavior",
                t.Field("floatHeight", &BalloonHoldingBehavior::floatHeight))

}  // namespace Tamblin::Character
