#pragma once
// The stroke layers of the brush and eraser tools: `Brush` paints its dabs straight onto the
// canvas (its colour in linear light); `MaskedBrushLayer` (colour inside the lines) paints them
// into the masking copy of the canvas and then copies that onto the canvas only inside the
// region under its first point.
#include "coloring/painting/region_mask.h"
#include "coloring/painting/stroke_layer.h"

namespace QXV::Painting {

class Brush : public StrokeLayer {
public:
    Brush(const LayerData& data, engine::Material* material, const engine::Color& color,
          float canvasSide);

    void PredrawLayerUpdates() override {}
    void DrawLayerUpdates() override { DrawDabUpdates(); }
    void PredrawLayer() override {}
    void RedrawLayer() override;
};

class MaskedBrushLayer : public StrokeLayer {
public:
    // The mask material's main texture is the masking texture (the factory sets it).
    MaskedBrushLayer(const LayerData& data, engine::Material* brushMaterial,
                     engine::Material* maskMaterial, const engine::Color& color,
                     const engine::Texture2D* fillMask, float canvasSide);

    void AddPoint(const PointData& point) override;
    void PredrawLayerUpdates() override;
    void DrawLayerUpdates() override;
    void PredrawLayer() override;
    void RedrawLayer() override;

    MaskLayerState state() const { return state_; }
    const engine::Color& fillMaskColor() const { return fillMaskColor_; }

private:
    engine::Material* maskMaterial_;
    engine::Ref<engine::Texture2D> fillMask_;
    engine::Color fillMaskColor_;
    MaskLayerState state_ = MaskLayerState::WaitingForPoint;
};

}  // namespace QXV::Painting
