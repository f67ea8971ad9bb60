/*
 * Builds a tool's pattern list from the designer's data on first use, and registers both data
 * types and their fields with the engine under fixed names.
 */
#include "coloring/painting/pattern_texture_data.h"

namespace QXV::Painting {

const std::vector<PatternTextureValues>& PatternTextureData::GetPatternTextures() {
    // Emptiness is the mark that nothing was built yet: an empty textureValues is looked at again
    // on the next call, while a list once filled ignores later changes to textureValues or
    // invertList.
    if (patternTextures_.empty())
        patternTextures_ = invertList ? std::vector<PatternTextureValues>(textureValues.rbegin(),
                                                                          textureValues.rend())
                                      : textureValues;
    // The reference points into this object, so a caller must not keep it longer than the asset
    // lives.
    return patternTextures_;
}

}  // namespace QXV::Painting

ENGINE_REGISTER(QXV::Painting::PatternTextureValues, void, "QXV.Painting.PatternTextureValues",
                t.Field("texturePath", &QXV::Painting::PatternTextureValues::texturePath);
                t.Field("thumbnailPath", &QXV::Painting::PatternTextureValues::thumbnailPath);
                t.Field("tiling", &QXV::Painting::PatternTextureValues::tiling);
                t.Field("thumbnailScale", &QXV::Painting::PatternTextureValues::thumbnailScale);
                t.Field("stampRotateRandom",
                        &QXV::Painting::PatternTextureValues::stampRotateRandom))

ENGINE_REGISTER(QXV::Painting::PatternTextureData, engine::ConfigAsset,
                "QXV.Painting.PatternTextureData",
                t.Field("invertList", &QXV::Painting::PatternTextureData::invertList);
                t.Field("textureValues", &QXV::Painting::PatternTextureData::textureValues);
                t.Field("assetBundleId", &QXV::Painting::PatternTextureData::assetBundleId))
