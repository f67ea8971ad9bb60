/*
 * Hooks that enable the component at start, move it and raise waypoints on each update, and
 * disable it on completion.
 */
#include "core/tweens/place_on_spline_tween.h"

#include <algorithm>

#include "engine/log/log.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

void PlaceOnSplineTween::OnStarted() {
    _currentWaypoint = 0;
    // A missing component is reported by every update instead; the tween still runs its time.
    if (auto* place = _placeOnSpline.get()) {
        place->SetEnabled(true);
        place->PlaceAt(0);
    }
    // Emptied before the call, so the action cannot run a second time even if it throws.
    if (auto action = std::exchange(_onStartActionCallback, nullptr)) action();
}

void PlaceOnSplineTween::OnUpdate(float t) {
    if (!_placeOnSpline)
        engine::Debug::LogError("PlaceOnSpline instance is not set.");
    else
        _placeOnSpline->SetProgress(std::min(t, 1.0f));
    // With waypoints at 0.2 and 0.25, an update at t = 0.3 raises index 0 and the next update
    // raises index 1.
    if (_currentWaypoint < static_cast<int>(_waypointTimes.size()) &&
        t >= _waypointTimes[static_cast<std::size_t>(_currentWaypoint)] &&
        !OnWaypointReached.Empty()) {
        // Advanced before the call, so a listener that throws does not get the same waypoint
        // again.
        int reached = _currentWaypoint++;
        OnWaypointReached.Invoke(reached);
    }
}

void PlaceOnSplineTween::OnComplete() {
    _waypointTimes.clear();
    if (_placeOnSpline) _placeOnSpline->SetEnabled(false);
    OnWaypointReached.Clear();
}

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
