#pragma once
// The fill: the region under the first point takes the fill colour (or the pattern times it).
// Later points change nothing, so a drag with the fill tool fills where it came down. Its
// redraw cost is fixed, whatever its area.
#include "coloring/painting/i_layer.h"
#include "coloring/painting/region_mask.h"

namespace QXV::Painting {

class FillLayer : public ILayer {
public:
    static constexpr int layerCost = 500;

    FillLayer(engine::Material* material, const engine::Texture2D* fillMask,
              const engine::Color& color);

    void AddPoint(const PointData& point) override;
    void AddPoints(const std::vector<PointData>& points) override;
    void PredrawLayerUpdates() override {}
    // Draws the fill again on every call while it waits to be drawn.
    void DrawLayerUpdates() override;
    void PredrawLayer() override {}
    void RedrawLayer() override;
    int GetRedrawCost() const override { return layerCost; }

    MaskLayerState state() const { return region_.state(); }
    engine::Vector2 position() const { return position_; }
    const engine::Color& fillMaskColor() const { return region_.fillMaskColor(); }

private:
    RegionMask region_;
    engine::Color color_;
    engine::Vector2 position_;
};

}  // namespace QXV::Painting
