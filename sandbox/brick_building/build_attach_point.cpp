/*
 * Adds two things to the plain attach point: an overlap check through the controller before a
 * brick is taken, and a local scale of one after it is taken or released. ModuleAttach goes round
 * both for bricks that are carried along.
 */
#include "sandbox/brick_building/build_attach_point.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"
#include "sandbox/brick_building/brick_building_controller.h"

namespace Tamblin::BrickBuilding {

namespace {
void ResetScale(AttachPoints::IAttachable* item) {
    if (auto* moved = item->AttachableTransform()) moved->SetLocalScale(engine::Vector3::one());
}
}  // namespace

void BuildAttachPoint::SetBuildController(BrickBuildingController* controller) {
    brickBuildingController = controller;
}

bool BuildAttachPoint::CanAttach(AttachPoints::IAttachable* item) const {
    if (!AttachPoint::CanAttach(item)) return false;
    auto* controller = brickBuildingController.get();
    // Asked only when the base rules allow the item; without a controller those rules alone
    // decide.
    return !controller || !controller->OutlineCollidesAnchoredBricks(item, this);
}

bool BuildAttachPoint::Attach(AttachPoints::IAttachable* item) {
    const bool attached = AttachPoint::Attach(item);
    // Set after the base call, so nothing that call did to the local scale remains; a refused item
    // keeps its own.
    if (attached) ResetScale(item);
    return attached;
}

bool BuildAttachPoint::Detach(AttachPoints::IAttachable* item) {
    const bool detached = AttachPoint::Detach(item);
    if (detached) ResetScale(item);
    return detached;
}

void BuildAttachPoint::ModuleAttach(AttachPoints::IAttachable* item) {
    if (item && item->AttachableTransform()) Take(item);
}

ENGINE_REGISTER(BuildAttachPoint, AttachPoints::AttachPoint,
                "Tamblin.BrickBuilding.BuildAttachPoint")

}  // namespace Tamblin::BrickBuilding
