/*
 * Sets up the stroke layers' constructor arguments and flags and gives the unmasked brush its full
 * redraw. Both classes leave the recording of points and the drawing of dabs to their base
 * classes.
 */
#include "coloring/painting/brush_layer.h"

namespace QXV::Painting {

Brush::Brush(const LayerData& data, engine::Material* material, const engine::Color& color,
             float canvasSide)
    : StrokeLayer(data, material, color, canvasSide, 1.0f) {
    linearColor_ = true;
    stamp_ = data.layerType == LayerType::Stamp;
}

// The reset must come first: the same incremental draw then starts from the first dab again
// instead of adding just the newest ones.
void Brush::RedrawLayer() {
    ResetDrawing();
    DrawDabUpdates();
}

MaskedBrushLayer::MaskedBrushLayer(const LayerData& data, engine::Material* brushMaterial,
                                   engine::Material* maskMaterial, const engine::Color& color,
                                   const engine::Texture2D* fillMask, float canvasSide)
    : MaskedLayer<StrokeLayer>(maskMaterial, fillMask, data, brushMaterial, color, canvasSide,
                               1.0f) {
    zeroSizeDabsFlat_ = true;
}

}  // namespace QXV::Painting
