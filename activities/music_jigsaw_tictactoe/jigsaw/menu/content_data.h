#pragma once
// The jigsaw catalogue made in the editor: collections of puzzles, each puzzle a thumbnail for
// the grid and the picture that is cut, all addressable.
#include <functional>
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/jigsaw/i_content_data.h"
#include "engine/addressables/addressables.h"
#include "engine/content/config_asset.h"

namespace Tamblin::Activities::Jigsaw {

// A puzzle.
class ContentData : public engine::ConfigAsset, public IContentData {
    ENGINE_OBJECT(ContentData, engine::ConfigAsset)
public:
    const std::string& ID() const override { return id; }
    const std::string& Category() const override { return category; }
    engine::AssetReferenceSprite& Thumbnail() override { return thumbnail; }
    engine::AssetReferenceSprite& PuzzleImage() override { return puzzleImage; }
    std::vector<engine::AssetReference>& Assets() override { return assets; }
    bool NewContent() const override { return newContent; }
    double Height() const { return height; }

    // "Content data id: <id>, and asset name: <name>, has <n> assets"
    std::string ToString() const;
    void SetAssets(std::vector<engine::AssetReference> value) { assets = std::move(value); }
    // Loads every asset as a ContentData; `completed` gets them in reference order once all
    // have arrived.
    void GetAvailableAssets(std::function<void(std::vector<ContentData*>)> completed,
                            std::function<void()> failed);

    std::string id;
    std::string category;
    double height = 2.25;
    bool newContent = false;
    engine::AssetReferenceSprite thumbnail;
    engine::AssetReferenceSprite puzzleImage;
    std::vector<engine::AssetReference> assets;
    int temporaryIndex = 0;
};

// A collection: its assets are its puzzles (ContentData), in display order.
class JigsawCollectionContentData : public engine::ConfigAsset, public IContentData {
    ENGINE_OBJECT(JigsawCollectionContentData, engine::ConfigAsset)
public:
    const std::string& ID() const override { return id; }
    const std::string& Category() const override { return category; }
    engine::AssetReferenceSprite& Thumbnail() override { return thumbnail; }
    engine::AssetReferenceSprite& PuzzleImage() override { return puzzleImage; }
    std::vector<engine::AssetReference>& Assets() override { return assets; }
    bool NewContent() const override { return newContent; }
    bool RequiresPageSelection() const { return assets.size() > 1; }

    std::string id;
    std::string category;
    engine::AssetReferenceSprite thumbnail;
    engine::AssetReferenceSprite puzzleImage;
    std::vector<engine::AssetReference> assets;
    bool newContent = false;
};

// The collections in display order.
class JigsawCollections : public engine::ConfigAsset {
    ENGINE_OBJECT(JigsawCollections, engine::ConfigAsset)
public:
    std::vector<engine::Ref<JigsawCollectionContentData>> Collection;
};

}  // namespace Tamblin::Activities::Jigsaw
