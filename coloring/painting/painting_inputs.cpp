/*
 * Carries out a gesture that has already been classified, as a coroutine that the gesture routine
 * awaits until it ends. The two painting inputs put their layer on the undo list before giving it
 * points, then draw it through the callbacks they were built with. The drag and the pinch look
 * their fingers up again by id on each pass, because a touch is a snapshot of one frame. Both
 * finish the pass in which a finger lifts before they stop.
 */
#include "coloring/painting/painting_inputs.h"

#include <algorithm>
#include <cmath>

#include "coloring/painting/painting_helpers.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace QXV::Painting {

namespace {

// A canceled touch counts as a lift, so a gesture that the system interrupts ends the same way as
// one the user finishes.
bool Lifted(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

float Length(engine::Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

FingerPaintingInput::FingerPaintingInput(std::vector<PointData> touchPosBuffer, LayerPtr layer,
                                         LayerCallback onAddToUndo, LayerCallback onDrawLayer)
    : _touchPosBuffer(std::move(touchPosBuffer)),
      _layer(std::move(layer)),
      _onAddToUndo(std::move(onAddToUndo)),
      _onDrawLayer(std::move(onDrawLayer)) {}

// A tap is complete when it gets here, so its points go in as one batch and are drawn once.
// Without a layer nothing reaches the undo list, but the routine still takes its one frame.
engine::Routine FingerPaintingInput::Process() {
    if (_layer) {
        _onAddToUndo(_layer);
        _layer->AddPoints(_touchPosBuffer);
        _onDrawLayer(_layer);
    }
    co_await engine::NextFrame{};
}

OneFingerDragPaintingInput::OneFingerDragPaintingInput(
    engine::Touch initialTouch, std::vector<PointData> touchPosBuffer, LayerPtr layer,
    std::function<engine::Vector2(engine::Vector2)> screenToCanvas, int maxBrushCost,
    LayerCallback onAddToUndo, LayerCallback onDrawLayer)
    : FingerPaintingInput(std::move(touchPosBuffer), std::move(layer), std::move(onAddToUndo),
                          std::move(onDrawLayer)),
      _initialTouch(initialTouch),
      _screenToCanvas(std::move(screenToCanvas)),
      _maxBrushCost(maxBrushCost) {}

engine::Routine OneFingerDragPaintingInput::Process() {
    if (!_layer) co_return;
    _onAddToUndo(_layer);
    // The points gathered while the gesture was being classified go in first, so the stroke begins
    // where the finger landed and not where it was recognised as a drag.
    _layer->AddPoints(_touchPosBuffer);
    for (;;) {
        engine::Touch t = PaintingHelpers::GetTouchForId(_initialTouch.fingerId);
        _layer->AddPoint({_screenToCanvas(t.position),
                          PaintingHelpers::ClampPressure(t.pressure, t.maximumPossiblePressure)});
        _onDrawLayer(_layer);
        // Decided after drawing and before the wait, so the point of the lifting frame, or the one
        // that reaches the cost cap, is still part of the stroke.
        bool goOn = !Lifted(t) && _layer->GetRedrawCost() < _maxBrushCost;
        co_await engine::NextFrame{};
        if (!goOn) break;
    }
}

engine::Routine UndoPaintingInput::Process() {
    if (_undoAction) _undoAction();
    co_await engine::NextFrame{};
}

PinchPaintingInput::PinchPaintingInput(engine::Touch initialFirstTouch, int initialSecondTouchId,
                                       engine::Camera* paintingCamera, float zoomSensitivity,
                                       engine::Renderer* canvasRenderer, float minZoomMultiplier,
                                       float maxZoomMultiplier)
    : _initialFirstTouch(initialFirstTouch),
      _initialSecondTouchId(initialSecondTouchId),
      _paintingCamera(paintingCamera),
      _zoomSensitivity(zoomSensitivity),
      _canvasRenderer(canvasRenderer),
      _minZoomMultiplier(minZoomMultiplier),
      _maxZoomMultiplier(maxZoomMultiplier) {}

engine::Routine PinchPaintingInput::Process() {
    using engine::Vector2;
    using engine::Vector3;
    if (!_paintingCamera || !_canvasRenderer) co_return;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float widest = _minZoomMultiplier;
    const float closest = _maxZoomMultiplier;
    engine::Touch first = PaintingHelpers::GetTouchForId(_initialFirstTouch.fingerId);
    engine::Touch second = PaintingHelpers::GetTouchForId(_initialSecondTouchId);
    // The baselines come from where the fingers are now, not from the stored first touch, so
    // movement made during classification does not make the camera jump on the first pass.
    float previousDistance = Length(second.position - first.position);
    Vector2 previousCentre = (first.position + second.position) * 0.5f;
    const float oneOverHeight = height > 0 ? 1.0f / height : 0.0f;
    float previousSize = _paintingCamera->orthographicSize();
    bool complete = false;
    // Both handles are tested again after each wait, since the scene can drop the camera or the
    // renderer between frames.
    while (!complete && _paintingCamera && _canvasRenderer) {
        engine::Camera& camera = *_paintingCamera;
        first = PaintingHelpers::GetTouchForId(_initialFirstTouch.fingerId);
        second = PaintingHelpers::GetTouchForId(_initialSecondTouchId);
        Vector2 c = (first.position + second.position) * 0.5f;
        Vector2 delta = c - previousCentre;
        Vector3 w = camera.ScreenToWorldPoint({delta.x, delta.y, 0});
        Vector3 C = camera.ScreenToWorldPoint(
            {c.x, c.y, _canvasRenderer->sceneObject()->transform()->position().z});

        float d = Length(second.position - first.position);
        float s0 = camera.orthographicSize();
        // Spreading the fingers shrinks the orthographic size, which zooms in. The change scales
        // with the current size, so a spread feels alike at each zoom level: at size 0.5, width
        // 1000 and sensitivity 2.2, 100 pixels of spread give 0.5 - 0.11 = 0.39.
        float size = s0 - (d - previousDistance) * _zoomSensitivity * s0 / width;
        // Sorting the two limits keeps the lower bound of the clamp at or below the upper one,
        // whichever way round they were passed.
        size = std::clamp(size, std::min(closest, widest), std::max(closest, widest));
        camera.SetOrthographicSize(size);

        float s = camera.orthographicSize();
        float p = previousSize;
        float m = w.magnitude();
        engine::Transform* t = camera.sceneObject()->transform();
        Vector3 local = t->localPosition();
        // Two shifts add up: the drag of the centre moves the camera the opposite way, so the
        // picture follows the fingers, and a change of size moves it in proportion to the pinch
        // centre's world position.
        float x = local.x - m * delta.x * oneOverHeight + C.x * (p - s);
        float y = local.y - m * delta.y * oneOverHeight + C.y * (p - s);
        // The room to pan grows as the view closes in. With a widest size of 1, a size of 0.6
        // allows 0.3 either way, and the widest view allows 0, which recentres the camera.
        x = std::clamp(x, (s - widest) * 0.75f, (widest - s) * 0.75f);
        y = std::min(y, (widest - s) * 0.75f);
        // The lower bound is applied last and is scaled by the previous size: with widest 1,
        // closest 0.2 and sizes of 0.6 it is -0.3 * 1.135, about -0.34, a little beyond the upper
        // 0.3.
        y = std::max(y, (s - widest) * 0.75f * (1 - 0.025f * (p - widest / closest - widest)));
        t->SetLocalPosition({x, y, local.z});

        previousSize = s;
        previousDistance = d;
        previousCentre = c;
        complete = Lifted(first) || Lifted(second);
        co_await engine::NextFrame{};
    }
}

}  // namespace QXV::Painting
