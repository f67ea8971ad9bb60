#pragma once
// The fixed base of a build: a brick that always counts as attached and is never touched. Its
// variations hold the first layer of points of the build.
#include "engine/core/object.h"
#include "sandbox/brick_building/build_component.h"

namespace Tamblin::BrickBuilding {

class BasePlate : public BuildComponent {
    ENGINE_OBJECT(BasePlate, BuildComponent)
public:
    bool IsAttached() const override { return true; }

protected:
    void OnFirstFrame() override;
};

}  // namespace Tamblin::BrickBuilding
