/*
 * Joins several content items into one by copying their asset lists, in item order, when it is
 * built: lists of two and three give five.
 */
#include "coloring/stores/combined_content_data.h"

namespace QXV::Data {

CombinedContentData::CombinedContentData(std::string id, std::string category,
                                         engine::AssetReferenceSprite thumbnail,
                                         engine::AssetReferenceSprite thumbnailSelected,
                                         std::vector<IContentData*> contentDatas)
    : contentDatas(std::move(contentDatas)),
      id_(std::move(id)),
      category_(std::move(category)),
      thumbnail_(std::move(thumbnail)),
      thumbnailSelected_(std::move(thumbnailSelected)) {
    // The member is meant here, as the parameter of the same name has been moved from. Null items
    // add no assets but stay in contentDatas.
    for (IContentData* item : this->contentDatas)
        if (item) assets_.insert(assets_.end(), item->Assets().begin(), item->Assets().end());
}

}  // namespace QXV::Data
