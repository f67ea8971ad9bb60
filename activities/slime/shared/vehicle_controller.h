#pragma once
// A pack vehicle that drives in along one spline and out along another, each drive a timed
// spline tween, and that switches its obstacle's carving so the heroes walk round it when parked.
// Callers run one drive at a time.
#include <functional>

#include "core/geometry/place_on_spline.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Tamblin::Activities::RevavEzadi::Shared {

class VehicleController : public engine::GameBehaviour {
    ENGINE_OBJECT(VehicleController, engine::GameBehaviour)
public:
    float DriveInTimeInSeconds() const { return driveInTimeInSeconds; }
    float DriveOutTimeInSeconds() const { return driveOutTimeInSeconds; }
    float DriveOutTime() const { return driveOutTimeInSeconds; }

    // The callback runs inside the call, with the vehicle at the path's start; one that throws
    // is logged by the tween and the drive goes on.
    engine::Task<> AnimateDriveInAsync(engine::CancellationToken cancellationToken,
                                       std::function<void()> OnFirstFrameCallback = {});
    // The callback runs inside the call once the drive has started; one that throws faults the
    // task while the vehicle still drives to the end.
    engine::Task<> AnimateDriveOutAsync(engine::CancellationToken cancellationToken,
                                        std::function<void()> OnFirstFrameCallback = {});
    // Start a drive and return at once.
    void AnimateDriveIn(engine::CancellationToken cancellationToken);
    void AnimateDriveOut(engine::CancellationToken cancellationToken);

    void CarveNavMesh(bool carving);

    // For scenes built in code.
    void SetDrive(PlaceOnSpline* in, float inSeconds, PlaceOnSpline* out, float outSeconds) {
        driveInSpline = in;
        driveInTimeInSeconds = inSeconds;
        driveOutSpline = out;
        driveOutTimeInSeconds = outSeconds;
    }
    void SetNavMeshObstacle(engine::NavMeshObstacle* obstacle) { navMeshObstacle = obstacle; }

protected:
    float driveInTimeInSeconds = 0;
    float driveOutTimeInSeconds = 0;
    engine::Ref<PlaceOnSpline> driveInSpline;
    engine::Ref<PlaceOnSpline> driveOutSpline;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
};

}  // namespace Tamblin::Activities::RevavEzadi::Shared
