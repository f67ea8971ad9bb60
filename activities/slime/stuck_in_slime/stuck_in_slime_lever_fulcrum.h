#pragma once
// The lever's fulcrum: one of four models, each with its own place at the vehicle.
#include <cstdint>

#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_base.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

enum class FulcrumType : std::int32_t { Barrel = 0, Cone = 1, Stool = 2, Barrier = 3 };

class StuckInSlimeLeverFulcrum : public StuckInSlimeLeverPiece {
    ENGINE_OBJECT(StuckInSlimeLeverFulcrum, StuckInSlimeLeverPiece)
public:
    void Initialize(engine::Transform* leverPosition) { _leverPosition = leverPosition; }
    // Position first, then rotation, from the place given by Initialize.
    void PlaceIntoPosition();
    FulcrumType GetKind() const { return _kind; }
    engine::NavMeshObstacle* NavMeshObstacle() const { return navMeshObstacle.get(); }
    // Switches the obstacle's object; the component itself stays enabled.
    void SetObstacleActiveState(bool state);

    void SetKind(FulcrumType kind) { _kind = kind; }
    void SetNavMeshObstacle(engine::NavMeshObstacle* obstacle) { navMeshObstacle = obstacle; }

private:
    FulcrumType _kind = FulcrumType::Barrel;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
    engine::Ref<engine::Transform> _leverPosition;
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
