/*
 * Describes a catalogue item, loads its assets as a batch, lists a collection through the
 * IContentData interface, and registers the fields of both asset types by name. The loading
 * callbacks are moved on to the loader, and nothing about the load is kept in the item here.
 */
#include "coloring/stores/content_data.h"

#include <fmt/format.h>

#include "core/extensions/addressable_utility.h"
#include "engine/content/field_codec.h"

namespace QXV::Data {

std::string ContentData::ToString() const {
    return fmt::format("Content data id: {0}, and asset name: {1}, has {2} assets", id, name(),
                       assets.size());
}

void ContentData::GetAvailableAssets(std::function<void(std::vector<ContentData*>)> completed,
                                     std::function<void()> failed) {
    AddressableUtility::LoadAssets<ContentData>(assets, std::move(completed), std::move(failed));
}

std::vector<IContentData*> ContentDataCollection::Collection() const {
    std::vector<IContentData*> out;
    // Skipping the items that are gone shifts positions: the slots A, gone, B give A, B, so B
    // moves from 2 to 1. An index into the result is therefore not always an index into
    // `collection`.
    for (const auto& item : collection)
        if (item) out.push_back(item.get());
    return out;
}

// Each text is paired with its member by hand, so a field added to the class is registered only
// once it has an entry here.
ENGINE_REGISTER(ContentData, engine::ConfigAsset, "QXV.Data.ContentData",
                t.Field("id", &ContentData::id);
                t.Field("category", &ContentData::category);
                t.Field("height", &ContentData::height); t.Field("newPage", &ContentData::newPage);
                t.Field("thumbnail", &ContentData::thumbnail);
                t.Field("thumbnailSelected", &ContentData::thumbnailSelected);
                t.Field("ChallengeCategoryIcon", &ContentData::ChallengeCategoryIcon);
                t.Field("assets", &ContentData::assets);
                t.Field("challengeData", &ContentData::challengeData);
                t.Field("interactiveStickerData", &ContentData::interactiveStickerData);
                t.Field("temporaryIndex", &ContentData::temporaryIndex))

ENGINE_REGISTER(ContentDataCollection, engine::ConfigAsset, "QXV.Data.ContentDataCollection",
                t.Field("collection", &ContentDataCollection::collection))

}  // namespace QXV::Data
