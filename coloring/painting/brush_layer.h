#pragma once
// The stroke layers of the brush and eraser tools: `Brush` paints its dabs straight onto the
// canvas, its colour sent in linear light; `MaskedBrushLayer` (colour inside the lines) keeps
// the stroke inside the region where it began, its colour sent as chosen.
#include "coloring/painting/masked_layer.h"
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

class MaskedBrushLayer : public MaskedLayer<StrokeLayer> {
public:
    // The mask material's main texture is the masking texture (the factory sets it).
    MaskedBrushLayer(const LayerData& data, engine::Material* brushMaterial,
                     engine::Material* maskMaterial, const engine::Color& color,
                     const engine::Texture2D* fillMask, float canvasSide);
};

}  // namespace QXV::Painting
