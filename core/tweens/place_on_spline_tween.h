#pragma once
// Drives a PlaceOnSpline component from 0 to 1 over the duration, raising waypoints (tween times
// as fractions of the duration) as they are passed: at most one per update, in the order added,
// and only while OnWaypointReached has a listener. Waypoints not raised by the last update are
// dropped.
#include <functional>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/geometry/place_on_spline.h"
#include "core/tweens/time_tween_base.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

class PlaceOnSplineTween : public Base::TimeTweenBase {
public:
    // `onStartAction` runs once, on the first start, after the placement at the spline's start.
    PlaceOnSplineTween(PlaceOnSpline* placeOnSpline, float durationInSeconds,
                       std::function<void()> onStartAction = nullptr)
        : TimeTweenBase(durationInSeconds),
          _placeOnSpline(placeOnSpline),
          _onStartActionCallback(std::move(onStartAction)) {}

    void AddWaypoint(float waypointTime) { _waypointTimes.push_back(waypointTime); }

    // The index of each waypoint as it is passed; owners add their listener before Start.
    Quillmoth::Core::DelegateList<int> OnWaypointReached;

protected:
    void OnStarted() override;
    void OnUpdate(float t) override;
    void OnComplete() override;

private:
    engine::Ref<PlaceOnSpline> _placeOnSpline;
    std::vector<float> _waypointTimes;
    int _currentWaypoint = 0;
    std::function<void()> _onStartActionCallback;
};

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
