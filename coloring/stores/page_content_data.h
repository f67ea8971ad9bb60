#pragma once
// One colouring page of the crayon factory. Its id and category are the keys under which its
// saved pictures are filed (its custom crayons by the id alone); they contain neither ':' nor
// ';', since the saved-pictures list uses them unescaped.
#include <string>
#include <vector>

#include "coloring/stores/i_content_data.h"
#include "engine/content/config_asset.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class PageContentData : public engine::ConfigAsset, public QXV::Data::IContentData {
    ENGINE_OBJECT(PageContentData, engine::ConfigAsset)
public:
    const std::string& ID() const override { return id; }
    void SetID(std::string value) { id = std::move(value); }
    const std::string& Category() const override { return category; }
    void SetCategory(std::string value) { category = std::move(value); }
    // The page's number in its pack; a pack's pages are ordered by it.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    // The page's own picture on the page grid (a sprite).
    engine::AssetReferenceSprite& Thumbnail() override { return thumbnail; }
    void SetThumbnail(engine::AssetReferenceSprite value) { thumbnail = std::move(value); }
    // Further assets (sprites) loaded with the page before painting.
    std::vector<engine::AssetReference>& Assets() override { return assets; }
    void SetAssets(std::vector<engine::AssetReference> value) { assets = std::move(value); }
    // The page in its full colours.
    engine::AssetReferenceTexture& ColorTexture() { return colorTexture; }
    void SetColorTexture(engine::AssetReferenceTexture value) { colorTexture = std::move(value); }
    // A text asset whose bytes are an image file (PNG or JPEG): the page's outlines.
    engine::AssetReferenceTextAsset& LineArt() { return lineArt; }
    void SetLineArt(engine::AssetReferenceTextAsset value) { lineArt = std::move(value); }
    engine::AssetReferenceTextAsset& FillRegions() { return fillRegions; }
    void SetFillRegions(engine::AssetReferenceTextAsset value) { fillRegions = std::move(value); }
    engine::AssetReferenceSprite& Mask() { return mask; }
    void SetMask(engine::AssetReferenceSprite value) { mask = std::move(value); }
    engine::AssetReferenceSprite& AdditionalMask() { return additionalMask; }
    void SetAdditionalMask(engine::AssetReferenceSprite value) {
        additionalMask = std::move(value);
    }

    std::string id;
    std::string category;
    int index = 0;
    engine::AssetReferenceSprite thumbnail;
    std::vector<engine::AssetReference> assets;
    engine::AssetReferenceTexture colorTexture;
    engine::AssetReferenceTextAsset lineArt;
    engine::AssetReferenceTextAsset fillRegions;
    engine::AssetReferenceSprite mask;
    engine::AssetReferenceSprite additionalMask;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
