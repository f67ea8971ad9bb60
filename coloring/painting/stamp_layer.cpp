/*
 * Configures the shared stroke code to place a single stamp. The twist is chosen once at
 * construction and the base class draws the dab, so a redraw only rewinds and draws again, giving
 * the same stamp.
 */
#include "coloring/painting/stamp_layer.h"

#include "engine/random/random.h"

namespace QXV::Painting {

Stamp::Stamp(const LayerData& data, engine::Material* material, const engine::Color& color,
             float canvasSide, bool randomRotation)
    : Stamp(data, material, color, canvasSide, randomRotation, 1.3f) {}

Stamp::Stamp(const LayerData& data, engine::Material* material, const engine::Color& color,
             float canvasSide, bool randomRotation, float sizeFactor)
    : StrokeLayer(data, material, color, canvasSide, sizeFactor) {
    stamp_ = data.layerType == LayerType::Stamp;
    // The base constructor has already set size(), so a size of 0.13 gives a twist between -0.065
    // and 0.065. It comes from the engine's generator, not the layer's, and ResetDrawing leaves it
    // alone.
    if (randomRotation) randomRot_ = engine::Random::Range(-size() / 2, size() / 2);
}

void Stamp::RedrawLayer() {
    ResetDrawing();
    DrawDabUpdates();
}

// The factor 1.25 makes a data size of 100 come out as 0.125 of the canvas, against 0.13 for the
// unmasked stamp.
MaskedStampLayer::MaskedStampLayer(const LayerData& data, engine::Material* brushMaterial,
                                   engine::Material* maskMaterial, const engine::Color& color,
                                   const engine::Texture2D* fillMask, float canvasSide,
                                   bool randomRotation)
    : MaskedLayer<Stamp>(maskMaterial, fillMask, data, brushMaterial, color, canvasSide,
                         randomRotation, 1.25f) {}

}  // namespace QXV::Painting
