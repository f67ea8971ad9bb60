/*
 * Runs each drive as a spline tween that the async methods start and then await, while the plain
 * methods launch the same tasks and drop them. Drive-in gives its first-frame callback to the
 * tween, but drive-out calls it directly, which is why a throwing callback ends differently in the
 * two.
 */
#include "activities/slime/shared/vehicle_controller.h"

#include <memory>

#include "core/tweens/place_on_spline_tween.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::RevavEzadi::Shared {

using Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::PlaceOnSplineTween;

engine::Task<> VehicleController::AnimateDriveInAsync(engine::CancellationToken cancellationToken,
                                                      std::function<void()> OnFirstFrameCallback) {
    auto tween = std::make_shared<PlaceOnSplineTween>(driveInSpline.get(), driveInTimeInSeconds,
                                                      std::move(OnFirstFrameCallback));
    // The tween starts before it is awaited, and the shared pointer in the coroutine frame holds
    // it until its task ends.
    tween->Start(cancellationToken);
    co_await tween->Task();
}

engine::Task<> VehicleController::AnimateDriveOutAsync(engine::CancellationToken cancellationToken,
                                                       std::function<void()> OnFirstFrameCallback) {
    auto tween = std::make_shared<PlaceOnSplineTween>(driveOutSpline.get(), driveOutTimeInSeconds);
    tween->Start(cancellationToken);
    // The default callback is empty, and calling an empty std::function throws, hence the test.
    if (OnFirstFrameCallback) OnFirstFrameCallback();
    co_await tween->Task();
}

void VehicleController::AnimateDriveIn(engine::CancellationToken cancellationToken) {
    // No callback is passed, and the caller gets no sign of when the drive ends.
    AnimateDriveInAsync(cancellationToken).Forget();
}

void VehicleController::AnimateDriveOut(engine::CancellationToken cancellationToken) {
    AnimateDriveOutAsync(cancellationToken).Forget();
}

void VehicleController::CarveNavMesh(bool carving) {
    if (navMeshObstacle) navMeshObstacle->SetCarving(carving);
}

ENGINE_REGISTER(VehicleController, engine::GameBehaviour,
                "Tamblin.Activities.RevavEzadi.Shared.VehicleController",
                t.Field("driveInTimeInSeconds", &VehicleController::driveInTimeInSeconds);
                t.Field("driveOutTimeInSeconds", &VehicleController::driveOutTimeInSeconds);
                t.Field("driveInSpline", &VehicleController::driveInSpline);
                t.Field("driveOutSpline", &VehicleController::driveOutSpline);
                t.Field("navMeshObstacle", &VehicleController::navMeshObstacle))

}  // namespace Tamblin::Activities::RevavEzadi::Shared
