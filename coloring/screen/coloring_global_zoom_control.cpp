/*
 * Derives a step size from the zoom limits at start and then tweens the camera's size by whole
 * steps. Start must run before ApplyZoom, or the limits and the step do not reflect the painting
 * manager.
 */
#include "coloring/screen/coloring_global_zoom_control.h"

#include <algorithm>

#include "coloring/painting/painting_manager.h"
#include "engine/content/field_codec.h"
#include "engine/tween/tween_camera.h"
#include "engine/tween/tween_shortcuts.h"

void ColoringGlobalZoomControl::Start() {
    _minZoom = QXV::Painting::PaintingManager::minZoomMultiplier();
    _maxZoom = QXV::Painting::PaintingManager::maxZoomMultiplier();
    // Limits of 10 and 5 with 5 steps give 1 per step; _minZoom is the larger size, so the step is
    // positive.
    _zoomStep = (_minZoom - _maxZoom) / static_cast<float>(_stepAmount);
}

void ColoringGlobalZoomControl::ApplyZoom(int steps) {
    engine::Tween::KillTweens(sceneObject());
    engine::Camera* camera = _coloringCamera.get();
    if (!camera) return;
    // The larger _minZoom is the upper bound: from 9.5 in that example, one step out stops at 10.
    const float target = std::clamp(
        camera->orthographicSize() + _zoomStep * static_cast<float>(steps), _maxZoom, _minZoom);
    engine::TweenOrthoSize(camera, target, 0.18f)->SetEase(engine::Ease::OutBack);
    if (steps >= 0) {
        engine::Transform* t = camera->transform();
        engine::TweenLocalMove(t, t->localPosition() * 0.5f, 0.18f)->SetEase(engine::Ease::OutSine);
    }
}

ENGINE_REGISTER(ColoringGlobalZoomControl, engine::GameBehaviour, "ColoringGlobalZoomControl",
                t.Field("coloringCamera", &ColoringGlobalZoomControl::_coloringCamera);
                t.Field("minZoom", &ColoringGlobalZoomControl::_minZoom);
                t.Field("maxZoom", &ColoringGlobalZoomControl::_maxZoom);
                t.Field("zoomStep", &ColoringGlobalZoomControl::_zoomStep);
                t.Field("stepAmount", &ColoringGlobalZoomControl::_stepAmount);
                t.Method("ApplyZoom", &ColoringGlobalZoomControl::ApplyZoom))
