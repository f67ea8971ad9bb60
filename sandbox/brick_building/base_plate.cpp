/*
 * Runs the shared first-frame set-up, then turns touch off last, so the plate's own setting
 * stands.
 */
#include "sandbox/brick_building/base_plate.h"

#include "engine/content/field_codec.h"

namespace Tamblin::BrickBuilding {

void BasePlate::OnFirstFrame() {
    BuildComponent::OnFirstFrame();
    SetIsTouchable(false);
}

ENGINE_REGISTER(BasePlate, BuildComponent, "Tamblin.BrickBuilding.BasePlate")

}  // namespace Tamblin::BrickBuilding
