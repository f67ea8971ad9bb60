#pragma once
// A colouring pack of the crayon factory: its pages are addressable PageContentData assets.
#include <string>
#include <vector>

#include "coloring/stores/i_content_data.h"
#include "engine/content/config_asset.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class PackContentData : public engine::ConfigAsset, public QXV::Data::IContentData {
    ENGINE_OBJECT(PackContentData, engine::ConfigAsset)
public:
    const std::string& ID() const override { return id; }
    void SetID(std::string value) { id = std::move(value); }
    const std::string& Category() const override { return category; }
    void SetCategory(std::string value) { category = std::move(value); }
    // The pack's picture on the pack screen (a sprite).
    engine::AssetReferenceSprite& Thumbnail() override { return thumbnail; }
    void SetThumbnail(engine::AssetReferenceSprite value) { thumbnail = std::move(value); }
    // One reference per page, each to a PageContentData.
    std::vector<engine::AssetReference>& Assets() override { return assets; }
    void SetAssets(std::vector<engine::AssetReference> value) { assets = std::move(value); }
    // A pack of a single page needs no page screen.
    bool RequiresPageSelection() const { return assets.size() > 1; }

    std::string id;
    std::string category;
    engine::AssetReferenceSprite thumbnail;
    std::vector<engine::AssetReference> assets;
};

// The crayon factory's packs, in the order the pack screen shows them.
class ColoringContentDataCollection : public engine::ConfigAsset {
    ENGINE_OBJECT(ColoringContentDataCollection, engine::ConfigAsset)
public:
    const std::vector<engine::Ref<PackContentData>>& Collection() const { return collection; }
    void SetCollection(std::vector<engine::Ref<PackContentData>> value) {
        collection = std::move(value);
    }

    std::vector<engine::Ref<PackContentData>> collection;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
