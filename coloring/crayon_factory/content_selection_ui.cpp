/*
 * Builds a row of collection tiles and fills an area with the items of the chosen collection.
 * Setup places the tiles and opens a first collection; ShowCollection, also run by a tap on a
 * tile, starts the FillContent routine and records the choice in the shared ContentContext.
 * FillContent clears the area and adds item tiles over several frames, with loadingContent
 * blocking another choice meanwhile. A tap on an item tile ends in OnSelectedContent, which calls
 * the action given to Setup if nothing has to be downloaded.
 */
#include "coloring/crayon_factory/content_selection_ui.h"

#include "coloring/stores/content_context.h"
#include "coloring/stores/content_data.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"

namespace QXV::UI::Data {

using Core::Util::GDebug::GDebug;
using QXV::Context::ContentContext;
using QXV::Data::IContentData;

void ContentSelectionUI::OnDisable() {
    // A fill stopped with the screen must not keep blocking collection taps once it is back.
    loadingContent = 0;
}

void ContentSelectionUI::OnDestroy() {
    // The context holds a plain pointer, and the combined collection dies with this screen, so the
    // pointer must not stay behind. Another active collection is not owned here and is left in
    // place.
    if (combinedCollections && ContentContext::ActiveCollection() == combinedCollections.get())
        ContentContext::SetActiveContextCollection(nullptr);
}

// `index` is both the tile's own index and its slot in collectionItems, so that list must have its
// size before this is called. Without a template the slot stays null, which ShowCollection skips.
ContentItemView* ContentSelectionUI::PlaceCollectionTile(IContentData* collection, int index) {
    if (!collectionItemViewTemplate) return nullptr;
    auto* tile = engine::Instantiate(collectionItemViewTemplate.get(),
                                     collectionsArea ? collectionsArea.get() : transform());
    engine::Ref<ContentSelectionUI> self(this);
    tile->Setup(
        collection,
        [self](IContentData* chosen, ContentItemView* view) {
            if (self) self->ShowCollection(chosen, view);
        },
        index);
    collectionItems[static_cast<std::size_t>(index)] = tile;
    // Comes after the base Setup has stored the collection, because entering Available writes the
    // collection's id into the text.
    tile->SetState(ContentItemView::ContentState::Available);
    return tile;
}

void ContentSelectionUI::Setup(std::vector<IContentData*> collections,
                               std::function<void(IContentData*)> action) {
    selectContentAction = std::move(action);
    // Slot 0 is for the combined collection and collections[i] goes to slot i + 1: 3 collections
    // give 4 slots, with the last collection in slot 3.
    collectionItems.assign(collections.size() + 1, nullptr);
    combinedCollections = std::make_unique<QXV::Data::CombinedContentData>(
        CombinedCollectionsId, CombinedCollectionsId, combinedCollectionsThumbnail,
        combinedCollectionsThumbnailSelected, collections);
    PlaceCollectionTile(combinedCollections.get(), 0);
    for (std::size_t i = 0; i < collections.size(); ++i)
        PlaceCollectionTile(collections[i], static_cast<int>(i) + 1);
    if (collections.empty()) return;

    // Reopens the collection used before. The match is by substring and the first hit wins, so an
    // active context "farm" would pick an id like "farm_2". An empty context is ruled out because
    // it would be found in every id. The combined collection is not among those searched.
    if (const auto& active = ContentContext::ActiveContext(); active && !active->empty()) {
        for (std::size_t i = 0; i < collections.size(); ++i) {
            if (collections[i] && collections[i]->ID().find(*active) != std::string::npos) {
                ShowCollection(collections[i], collectionItems[i + 1].get());
                return;
            }
        }
    }
    ShowCollection(collections[0], collectionItems[1].get());
}

void ContentSelectionUI::ShowCollection(IContentData* collection, ContentItemView* view) {
    // A choice made during a fill is dropped, not queued, so the selection marks and the context
    // stay with the collection being filled.
    if (loadingContent > 0 || !collection) return;
    StartCoroutine(FillContent(collection));
    for (const auto& tile : collectionItems)
        if (tile) tile->OnSelected(false);
    if (view) view->OnSelected(true);
    // The id is what a later Setup looks for when it reopens a collection.
    ContentContext::SetActiveContext(collection->ID());
    ContentContext::SetActiveContextCollection(collection);
}

engine::Routine ContentSelectionUI::FillContent(IContentData* collection) {
    ++loadingContent;
    engine::Transform* area = contentArea ? contentArea.get() : transform();
    // Every child goes, so the area must hold nothing but item tiles. Counting down keeps the
    // remaining indices valid: 3 children are visited as 2, 1, 0, and an empty area skips the
    // loop.
    for (std::size_t i = area->childCount(); i-- > 0;)
        engine::Object::Destroy(area->GetChild(i)->sceneObject());
    // The frame between destroying and unloading lets the old tiles go first, so that pictures
    // used by them alone can count as unused.
    co_await engine::NextFrame{};
    engine::Resources::UnloadUnusedAssetsAsync();
    co_await engine::NextFrame{};

    engine::Ref<ContentSelectionUI> self(this);
    auto select = [self](IContentData* item, ContentItemView* view) {
        if (self) self->OnSelectedContent(item, view);
    };
    // This reference is used across many frames, so the collection and its list must stay in place
    // until the fill ends.
    std::vector<engine::AssetReference>& assets = collection->Assets();
    for (std::size_t i = 0; i < assets.size(); ++i) {
        if (contentItemViewTemplate) {
            engine::Ref<ContentItemView> tile =
                engine::Instantiate(contentItemViewTemplate.get(), area);
            int index = static_cast<int>(i);
            // An asset in memory that is not ContentData also gives null here and takes the
            // loading branch.
            if (auto* loaded = dynamic_cast<QXV::Data::ContentData*>(assets[i].Asset())) {
                tile->Setup(loaded, select, index);
            } else {
                std::string key = assets[i].RuntimeKey();
                // The fill does not wait for this load. Tile and index are captured together, so
                // tiles keep the order of the assets even when the loads finish in another order.
                assets[i].LoadAssetAsync<QXV::Data::ContentData>().AddCompleted(
                    [tile, select, index,
                     key](engine::AsyncOperationHandle<QXV::Data::ContentData> load) {
                        if (!tile) return;
                        if (auto* item = load.Result())
                            tile->Setup(item, select, index);
                        else
                            GDebug::LogWarning("ContentSelectionUI: '" + key +
                                               "' is no content data; its tile stays empty");
                    });
            }
        }
        // One asset per frame spreads the cost of creating tiles; 20 assets take 22 frame waits,
        // counting the two above.
        co_await engine::NextFrame{};
    }
    // Reached when the last tile is placed, though some items may still be loading; from here
    // another collection can be chosen.
    --loadingContent;
}

void ContentSelectionUI::OnSelectedContent(IContentData* item, ContentItemView* view) {
    if (!item || !view) return;
    GDebug::LogInfo("OnSelectedContent:" + item->ID());
    // Recorded before the size is known, so the active index changes even when the action does not
    // run.
    ContentContext::SetActiveIndex(view->Index());
    engine::Ref<ContentSelectionUI> self(this);
    engine::Ref<ContentItemView> tile(view);
    // The answer comes later, so screen and tile are held by references that can be tested, while
    // `item` is a plain pointer and must still exist then.
    engine::Addressables::GetDownloadSizeAsync(item->Assets())
        .AddCompleted([self, tile, item](engine::DownloadSizeHandle size) {
            long long bytes = size.Result();
            engine::Addressables::Release(size);
            if (bytes != 0) {
                if (tile) tile->SetState(ContentItemView::ContentState::Downloading);
            } else if (self && self->selectContentAction) {
                self->selectContentAction(item);
            }
        });
}

}  // namespace QXV::UI::Data

ENGINE_REGISTER(QXV::UI::Data::ContentSelectionUI, engine::GameBehaviour,
                "QXV.UI.Data.ContentSelectionUI",
                t.Field("collectionsArea", &QXV::UI::Data::ContentSelectionUI::collectionsArea);
                t.Field("contentArea", &QXV::UI::Data::ContentSelectionUI::contentArea);
                t.Field("collectionItemViewTemplate",
                        &QXV::UI::Data::ContentSelectionUI::collectionItemViewTemplate);
                t.Field("contentItemViewTemplate",
                        &QXV::UI::Data::ContentSelectionUI::contentItemViewTemplate);
                t.Field("combinedCollectionsThumbnail",
                        &QXV::UI::Data::ContentSelectionUI::combinedCollectionsThumbnail);
                t.Field("combinedCollectionsThumbnailSelected",
                        &QXV::UI::Data::ContentSelectionUI::combinedCollectionsThumbnailSelected))
