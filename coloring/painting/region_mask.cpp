/*
 * Looks up the region map's colour under a point and later hands it to the material for one
 * full-canvas quad. TakeRegionAt has to succeed before Draw does anything, and the state carries
 * that fact between the two. Rewind readies the same region for a redraw without reading the map
 * again.
 */
#include "coloring/painting/region_mask.h"

#include <algorithm>

#include "coloring/painting/painting_helpers.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace QXV::Painting {

std::optional<engine::Color> ReadFillMask(const engine::Texture2D* fillMask, engine::Vector2 tc) {
    // A map without pixels counts as no map; the clamps below need an upper bound of at least 0.
    if (!fillMask || fillMask->width() <= 0 || fillMask->height() <= 0) return std::nullopt;
    // On a map 512 wide, 0.5 gives column 256, while 1.0 gives 512 and is clamped to 511.
    int x = static_cast<int>(tc.x * static_cast<float>(fillMask->width()));
    int y = static_cast<int>(tc.y * static_cast<float>(fillMask->height()));
    return fillMask->GetPixel(std::clamp(x, 0, fillMask->width() - 1),
                              std::clamp(y, 0, fillMask->height() - 1));
}

RegionMask::RegionMask(engine::Material* material, const engine::Texture2D* fillMask)
    : material_(material), fillMask_(const_cast<engine::Texture2D*>(fillMask)) {}

void RegionMask::TakeRegionAt(engine::Vector2 tc) {
    if (auto c = ReadFillMask(fillMask_.get(), tc)) {
        fillMaskColor_ = *c;
        state_ = MaskLayerState::WaitingForDraw;
    }
}

void RegionMask::Rewind() {
    // Before a region was taken the state stays put, so Draw can't paint with a colour that was
    // never read.
    if (state_ != MaskLayerState::WaitingForPoint) state_ = MaskLayerState::WaitingForDraw;
}

void RegionMask::Draw(const engine::Color& vertexColor) {
    static const int fillMaskColorID = engine::Shader::PropertyToID("_FillMaskColor");
    if (state_ != MaskLayerState::WaitingForDraw || !fillMask_ || !material_) return;
    material_->SetColor(fillMaskColorID, fillMaskColor_);
    PaintingHelpers::FullCanvasQuad(material_, vertexColor);
}

}  // namespace QXV::Painting
