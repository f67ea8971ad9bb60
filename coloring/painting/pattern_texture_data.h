#pragma once
// A tool's patterns or stamps: the designer's list of texture paths, handed out once, reversed
// when the data asks for it.
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/math/vector2.h"

namespace QXV::Painting {

struct PatternTextureValues {
    ENGINE_STRUCT(PatternTextureValues)
public:
    std::string texturePath;
    std::string thumbnailPath;
    float tiling = 0;  // becomes the painting manager's pattern tiling
    engine::Vector2 thumbnailScale;
    bool stampRotateRandom = false;
};

class PatternTextureData : public engine::ConfigAsset {
    ENGINE_OBJECT(PatternTextureData, engine::ConfigAsset)
public:
    const std::string& AssetBundleId() const { return assetBundleId; }
    // The first call fixes the list (a reversed copy when invertList is set); later calls give it
    // again.
    const std::vector<PatternTextureValues>& GetPatternTextures();

    bool invertList = false;
    std::vector<PatternTextureValues> textureValues;
    std::string assetBundleId;

private:
    std::vector<PatternTextureValues> patternTextures_;
};

}  // namespace QXV::Painting
