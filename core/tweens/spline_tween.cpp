/*
 * Passes the tween time straight to PlaceOnSpline as the spline position, in the forward
 * direction.
 */
#include "core/tweens/spline_tween.h"

#include "core/extensions/transform_extensions.h"
#include "core/geometry/place_on_spline.h"
#include "core/util/g_debug.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

SplineTween::SplineTween(engine::Transform* target, float, float, bool lookForward,
                         float durationInSeconds)
    : TimeTweenBase(durationInSeconds), _target(target), _lookForward(lookForward) {}

void SplineTween::OnUpdate(float t) {
    if (!_spline) {
        Core::Util::GDebug::GDebug::LogError(
            "Spline is not set. SceneObject: " +
            Core::Engine::Extensions::TransformExtensions::GetHierarchyPath(_target.get()));
        // Leaves only this update; the base class keeps scheduling and still completes the task
        // when the duration is over.
        return;
    }
    // t is not clamped here, so the last call may ask for a position slightly past 1.
    PlaceOnSpline::Place(*_target, *_spline, t, _lookForward, 1.0f, engine::Vector3::up());
}

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
