#pragma once
// A colouring page of the generic catalogue, and the editor's list of them.
#include <string>
#include <vector>

#include "coloring/stores/content_data.h"
#include "engine/content/text_asset.h"
#include "engine/render/texture2d.h"

namespace ColoringPages {

class ColoringPageData : public QXV::Data::ContentData {
    ENGINE_OBJECT(ColoringPageData, QXV::Data::ContentData)
public:
    engine::AssetReferenceTexture& ColorTexture() { return colorTexture; }
    engine::AssetReferenceTextAsset& FillRegions() { return fillRegions; }
    engine::AssetReferenceTextAsset& LineArt() { return lineArt; }
    engine::AssetReferenceSprite& Mask() { return mask; }
    engine::AssetReferenceSprite& AdditionalMask() { return additionalMask; }
    double Size() const { return size; }
    // The second asset when there are at least two, else null.
    engine::AssetReference* challengeVOSoundGroup();

    // Starts loading the thumbnail, colour texture, fill regions and line art, those not loaded
    // yet, in that order; it does not wait.
    void LoadAssets();

    engine::AssetReferenceTexture colorTexture;
    engine::AssetReferenceTextAsset fillRegions;
    engine::AssetReferenceTextAsset lineArt;
    engine::AssetReferenceSprite mask;
    engine::AssetReferenceSprite additionalMask;
    double size = 1.8;
    bool hasMakeoverZoom = false;
    std::string pageEnterVO;
    std::string makeoverVO;
    std::string customClickSFX;
    std::string customReleaseSFX;
    bool IsPositionFixed = false;
};

class ColoringPageCollection : public engine::ConfigAsset {
    ENGINE_OBJECT(ColoringPageCollection, engine::ConfigAsset)
public:
    const std::string& Id() const { return id; }
    engine::AssetReferenceSprite& Thumbnail() { return thumbnail; }
    const std::vector<engine::Ref<ColoringPageData>>& ColoringPages() const {
        return coloringPages;
    }

    std::string id;
    engine::AssetReferenceSprite thumbnail;
    std::vector<engine::Ref<ColoringPageData>> coloringPages;
};

}  // namespace ColoringPages
