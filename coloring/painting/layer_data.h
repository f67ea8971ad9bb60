#pragma once
// What a tool paints with: the designer's data of one tool descriptor, or made in code for the
// clear-all eraser. Sizes and spacings are in thousandths of the canvas side.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/render/texture2d.h"

namespace QXV::Painting {

enum class LayerType { Brush = 0, Stamp = 1, Eraser = 2, FillTool = 3, MaskedBrush = 4 };

std::string_view LayerTypeName(LayerType type);

struct LayerData {
    ENGINE_STRUCT(LayerData)
public:
    engine::Ref<engine::Texture2D> texture;  // dab or stamp texture of subTextureCount sub-images
    LayerType layerType = LayerType::Brush;
    float size = 0;
    float minSize = 0;  // the size slider's range
    float maxSize = 0;
    float spacing = 0;
    // 0: pressure leaves the traced dabs' size alone; 1: their size is proportional to it.
    float pressureModifier = 0;
    int subTextureCount = 0;
    bool strokeRotates = false;  // flat brush: dabs turn with the stroke
};

}  // namespace QXV::Painting

template <>
struct engine::EnumNames<QXV::Painting::LayerType> {
    static const std::vector<std::pair<QXV::Painting::LayerType, const char*>>& Get();
};
