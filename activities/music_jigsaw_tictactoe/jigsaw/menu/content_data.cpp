/*
 * Gives the puzzle catalogue its text form, its loading call and its field registrations. A
 * collection and a puzzle share the IContentData interface but are registered as separate types
 * with separate field names, while JigsawCollections holds the ordered list of collections.
 * Puzzles are reached through asset references, so they have to be loaded before they can be used.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/content_data.h"

#include <fmt/format.h>

#include "core/extensions/addressable_utility.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Jigsaw {

// The number counts references, loaded or not: id "cat", asset name "Cat01" and three references
// give "Content data id: cat, and asset name: Cat01, has 3 assets".
std::string ContentData::ToString() const {
    return fmt::format("Content data id: {0}, and asset name: {1}, has {2} assets", id, name(),
                       assets.size());
}

void ContentData::GetAvailableAssets(std::function<void(std::vector<ContentData*>)> completed,
                                     std::function<void()> failed) {
    // Both callbacks are moved into the loader, so they are empty here afterwards.
    AddressableUtility::LoadAssets<ContentData>(assets, std::move(completed), std::move(failed));
}

// The quoted names are the field keys and need not match the members. They also differ between
// types: "id" here is "ID" for a collection, so a key can't be copied from one registration to the
// other.
ENGINE_REGISTER(ContentData, engine::ConfigAsset, "Tamblin.Activities.Jigsaw.ContentData",
                t.Field("id", &ContentData::id);
                t.Field("category", &ContentData::category);
                t.Field("height", &ContentData::height);
                t.Field("newContent", &ContentData::newContent);
                t.Field("thumbnail", &ContentData::thumbnail);
                t.Field("puzzleImage", &ContentData::puzzleImage);
                t.Field("assets", &ContentData::assets);
                t.Field("temporaryIndex", &ContentData::temporaryIndex))

ENGINE_REGISTER(JigsawCollectionContentData, engine::ConfigAsset,
                "Tamblin.Activities.Jigsaw.JigsawCollectionContentData",
                t.Field("ID", &JigsawCollectionContentData::id);
                t.Field("Category", &JigsawCollectionContentData::category);
                t.Field("Thumbnail", &JigsawCollectionContentData::thumbnail);
                t.Field("PuzzleImage", &JigsawCollectionContentData::puzzleImage);
                t.Field("Assets", &JigsawCollectionContentData::assets);
                t.Field("newContent", &JigsawCollectionContentData::newContent))

ENGINE_REGISTER(JigsawCollections, engine::ConfigAsset,
                "Tamblin.Activities.Jigsaw.JigsawCollections",
                t.Field("Collection", &JigsawCollections::Collection))

}  // namespace Tamblin::Activities::Jigsaw
