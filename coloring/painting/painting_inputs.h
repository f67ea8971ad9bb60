#pragma once
// What a gesture on the canvas turned out to be, and the routine that carries it out: a tap
// (its buffered points as one short stroke, a stamp or a fill), a one-finger drag (a point a
// frame until the finger lifts or the stroke reaches its cost cap), a two-finger tap (undo) and
// a pinch (zoom and pan of the painting camera within the zoom limits).
#include <functional>
#include <memory>
#include <vector>

#include "coloring/painting/i_layer.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/routines/routine.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace QXV::Painting {

using LayerCallback = std::function<void(const LayerPtr&)>;

class IPaintingInput {
public:
    virtual ~IPaintingInput() = default;
    // Runs nested in the gesture routine; the input must outlive it.
    virtual engine::Routine Process() = 0;
};

class FingerPaintingInput : public IPaintingInput {
public:
    FingerPaintingInput(std::vector<PointData> touchPosBuffer, LayerPtr layer,
                        LayerCallback onAddToUndo, LayerCallback onDrawLayer);
    engine::Routine Process() override;

protected:
    std::vector<PointData> _touchPosBuffer;
    LayerPtr _layer;  // null when the tool's layer type was rejected: nothing is drawn
    LayerCallback _onAddToUndo;
    LayerCallback _onDrawLayer;
};

class OneFingerDragPaintingInput : public FingerPaintingInput {
public:
    OneFingerDragPaintingInput(engine::Touch initialTouch, std::vector<PointData> touchPosBuffer,
                               LayerPtr layer,
                               std::function<engine::Vector2(engine::Vector2)> screenToCanvas,
                               int maxBrushCost, LayerCallback onAddToUndo,
                               LayerCallback onDrawLayer);
    engine::Routine Process() override;

private:
    engine::Touch _initialTouch;
    std::function<engine::Vector2(engine::Vector2)> _screenToCanvas;
    int _maxBrushCost;
};

class UndoPaintingInput : public IPaintingInput {
public:
    explicit UndoPaintingInput(std::function<void()> undoAction)
        : _undoAction(std::move(undoAction)) {}
    engine::Routine Process() override;

private:
    std::function<void()> _undoAction;
};

class PinchPaintingInput : public IPaintingInput {
public:
    // `minZoomMultiplier` is the widest orthographic size, `maxZoomMultiplier` the closest.
    PinchPaintingInput(engine::Touch initialFirstTouch, int initialSecondTouchId,
                       engine::Camera* paintingCamera, float zoomSensitivity,
                       engine::Renderer* canvasRenderer, float minZoomMultiplier,
                       float maxZoomMultiplier);
    engine::Routine Process() override;

private:
    engine::Touch _initialFirstTouch;
    int _initialSecondTouchId;
    engine::Ref<engine::Camera> _paintingCamera;
    float _zoomSensitivity;
    engine::Ref<engine::Renderer> _canvasRenderer;
    float _minZoomMultiplier;
    float _maxZoomMultiplier;
};

}  // namespace QXV::Painting
