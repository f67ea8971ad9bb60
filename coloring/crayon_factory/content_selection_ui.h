#pragma once
// A content-selection screen: a row of collection tiles (the first joins all collections) and a
// grid of the items of the collection shown. Choosing a collection fills the grid, one tile a
// frame; collection taps are ignored while a fill runs. Choosing an item checks that its assets
// are on the device and then hands it to the selection callback; an item still to download turns
// its tile to Downloading. The chosen collection and item index go into ContentContext, so the
// next screen that opens this grid shows the same collection.
//
// The collections must outlive the screen; the tile templates' views may be ContentItemView or a
// kind of it.
#include <functional>
#include <memory>
#include <vector>

#include "coloring/crayon_factory/content_item_view.h"
#include "coloring/stores/combined_content_data.h"
#include "engine/addressables/addressables.h"
#include "engine/ui/rect_transform.h"

namespace QXV::UI::Data {

class ContentSelectionUI : public engine::GameBehaviour {
    ENGINE_OBJECT(ContentSelectionUI, engine::GameBehaviour)
public:
    static constexpr const char* CombinedCollectionsId = "all_collections";

    void OnDisable() override;
    // The joined collection goes with the screen: the context no longer names it as active.
    void OnDestroy() override;

    // Places the joined tile and one tile per collection, then shows the collection whose id
    // contains the active context, else the first collection. Without collections it places the
    // joined tile only.
    void Setup(std::vector<QXV::Data::IContentData*> collections,
               std::function<void(QXV::Data::IContentData*)> selectContentAction);
    // The collection tiles' button callback.
    void ShowCollection(QXV::Data::IContentData* collection, ContentItemView* view);
    // The item tiles' button callback.
    void OnSelectedContent(QXV::Data::IContentData* item, ContentItemView* view);

    // The joined tile first.
    const std::vector<engine::Ref<ContentItemView>>& CollectionItems() const {
        return collectionItems;
    }
    QXV::Data::CombinedContentData* CombinedCollections() const {
        return combinedCollections.get();
    }
    bool IsLoadingContent() const { return loadingContent > 0; }

    engine::Ref<engine::RectTransform> collectionsArea;
    engine::Ref<engine::RectTransform> contentArea;
    engine::Ref<ContentItemView> collectionItemViewTemplate;
    engine::Ref<ContentItemView> contentItemViewTemplate;
    engine::AssetReferenceSprite combinedCollectionsThumbnail;
    engine::AssetReferenceSprite combinedCollectionsThumbnailSelected;

private:
    engine::Routine FillContent(QXV::Data::IContentData* collection);
    ContentItemView* PlaceCollectionTile(QXV::Data::IContentData* collection, int index);

    std::function<void(QXV::Data::IContentData*)> selectContentAction;
    std::vector<engine::Ref<ContentItemView>> collectionItems;
    std::unique_ptr<QXV::Data::CombinedContentData> combinedCollections;
    int loadingContent = 0;
};

}  // namespace QXV::UI::Data
