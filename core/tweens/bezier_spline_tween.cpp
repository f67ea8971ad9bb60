/*
 * Computes a spline position from the owner's progress on each update and hands it to
 * PlaceOnSpline; the range is checked once, at start.
 */
#include "core/tweens/bezier_spline_tween.h"

#include "core/geometry/place_on_spline.h"
#include "core/util/g_debug.h"
#include "engine/app/application.h"
#include "engine/scene/scene_object.h"

namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens {

float BezierSplineTween::Remap(float value, float from1, float to1, float from2, float to2) {
    return PlaceOnSpline::Remap(value, from1, to1, from2, to2);
}

void BezierSplineTween::OnStarted() {
    // A reversed range collapses onto its upper argument: 0.8..0.3 becomes 0.3..0.3, which holds
    // the transform at 0.3.
    if (_progressMax < _progressMin) _progressMin = _progressMax;
}

void BezierSplineTween::OnUpdate(float) {
    // With the range 0.2..0.6, progress 0.25 gives 0.3, or 0.5 when inverse; the direction passed
    // to Place flips as well.
    float p = inverse ? 1 - _progress : _progress;
    float s = _progressMin + p * (_progressMax - _progressMin);
    if (_spline)
        PlaceOnSpline::Place(*_transform, *_spline, s, lookForward, inverse ? -1.0f : 1.0f,
                             engine::Vector3::up());
    else if (engine::Application::isPlaying())
        Core::Util::GDebug::GDebug::LogError("Spline is not set. game object: " +
                                             _transform->sceneObject()->name());
}

}  // namespace Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens
