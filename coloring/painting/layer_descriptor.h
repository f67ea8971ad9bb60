#pragma once
// The tools of the colouring screen's tool bar, as designer data: each names its layer data, its
// patterns or stamps and its sounds. The tool's content entry comes with the content items.
#include <string>
#include <vector>

#include "coloring/painting/layer_data.h"
#include "coloring/painting/pattern_texture_data.h"
#include "engine/render/sprite.h"

namespace QXV::Painting {

struct LayerDescriptor {
    ENGINE_STRUCT(LayerDescriptor)
public:
    // A copy with its own layer data, enabled, so the screen can change its size and spacing
    // with the zoom without touching the asset.
    static LayerDescriptor CreateClone(const LayerDescriptor& descriptor);

    std::string name;
    bool enabled = true;
    engine::Ref<engine::Sprite> defaultIcon;
    engine::Ref<engine::Sprite> selectedIcon;
    LayerData layerData;
    engine::Ref<PatternTextureData> patternTextureData;
    bool allowMagicColor = true;
    std::string customSelectSFX;
    std::string customSelectReleaseSFX;
    std::string customColorSelectSFX;
    int customToolIconHeight = 0;
};

class LayerDescriptorCollection : public engine::ConfigAsset {
    ENGINE_OBJECT(LayerDescriptorCollection, engine::ConfigAsset)
public:
    static constexpr const char* paintingToolsPath = "Coloring/ScriptableObjects/LayerDescriptors";
    static constexpr const char* makeupToolsPath =
        "Coloring/ScriptableObjects/MakeupLayersDescriptor";

    std::vector<LayerDescriptor> Layers;
};

}  // namespace QXV::Painting
