#pragma once
// One painting action of the child (a stroke, a stamp, a fill, a clear). It records the canvas
// points it receives and draws itself with immediate-mode quads into the render target the
// painting manager made active: incrementally while the finger moves, and again from scratch
// with exactly the same pixels, which undo and the budget's baking rely on.
#include <memory>
#include <vector>

#include "coloring/painting/point_data.h"

namespace QXV::Painting {

class ILayer {
public:
    virtual ~ILayer() = default;

    virtual void AddPoint(const PointData& point) = 0;
    virtual void AddPoints(const std::vector<PointData>& points) {
        for (const auto& p : points) AddPoint(p);
    }
    // Into the masking texture, for the points added since the last draw.
    virtual void PredrawLayerUpdates() = 0;
    // Into the canvas, the visible change for the points added since the last draw.
    virtual void DrawLayerUpdates() = 0;
    // The whole masking part again, from scratch.
    virtual void PredrawLayer() = 0;
    // The whole layer again, from scratch.
    virtual void RedrawLayer() = 0;
    // Quads a full redraw draws (a fill counts a fixed cost).
    virtual int GetRedrawCost() const = 0;
};

// Layers are shared by the undo list or redo stack and the gesture that feeds them.
using LayerPtr = std::shared_ptr<ILayer>;

}  // namespace QXV::Painting
