/*
 * Holds the layer types' name table, used to turn a type into text, the split of a dab texture
 * into strips, and the field registration of the layer data.
 */
#include "coloring/painting/layer_data.h"

#include "coloring/painting/brush_tex_coords.h"

const std::vector<std::pair<QXV::Painting::LayerType, const char*>>&
engine::EnumNames<QXV::Painting::LayerType>::Get() {
    using QXV::Painting::LayerType;
    // A new layer type needs an entry here, or LayerTypeName reports it as "Unknown".
    static const std::vector<std::pair<LayerType, const char*>> names = {
        {LayerType::Brush, "Brush"},
        {LayerType::Stamp, "Stamp"},
        {LayerType::Eraser, "Eraser"},
        {LayerType::FillTool, "FillTool"},
        {LayerType::MaskedBrush, "MaskedBrush"},
    };
    return names;
}

namespace QXV::Painting {

// The returned view points at string literals, so it stays valid for the whole run.
std::string_view LayerTypeName(LayerType type) {
    for (const auto& [value, name] : engine::EnumNames<LayerType>::Get())
        if (value == type) return name;
    return "Unknown";
}

// For n = 4, entry 1 has l = 0.25 and r = 0.5. Zero or a negative n gives an empty list, so
// callers can't count on a first entry.
std::vector<BrushTexCoords> BrushTexCoords::GetTexCoordsForBrushCount(int n) {
    std::vector<BrushTexCoords> out;
    // The braces fill the members in declared order: t, l, b, r. The casts matter because integer
    // division would make the left edges 0.
    for (int i = 0; i < n; ++i)
        out.push_back({1.0f, static_cast<float>(i) / static_cast<float>(n), 0.0f,
                       static_cast<float>(i + 1) / static_cast<float>(n)});
    return out;
}

}  // namespace QXV::Painting

ENGINE_REGISTER(QXV::Painting::LayerData, void, "QXV.Painting.LayerData",
                t.Field("texture", &QXV::Painting::LayerData::texture);
                t.Field("layerType", &QXV::Painting::LayerData::layerType);
                t.Field("size", &QXV::Painting::LayerData::size);
                t.Field("minSize", &QXV::Painting::LayerData::minSize);
                t.Field("maxSize", &QXV::Painting::LayerData::maxSize);
                t.Field("spacing", &QXV::Painting::LayerData::spacing);
                t.Field("pressureModifier", &QXV::Painting::LayerData::pressureModifier);
                t.Field("subTextureCount", &QXV::Painting::LayerData::subTextureCount);
                t.Field("strokeRotates", &QXV::Painting::LayerData::strokeRotates))
