/*
 * Gives a group of items its own id, category, thumbnails and asset list, all held by value,
 * behind the IContentData interface. The getters hand out references to those members, so a load
 * made through an asset reference stays with this object. The setters each change one member:
 * SetAssets, for one, leaves contentDatas alone.
 */
#pragma once
// Several catalogue items joined into one: its assets are theirs, in item order. The items must
// outlive it.
#include <string>
#include <vector>

#include "coloring/stores/i_content_data.h"

namespace QXV::Data {

class CombinedContentData : public IContentData {
public:
    CombinedContentData(std::string id, std::string category,
                        engine::AssetReferenceSprite thumbnail,
                        engine::AssetReferenceSprite thumbnailSelected,
                        std::vector<IContentData*> contentDatas);

    const std::string& ID() const override { return id_; }
    void SetID(std::string value) { id_ = std::move(value); }
    const std::string& Category() const override { return category_; }
    void SetCategory(std::string value) { category_ = std::move(value); }
    engine::AssetReferenceSprite& Thumbnail() override { return thumbnail_; }
    void SetThumbnail(engine::AssetReferenceSprite value) { thumbnail_ = std::move(value); }
    engine::AssetReferenceSprite& ThumbnailSelected() { return thumbnailSelected_; }
    void SetThumbnailSelected(engine::AssetReferenceSprite value) {
        thumbnailSelected_ = std::move(value);
    }
    std::vector<engine::AssetReference>& Assets() override { return assets_; }
    // Replaces the whole list, so references to elements of the earlier one, taken through
    // Assets(), no longer hold.
    void SetAssets(std::vector<engine::AssetReference> value) { assets_ = std::move(value); }

    // Borrowed pointers; changing this list does not rebuild assets_.
    std::vector<IContentData*> contentDatas;

private:
    std::string id_;
    std::string category_;
    engine::AssetReferenceSprite thumbnail_;
    engine::AssetReferenceSprite thumbnailSelected_;
    std::vector<engine::AssetReference> assets_;
};

}  // namespace QXV::Data
