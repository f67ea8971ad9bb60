/*
 * Moves a truck along a spline and reports the moments at which its load should fall out. A caller
 * first puts the truck back with ResetToLoadingPosition, reads SpawnPoints to place the load, then
 * awaits PlaySpline, which turns WaypointTime values into callbacks. The truck knows nothing of
 * the toys themselves: it hands out indexes, and the callback decides what to drop.
 */
#include "activities/rocket/sort_it_out/quib_truck_controller.h"

#include <memory>

#include "activities/rocket/sort_it_out/truck_actor_pusher.h"
#include "core/geometry/place_on_spline.h"
#include "core/tweens/place_on_spline_tween.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::SortItOut {

using ::Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::
    PlaceOnSplineTween;

void QuibTruckController::SetParts(const Parts& parts) {
    _driveTime = parts.driveTime;
    _splineProgressCenter = parts.center;
    _progressIntervalBetweenItems = parts.interval;
    _spawnPoints.assign(parts.spawnPoints.begin(), parts.spawnPoints.end());
    _trunkRoot = parts.trunkRoot;
    _truckSpline = parts.spline;
    _engineOff = parts.engineOff;
    _drivingOff = parts.drivingOff;
}

void QuibTruckController::Awake() {
    // Both lookups may find nothing; PlaySpline and the tailgate animation then skip the missing
    // part.
    _truckActorPusher = sceneObject()->GetComponentInChildren<TruckActorPusher>(true);
    _animator = sceneObject()->GetComponent<engine::Animator>();
}

std::vector<engine::Transform*> QuibTruckController::SpawnPoints() const {
    std::vector<engine::Transform*> points;
    for (const auto& point : _spawnPoints)
        if (auto* t = point.get()) points.push_back(t);
    return points;
}

void QuibTruckController::ResetToLoadingPosition() {
    if (auto* spline = _truckSpline.get()) spline->PlaceAt(0);
}

void QuibTruckController::PlayTailGateOpenAnimation(engine::CancellationToken) {
    if (auto* animator = _animator.get()) animator->SetTrigger(kOpenTailgateTrigger);
}

float QuibTruckController::WaypointTime(int index, int count) const {
    // Spreads the drops evenly around the centre. With centre 0.5, interval 0.1 and four drops,
    // the first is 0.5 - 0.1 * 3 / 2 = 0.35, followed by 0.45, 0.55 and 0.65; a single drop falls
    // exactly on 0.5.
    return _splineProgressCenter -
           _progressIntervalBetweenItems * static_cast<float>(count - 1) / 2 +
           _progressIntervalBetweenItems * static_cast<float>(index);
}

engine::Task<> QuibTruckController::PlaySpline(int objectsToDrop, std::function<void(int)> onDrop,
                                               engine::CancellationToken token) {
    auto* pusher = _truckActorPusher.get();
    if (pusher) pusher->sceneObject()->SetActive(true);
    if (auto* sound = _drivingOff.get()) sound->PlaySoundFollowAndForget(transform());
    auto tween = std::make_shared<PlaceOnSplineTween>(_truckSpline.get(), _driveTime);
    for (int i = 0; i < objectsToDrop; ++i) tween->AddWaypoint(WaypointTime(i, objectsToDrop));
    // Shared with the waypoint callback by value, so the counter stays valid for as long as the
    // tween holds that callback.
    auto dropped = std::make_shared<int>(0);
    tween->OnWaypointReached.Add([dropped, onDrop](int index) {
        *dropped = index + 1;
        if (onDrop) onDrop(index);
    });
    tween->Start(token);
    co_await tween->Task();
    // If the last waypoint reported was index 2 of five drops, the counter is 3 and this loop
    // drops 3 and 4.
    for (int i = *dropped; i < objectsToDrop; ++i)
        if (onDrop) onDrop(i);
    // The reference is read again because the pusher may have gone away during the drive.
    if (auto* p = _truckActorPusher.get()) p->sceneObject()->SetActive(false);
    if (auto* sound = _engineOff.get()) sound->PlaySoundFollowAndForget(transform());
}

ENGINE_REGISTER(QuibTruckController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.SortItOut.QuibTruckController",
                t.Field("_driveTime", &QuibTruckController::_driveTime);
                t.Field("_splineProgressCenter", &QuibTruckController::_splineProgressCenter);
                t.Field("_progressIntervalBetweenItems",
                        &QuibTruckController::_progressIntervalBetweenItems);
                t.Field("_spawnPoints", &QuibTruckController::_spawnPoints);
                t.Field("_trunkRoot", &QuibTruckController::_trunkRoot);
                t.Field("_truckSpline", &QuibTruckController::_truckSpline);
                t.Field("_engineOff", &QuibTruckController::_engineOff);
                t.Field("_drivingOff", &QuibTruckController::_drivingOff))

}  // namespace Tamblin::Activities::Rocket::SortItOut
