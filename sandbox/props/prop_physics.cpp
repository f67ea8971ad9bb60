/*
 * Lets the rigid body take over a prop when a drag ends. Awake subscribes to the drag and attach
 * events of the BaseProp beside it; the drag handlers feed positions to the toss sampler and
 * switch the body between kinematic and simulated. The sampler has to be restarted at each drag's
 * begin, because the velocity it holds at the end is the throw.
 */
#include "sandbox/props/prop_physics.h"

#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/props/base_prop.h"

namespace Tamblin::Props {

void Physics::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    prop_ = GetComponent<BaseProp>();
    // With either one missing nothing is subscribed, so the prop still drags but this component
    // stays idle.
    if (!body_ || !prop_) {
        engine::Debug::LogError("Physics on '" + name() +
                                "' needs a BaseProp and a rigid body on its object; it is not "
                                "thrown");
        return;
    }
    auto* prop = prop_.get();
    using Pointer = Input::ITouchable::PointerDelegate;
    subscriptions_.push_back(engine::Subscribe(
        prop, &BaseProp::AddOnDragBegin, &BaseProp::RemoveOnDragBegin,
        Pointer([this](Input::ITouchable*, engine::PointerEventData*) { HandleDragBegin(); })));
    subscriptions_.push_back(engine::Subscribe(
        prop, &BaseProp::AddOnDragUpdate, &BaseProp::RemoveOnDragUpdate,
        Pointer([this](Input::ITouchable*, engine::PointerEventData*) { HandleDragUpdate(); })));
    subscriptions_.push_back(engine::Subscribe(
        prop, &BaseProp::AddOnDragEnd, &BaseProp::RemoveOnDragEnd,
        Pointer([this](Input::ITouchable*, engine::PointerEventData*) { HandleDragEnd(); })));
    // An attachment can also come outside a drag, such as at the end of the jump back, and the
    // body must then stop moving the prop too.
    subscriptions_.push_back(prop->OnAttached().Subscribe(
        [this](AttachPoints::IAttachable*, AttachPoints::AttachPoint*) {
            if (body_) body_->SetIsKinematic(true);
        }));
}

void Physics::HandleDragBegin() {
    if (!body_ || !prop_) return;
    body_->SetIsKinematic(true);
    body_->SetVelocity({});
    // Otherwise BaseProp's own end of the drag would start the jump back against the throw.
    prop_->SetReturnToOrigin(false);
    toss.Stamp(prop_->transform()->position(), engine::Time::time(), true);
}

void Physics::HandleDragUpdate() {
    // Listeners run before the prop's own handler: the position before this update's move.
    if (prop_) toss.Stamp(prop_->transform()->position(), engine::Time::time(), false);
}

void Physics::HandleDragEnd() {
    if (!body_ || !prop_) return;
    // A prop parked on a point stays kinematic; any other is handed to the simulation before it
    // gets its velocity.
    body_->SetIsKinematic(prop_->IsAttached());
    body_->SetVelocity(toss.Velocity());
}

void Physics::OnCollisionEnter(const engine::Collision& collision) {
    OnCollide.Invoke(collision);
}

// Stops the motion only; the kinematic flag and the toss samples stay as they are.
void Physics::ResetPhysics() const {
    if (!body_) return;
    body_->SetVelocity({});
    body_->SetAngularVelocity({});
}

ENGINE_REGISTER(Physics, engine::GameBehaviour, "Tamblin.Props.Physics",
                t.Field("toss", &Physics::toss))

}  // namespace Tamblin::Props
