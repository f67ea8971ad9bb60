#pragma once
// The attach point a brick offers to the bricks put on it. It refuses a brick whose footprint
// would overlap the build, and parks every brick at its natural scale, whatever the scale of
// the brick under it.
#include "engine/core/object.h"
#include "sandbox/attach_points/attach_point.h"

namespace Tamblin::BrickBuilding {

class BrickBuildingController;

class BuildAttachPoint : public AttachPoints::AttachPoint {
    ENGINE_OBJECT(BuildAttachPoint, AttachPoints::AttachPoint)
public:
    bool CanAttach(AttachPoints::IAttachable* item) const override;
    bool Attach(AttachPoints::IAttachable* item) override;
    bool Detach(AttachPoints::IAttachable* item) override;
    // Takes a riding brick without the checks (the point may already hold it): the brick goes
    // along with the brick under it while that one is lifted.
    virtual void ModuleAttach(AttachPoints::IAttachable* item);

    void SetBuildController(BrickBuildingController* controller);
    BrickBuildingController* BuildController() const { return brickBuildingController.get(); }

private:
    engine::Ref<BrickBuildingController> brickBuildingController;
};

}  // namespace Tamblin::BrickBuilding
