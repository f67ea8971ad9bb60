/*
 * Records the first point as the place to fill and leaves the finding and drawing of the region to
 * the region mask, whose state decides whether a point still counts.
 */
#include "coloring/painting/fill_layer.h"

namespace QXV::Painting {

FillLayer::FillLayer(engine::Material* material, const engine::Texture2D* fillMask,
                     const engine::Color& color)
    : region_(material, fillMask), color_(color) {}

void FillLayer::AddPoint(const PointData& point) {
    // Once a region is taken, position_ keeps the point that chose it.
    if (region_.state() != MaskLayerState::WaitingForPoint) return;
    position_ = point.tc;
    region_.TakeRegionAt(point.tc);
}

void FillLayer::AddPoints(const std::vector<PointData>& points) {
    if (!points.empty()) AddPoint(points.front());
}

void FillLayer::DrawLayerUpdates() {
    region_.Draw(color_);
}

void FillLayer::RedrawLayer() {
    // Rewinding first lets an already drawn fill be drawn again through the same path as the first
    // time.
    region_.Rewind();
    DrawLayerUpdates();
}

}  // namespace QXV::Painting
