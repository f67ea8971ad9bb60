#pragma once
// The region map that colour inside the lines and the fill read: the colour of the region under
// a canvas point, and the state of a layer that waits for its first point.
#include <optional>

#include "coloring/painting/point_data.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/render/texture2d.h"

namespace engine {
class Material;
}

namespace QXV::Painting {

enum class MaskLayerState { WaitingForPoint = 0, WaitingForDraw = 1, Done = 2 };

// The mask's pixel at column x × width and row y × height (integer parts), held inside the
// mask; nothing without a mask.
std::optional<engine::Color> ReadFillMask(const engine::Texture2D* fillMask, engine::Vector2 tc);

// Sets "_FillMaskColor" and draws the one quad over the whole canvas that copies the material's
// source where the mask holds that colour.
void DrawMaskedCanvasQuad(engine::Material* material, const engine::Color& fillMaskColor,
                          const engine::Color& vertexColor);

}  // namespace QXV::Painting
