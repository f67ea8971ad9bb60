#pragma once
// The stamp layers: one stamp where the finger came down (later points are kept, never drawn),
// sheared by a random twist when asked, in the stamp texture's own colours. `MaskedStampLayer`
// keeps it inside the region under that point.
#include "coloring/painting/masked_layer.h"
#include "coloring/painting/stroke_layer.h"

namespace QXV::Painting {

class Stamp : public StrokeLayer {
public:
    Stamp(const LayerData& data, engine::Material* material, const engine::Color& color,
          float canvasSide, bool randomRotation);

    void PredrawLayerUpdates() override {}
    void DrawLayerUpdates() override { DrawDabUpdates(); }
    void PredrawLayer() override {}
    void RedrawLayer() override;

    float randomRot() const { return randomRot_; }

protected:
    Stamp(const LayerData& data, engine::Material* material, const engine::Color& color,
          float canvasSide, bool randomRotation, float sizeFactor);
};

class MaskedStampLayer : public MaskedLayer<Stamp> {
public:
    MaskedStampLayer(const LayerData& data, engine::Material* brushMaterial,
                     engine::Material* maskMaterial, const engine::Color& color,
                     const engine::Texture2D* fillMask, float canvasSide, bool randomRotation);
};

}  // namespace QXV::Painting
