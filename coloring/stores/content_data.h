#pragma once
// The catalogue item made in the editor, and the base of the colouring pages.
#include <functional>
#include <string>
#include <vector>

#include "coloring/stores/challenge_data.h"
#include "coloring/stores/i_content_data.h"
#include "engine/content/config_asset.h"
#include "engine/render/sprite.h"

namespace QXV::Data {

class ContentData : public engine::ConfigAsset, public IContentData {
    ENGINE_OBJECT(ContentData, engine::ConfigAsset)
public:
    const std::string& ID() const override { return id; }
    const std::string& Category() const override { return category; }
    engine::AssetReferenceSprite& Thumbnail() override { return thumbnail; }
    std::vector<engine::AssetReference>& Assets() override { return assets; }

    double Height() const { return height; }
    // The item is marked new in menus.
    bool NewPage() const { return newPage; }
    engine::AssetReferenceSprite& ThumbnailSelected() { return thumbnailSelected; }
    void SetAssets(std::vector<engine::AssetReference> value) { assets = std::move(value); }

    // "Content data id: <id>, and asset name: <name>, has <n> assets"
    std::string ToString() const;

    // Loads every asset as a ContentData; `completed` gets them in reference order once all have
    // arrived, `failed` runs when the batch fails. Either may be empty.
    void GetAvailableAssets(std::function<void(std::vector<ContentData*>)> completed,
                            std::function<void()> failed);

    std::string id;
    std::string category;
    double height = 2.25;
    bool newPage = false;
    engine::AssetReferenceSprite thumbnail;
    engine::AssetReferenceSprite thumbnailSelected;
    engine::Ref<engine::Sprite> ChallengeCategoryIcon;
    std::vector<engine::AssetReference> assets;
    engine::Ref<ColoringChallengeData> challengeData;
    engine::Ref<ColoringPages::InteractiveStickerData> interactiveStickerData;
    int temporaryIndex = 0;
};

// A list of catalogue items made in the editor.
class ContentDataCollection : public engine::ConfigAsset {
    ENGINE_OBJECT(ContentDataCollection, engine::ConfigAsset)
public:
    // The same items as catalogue items (items that are gone are left out).
    std::vector<IContentData*> Collection() const;

    std::vector<engine::Ref<ContentData>> collection;
};

}  // namespace QXV::Data
