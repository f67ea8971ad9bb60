/*
 * Switches a prop's rigid body between held, free and parked as it is dragged and let go. PickUp
 * makes sure there is a body and stops it, the drag updates feed positions to toss, and
 * DropInternal reads IsAttached to decide whether the body stays. A fast release starts Throw,
 * which marks the prop as tossed until it slows down or is caught. Since a parked prop has no
 * body, code that uses rBody must check it or call AddRigidbody first.
 */
#include "sandbox/brick_building/build_and_play_prop.h"

#include <vector>

#include "core/geometry/distance_utils.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::BrickBuilding {

void BuildAndPlayProp::OnCreated() {
    BaseProp::OnCreated();
    SetSmoothTime(kSnapSmoothTime);
    rBody = GetComponent<engine::Rigidbody>();
    if (!rBody) rBody = sceneObject()->AddComponent<engine::Rigidbody>();
}

void BuildAndPlayProp::HandleDragBegin(engine::PointerEventData* data) {
    BaseProp::HandleDragBegin(data);
    PickUp();
}

void BuildAndPlayProp::PickUp() {
    AddRigidbody();
    toss.Stamp(transform()->position(), engine::Time::time(), true);
    rBody->SetIsKinematic(true);
    rBody->SetUseGravity(false);
    rBody->SetVelocity({});
}

void BuildAndPlayProp::AddRigidbody() {
    if (!rBody) rBody = GetComponent<engine::Rigidbody>();
    if (!rBody) rBody = sceneObject()->AddComponent<engine::Rigidbody>();
    rBody->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
}

void BuildAndPlayProp::RemoveRigidBody() {
    if (!rBody) return;
    engine::Object::Destroy(rBody.get());
    // Cleared at once, so a Throw still running sees no body and ends.
    rBody = nullptr;
}

void BuildAndPlayProp::HandleDragUpdate(engine::PointerEventData* data) {
    BaseProp::HandleDragUpdate(data);
    toss.Stamp(transform()->position(), engine::Time::time(), false);
}

void BuildAndPlayProp::HandleDragEnd(engine::PointerEventData* data) {
    BaseProp::HandleDragEnd(data);
    DropInternal();
}

void BuildAndPlayProp::DropInternal() {
    if (!rBody && !IsAttached())
        AddRigidbody();
    else if (rBody && IsAttached())
        RemoveRigidBody();
    if (rBody) {
        rBody->SetIsKinematic(IsAttached());
        rBody->SetUseGravity(!IsAttached());
    }
    // A parked prop can get here too; with no body, the loop in Throw does not wait at all.
    if (toss.IsPastTrigger()) {
        engine::Vector3 velocity = toss.Velocity();
        velocity.z = 0.0f;
        StartCoroutine(Throw(velocity));
    }
}

engine::Routine BuildAndPlayProp::Throw(engine::Vector3 velocity) {
    if (rBody) rBody->SetVelocity(velocity);
    isTossed_ = true;
    // The limit is on the squared speed: 0.1 means about 0.32 units a second.
    while (rBody && rBody->velocity().sqrMagnitude() > kStopSqrSpeed && !IsDragging())
        co_await engine::NextFrame{};
    isTossed_ = false;
    if (rBody) rBody->SetVelocity({});
}

void BuildAndPlayProp::TransferAttach() {
    std::vector<AttachPoints::AttachPoint*> points;
    for (const auto& point : attachPoints)
        if (point) points.push_back(point.get());
    auto* camera = engine::Camera::main();
    AttachPoints::AttachPoint* nearest = camera
                                             ? DistanceUtils::GetNearestAttachPointByScreenDistance(
                                                   transform()->position(), points, camera)
                                             : nullptr;
    // Only the nearest point is asked: if it refuses, the prop drops and no second point is tried.
    if (nearest && nearest->CanAttach(this)) {
        Detach();
        // If the old point did not let go, the prop stays there and is not put on another one.
        if (!IsAttached()) {
            nearest->Attach(this);
            ResetSnapVelocity();
        }
        return;
    }
    // Detaching comes first because DropInternal gives a body and gravity only to a prop that is
    // not attached.
    Detach();
    DropInternal();
}

ENGINE_REGISTER(BuildAndPlayProp, Props::BaseProp, "Tamblin.BrickBuilding.BuildAndPlayProp",
                t.Field("toss", &BuildAndPlayProp::toss))

}  // namespace Tamblin::BrickBuilding
