#pragma once
// The region a colour-inside-the-lines layer or a fill keeps to: the region map's colour under
// its first point, and one quad over the whole canvas whose material passes only where the map
// holds that colour. Without a region map nothing is taken and nothing drawn.
#include <optional>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace engine {
class Material;
}

namespace QXV::Painting {

enum class MaskLayerState { WaitingForPoint = 0, WaitingForDraw = 1, Done = 2 };

// The map's pixel at column x × width and row y × height (integer parts), held inside the map;
// nothing without a map.
std::optional<engine::Color> ReadFillMask(const engine::Texture2D* fillMask, engine::Vector2 tc);

class RegionMask {
public:
    RegionMask(engine::Material* material, const engine::Texture2D* fillMask);

    // Reads the region under the point and waits to draw; nothing without a map.
    void TakeRegionAt(engine::Vector2 tc);
    // A redraw draws again (once a region was taken).
    void Rewind();
    // In WaitingForDraw: sets "_FillMaskColor" and draws the quad with the vertex colour.
    void Draw(const engine::Color& vertexColor);

    bool hasMap() const { return static_cast<bool>(fillMask_); }
    MaskLayerState state() const { return state_; }
    const engine::Color& fillMaskColor() const { return fillMaskColor_; }

private:
    engine::Material* material_;
    engine::Ref<engine::Texture2D> fillMask_;
    engine::Color fillMaskColor_;
    MaskLayerState state_ = MaskLayerState::WaitingForPoint;
};

}  // namespace QXV::Painting
