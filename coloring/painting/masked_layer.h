#pragma once
// Colour inside the lines for a stroke or stamp kind: its dabs go into the masking copy of the
// canvas (the predraw), then one quad copies that copy onto the canvas only inside the region
// under the layer's first point. Without a region map the layer records its points and draws
// nothing.
#include <utility>

#include "coloring/painting/point_data.h"
#include "coloring/painting/region_mask.h"

namespace QXV::Painting {

template <class Base>
class MaskedLayer : public Base {
public:
    template <class... Args>
    MaskedLayer(engine::Material* maskMaterial, const engine::Texture2D* fillMask, Args&&... args)
        : Base(std::forward<Args>(args)...), mask_(maskMaterial, fillMask) {}

    void AddPoint(const PointData& point) override {
        Base::AddPoint(point);
        mask_.TakeRegionAt(this->points().front().tc);
    }
    void PredrawLayerUpdates() override {
        if (mask_.hasMap()) this->DrawDabUpdates();
    }
    void DrawLayerUpdates() override { mask_.Draw(engine::Color::white()); }
    void PredrawLayer() override {
        mask_.Rewind();
        this->ResetDrawing();
        PredrawLayerUpdates();
    }
    void RedrawLayer() override {
        mask_.Rewind();
        DrawLayerUpdates();
    }

    MaskLayerState state() const { return mask_.state(); }
    const engine::Color& fillMaskColor() const { return mask_.fillMaskColor(); }

private:
    RegionMask mask_;
};

}  // namespace QXV::Painting
