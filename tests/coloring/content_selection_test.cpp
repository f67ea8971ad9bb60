// Content tiles and the content-selection screen: the feedback of each state, the download-size
// check, the progress bar, the collection row with its joined tile, preselection from the
// context, grid fills that ignore taps, the hand-over of a chosen item and the colouring tile's
// look and thumbnail.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "coloring/crayon_factory/coloring_content_item_view.h"
#include "coloring/crayon_factory/coloring_content_selection_ui.h"
#include "coloring/stores/content_context.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "core/services/service_container.h"
#include "core/util/enum_name.h"
#include "engine/app/application.h"
#include "engine/content/config_asset.h"
#include "engine/image/image_conversion.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace QXV::UI::Data;
using QXV::Context::ContentContext;
using QXV::Data::ContentData;
using QXV::Data::IContentData;
using State = ContentItemView::ContentState;
namespace Stores = Tamblin::Activities::VorboCrayonFactory::Data;

namespace {

// Every test mounts the same fixture content and gets an empty cache folder. The helpers build
// tiles and screens by hand, with the fields wired in code, and the tests then call SetState,
// Setup or ShowCollection directly. Size checks, item loads and grid fills answer on a later
// frame, so a test moves time itself with Frames or RunUntil; whatever it reads before that call
// is the state right after the call under test.
class ContentSelectionTest : public testkit::WorldTest {
protected:
    std::filesystem::path cache;

    void SetUp() override {
        MountContent("tests/coloring/fixtures/content_selection");
        // The folder is removed before use as well as in TearDown, because a run that was broken
        // off never reaches TearDown and would leave its files behind.
        cache = testkit::TestTempPath("content_cache_");
        std::filesystem::remove_all(cache);
        engine::Application::SetTemporaryCachePath(cache.string());
    }
    void TearDown() override { std::filesystem::remove_all(cache); }

    static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        auto* child = engine::SceneObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    // A tile with every feedback object.
    ContentItemView* FullTile() {
        // The button stays unset here; a test that taps a tile adds one itself.
        auto* tile = Spawn<ContentItemView>("Tile");
        auto* object = tile->sceneObject();
        tile->requiresDownloadFeedback = Child(object, "RequiresDownload");
        tile->itemAvailableFeedback = Child(object, "Available");
        tile->selectedFeedback = Child(object, "Selected");
        tile->loadingFeedback = Child(object, "Loading");
        tile->downloadProgress = Child(object, "Progress")->AddComponent<engine::Slider>();
        tile->text = Child(object, "Label")->AddComponent<engine::Text>();
        return tile;
    }
    // Each address becomes one asset reference, in the order given and with duplicates kept. With
    // an empty list the item has an id and no assets, which is enough for tests that set the
    // tile's state by hand.
    static ContentData* Collection(const std::string& id, std::vector<std::string> addresses) {
        auto* c = engine::ConfigAsset::CreateInstance<ContentData>();
        c->id = id;
        for (auto& a : addresses) c->assets.emplace_back(a);
        return c;
    }
    ContentSelectionUI* Screen() {
        auto* screen = Spawn<ContentSelectionUI>("Screen");
        screen->collectionsArea =
            Child(screen->sceneObject(), "Collections")->AddComponent<engine::RectTransform>();
        screen->contentArea =
            Child(screen->sceneObject(), "Content")->AddComponent<engine::RectTransform>();
        // The template stands outside both areas, so GridTiles never counts it. One view serves as
        // the template for the collection row and for the grid.
        auto* tileTemplate = engine::SceneObject::Create("TileTemplate");
        auto* view = tileTemplate->AddComponent<ContentItemView>();
        screen->collectionItemViewTemplate = view;
        screen->contentItemViewTemplate = view;
        return screen;
    }
    // Reads the area's children as they are now. Tiles destroyed in the current frame are still
    // among them, so let a frame pass after a refill, and call this again instead of keeping the
    // old pointers.
    std::vector<ContentItemView*> GridTiles(ContentSelectionUI* screen) {
        std::vector<ContentItemView*> tiles;
        auto* area = screen->contentArea.get();
        for (std::size_t i = 0; i < area->childCount(); ++i)
            tiles.push_back(area->GetChild(i)->sceneObject()->GetComponent<ContentItemView>());
        return tiles;
    }
};

// A picture store whose newest picture of every page is the one file given.
class OnePictureGallery : public Stores::IColoringGallery {
public:
    // The path is taken as it is, without a look at the disk. That lets a test hand out a picture
    // whose file does not exist.
    explicit OnePictureGallery(std::string path) : path_(std::move(path)) {}
    Stores::SingleValueEnumerator<bool> Save(const Stores::GallerySaveRequest&) override {
        return Stores::SingleValueEnumerator<bool>(false);
    }
    Stores::SingleValueEnumerator<std::vector<Stores::GalleryItem>> Get(int) override {
        return Stores::SingleValueEnumerator<std::vector<Stores::GalleryItem>>({});
    }
    // The ids asked for are echoed back, and the same address fills all three picture fields, so
    // the tile gets the same file whichever of them it reads.
    Stores::SingleValueEnumerator<Stores::GalleryItem> Latest(const std::string& id,
                                                              const std::string& c) override {
        // An empty path plays the page that was never saved: the answer is an item with nothing
        // filled in.
        if (path_.empty()) return Stores::SingleValueEnumerator<Stores::GalleryItem>({});
        std::string uri = Stores::GalleryItem::UriOf(path_);
        return Stores::SingleValueEnumerator<Stores::GalleryItem>({id, c, uri, uri, uri});
    }

private:
    std::string path_;
};

}  // namespace

// The states are set by hand and no frame passes, so the size check that Setup starts cannot slip
// a state of its own in between. The list of raised states must therefore be exactly the four from
// the table.
TEST_F(ContentSelectionTest, EachStateShowsItsFeedback) {
    ContentItemView* tile = FullTile();
    auto* item = Collection("cat_page", {});
    tile->Setup(item, nullptr, 2);
    std::vector<State> raised;
    // Added after Setup, so a state raised during Setup itself would not be in the list.
    tile->StateChanged.Add([&](State s) { raised.push_back(s); });
    struct Case {
        State state;
        bool toDownload, available, loading, progress;
    };
    // Downloading is the one state with two of the four marks on: the download mark stays and the
    // progress bar joins it. Each other state shows a single mark, so every row also checks that
    // the marks of the row before went off.
    for (Case c : {Case{State::RequiresDownload, true, false, false, false},
                   Case{State::Downloading, true, false, false, true},
                   Case{State::Loading, false, false, true, false},
                   Case{State::Available, false, true, false, false}}) {
        SCOPED_TRACE(Quillmoth::Core::EnumName(c.state));
        tile->SetState(c.state);
        EXPECT_EQ(tile->requiresDownloadFeedback->activeSelf(), c.toDownload);
        EXPECT_EQ(tile->itemAvailableFeedback->activeSelf(), c.available);
        EXPECT_EQ(tile->loadingFeedback->activeSelf(), c.loading);
        // The field holds the slider component, so the check goes through the object that carries
        // it.
        EXPECT_EQ(tile->downloadProgress->sceneObject()->activeSelf(), c.progress);
        EXPECT_TRUE(log.Has(engine::LogType::Log, Quillmoth::Core::EnumName(c.state)));
    }
    EXPECT_EQ(tile->text->text(), "cat_page");
    EXPECT_EQ(tile->Index(), 2);
    EXPECT_THAT(raised, ::testing::ElementsAre(State::RequiresDownload, State::Downloading,
                                               State::Loading, State::Available));

    // A bare tile only logs and raises.
    auto* bare = Spawn<ContentItemView>("Bare");
    // A tile that was never set up already counts as loading. All its feedback fields are empty
    // here, so SetState has to cope with each of them missing.
    EXPECT_EQ(bare->State(), State::Loading);
    bool seen = false;
    bare->StateChanged.Add([&](State) { seen = true; });
    bare->SetState(State::Available);
    EXPECT_TRUE(seen);
}

TEST_F(ContentSelectionTest, SetupChecksTheDownloadSizeOnALaterFrame) {
    ContentItemView* local = FullTile();
    ContentItemView* remote = FullTile();
    // The button is in place before Setup receives the tap callback, and the click at the end has
    // to reach that callback.
    local->button = local->sceneObject()->AddComponent<engine::Button>();
    auto* cat = Collection("cat", {"Items/Cat"});
    // Items/Cat is on the device, as the first tile shows, so the second asset alone decides here:
    // one asset still to be fetched makes the whole item require a download.
    auto* rocket = Collection("rocket", {"Items/Cat", "Items/RocketArt"});
    std::vector<std::pair<IContentData*, ContentItemView*>> clicks;
    local->Setup(
        cat,
        [&](IContentData* i, ContentItemView* v) {
            clicks.push_back({i, v});
        },
        0);
    // No callback and no button: this tile is only here for its size check.
    remote->Setup(rocket, nullptr, 1);
    // Read before any frame has passed, so the tile must not know its answer yet.
    EXPECT_EQ(local->State(), State::Loading);
    Frames(2);
    EXPECT_EQ(local->State(), State::Available);
    EXPECT_EQ(remote->State(), State::RequiresDownload);
    EXPECT_TRUE(log.Has("ContentItemView::Setup - Content cat is available. Setting to available"));
    EXPECT_TRUE(
        log.Has("ContentItemView::Setup - Content rocket is not downloaded. Setting to "
                "download required"));
    local->button->onClick().Invoke();
    // Exactly one entry: a callback tied to the button twice would give two. The pair must hold
    // the very item and tile that were set up, not copies.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, cat);
    EXPECT_EQ(clicks[0].second, local);
}

TEST_F(ContentSelectionTest, TheProgressBarFollowsADownloadToAvailable) {
    ContentItemView* tile = FullTile();
    tile->Setup(Collection("rocket", {}), nullptr, 0);
    tile->SetState(State::Downloading);
    // The test starts the download and keeps the handle; the tile only follows it. The handle is
    // released further down, once the tile has reached its final state.
    auto download = engine::Addressables::DownloadDependenciesAsync("rockets");
    tile->ShowTaskProgress(download);
    EXPECT_TRUE(tile->downloadProgress->sceneObject()->activeSelf());
    EXPECT_TRUE(RunUntil([&] { return tile->State() == State::Available; }, 2.0));
    // The tile's state alone would not prove much. A tile that turned available before the
    // download had ended would fail here.
    EXPECT_TRUE(download.IsDone());
    engine::Addressables::Release(download);

    tile->ClearStateComponents();
    // Destroyed objects go at the end of the frame, so the fields are read one frame later.
    Frames(1);
    EXPECT_FALSE(tile->downloadProgress);
    EXPECT_FALSE(tile->requiresDownloadFeedback);
}

// The row has one tile more than there are collections, with the joined one in front. Without a
// context the grid opens on the first real collection, not on the joined one. With the context
// "pages" it opens on coloring_pages_2: the context need only be part of the id, and of the two
// ids that contain it the earlier one wins.
TEST_F(ContentSelectionTest, CollectionsGetAJoinedTileAndTheGridShowsTheFirstOrTheActiveOne) {
    std::vector<IContentData*> collections = {
        Collection("animals_1", {"Items/Cat"}), Collection("coloring_pages_2", {"Items/Dog"}),
        Collection("coloring_pages_3", {"Items/Cat", "Items/Dog"})};
    for (bool withContext : {false, true}) {
        SCOPED_TRACE(withContext);
        // The context is static and outlives a screen, so each pass sets it, also to none, instead
        // of relying on what ran before.
        ContentContext::SetActiveContext(withContext ? std::optional<std::string>("pages")
                                                     : std::nullopt);
        ContentSelectionUI* screen = Screen();
        screen->Setup(collections, nullptr);
        const auto& tiles = screen->CollectionItems();
        ASSERT_EQ(tiles.size(), 4u);
        EXPECT_EQ(tiles[0]->GetContentDataId(), "all_collections");
        // The joined collection adds up the assets of all three, 1 + 1 + 2 = 4. Cat and Dog each
        // occur twice and are not merged.
        EXPECT_EQ(screen->CombinedCollections()->Assets().size(), 4u);
        EXPECT_EQ(tiles[1]->GetContentDataId(), "animals_1");
        // No frame has passed since Setup, so collection tiles are available at once and do not
        // wait for a size check as content tiles do.
        for (const auto& tile : tiles) EXPECT_EQ(tile->State(), State::Available);
        IContentData* shown = collections[withContext ? 1 : 0];
        EXPECT_EQ(ContentContext::ActiveCollection(), shown);
        // The loose context "pages" has been replaced by the full id of the collection that was
        // found.
        EXPECT_EQ(ContentContext::ActiveContext(), shown->ID());
        EXPECT_TRUE(RunUntil([&] { return !screen->IsLoadingContent(); }, 2.0));
        std::vector<ContentItemView*> grid = GridTiles(screen);
        // Both expected collections hold a single asset. Had the last one been picked, there would
        // be two tiles.
        ASSERT_EQ(grid.size(), 1u);
        Frames(2);  // the item loads
        EXPECT_EQ(grid[0]->GetContentDataId(), withContext ? "dog" : "cat");
        // The screen goes before the next pass builds its own.
        engine::Object::Destroy(screen->sceneObject());
        Frames(1);
    }
}

TEST_F(ContentSelectionTest, ACollectionTapWhileTheGridFillsIsIgnored) {
    std::vector<IContentData*> collections = {Collection("one", {"Items/Cat", "Items/Dog"}),
                                              Collection("two", {"Items/Dog"})};
    ContentSelectionUI* screen = Screen();
    screen->Setup(collections, nullptr);
    // Tile 0 is the joined collection and tile 1 is "one", so "two" sits at index 2.
    ContentItemView* second = screen->CollectionItems()[2].get();
    // Setup has already begun to fill the grid with "one" and no frame has passed, so this call
    // arrives in the middle of the fill and must change neither the context nor the grid.
    screen->ShowCollection(collections[1], second);
    EXPECT_EQ(ContentContext::ActiveContext(), "one");
    EXPECT_TRUE(RunUntil([&] { return !screen->IsLoadingContent(); }, 2.0));
    EXPECT_EQ(GridTiles(screen).size(), 2u);

    screen->ShowCollection(collections[1], second);
    // The same call is accepted now that the grid is full, and the context changes at once, before
    // the new tiles are in.
    EXPECT_EQ(ContentContext::ActiveContext(), "two");
    EXPECT_TRUE(RunUntil([&] { return !screen->IsLoadingContent(); }, 2.0));
    Frames(1);  // the old tiles are gone at the end of the frame that destroyed them
    EXPECT_EQ(GridTiles(screen).size(), 1u);

    // The joined collection belongs to the screen: once the screen is gone the context does not
    // hand it out.
    screen->ShowCollection(screen->CombinedCollections(), screen->CollectionItems()[0].get());
    EXPECT_EQ(ContentContext::ActiveCollection(), screen->CombinedCollections());
    engine::Object::Destroy(screen->sceneObject());
    Frames(1);
    EXPECT_EQ(ContentContext::ActiveCollection(), nullptr);
    // The name stays although the collection is gone. A reader of the context can thus meet an id
    // without a collection and has to handle the null.
    EXPECT_EQ(ContentContext::ActiveContext(), "all_collections");
}

// A choice sets the index at once, but the item is handed over only after its size check. An item
// still to be downloaded starts its download instead and does not reach the callback.
TEST_F(ContentSelectionTest, AChosenItemGoesOnOnlyWhenItsAssetsAreOnTheDevice) {
    std::vector<IContentData*> chosen;
    ContentSelectionUI* screen = Screen();
    screen->Setup({Collection("mixed", {"Items/Cat", "Items/Rocket"})},
                  [&](IContentData* item) { chosen.push_back(item); });
    ASSERT_TRUE(RunUntil([&] { return !screen->IsLoadingContent(); }, 2.0));
    // The tiles exist before their items are loaded; the ids below can be read only after these
    // frames.
    Frames(2);
    std::vector<ContentItemView*> grid = GridTiles(screen);
    ASSERT_EQ(grid.size(), 2u);
    ASSERT_EQ(grid[1]->GetContentDataId(), "rocket");

    screen->OnSelectedContent(grid[1]->ContentData(), grid[1]);
    EXPECT_EQ(ContentContext::Index(), 1);
    EXPECT_TRUE(log.Has("OnSelectedContent:rocket"));
    Frames(2);
    // The choice itself started the download. The callback stays silent, and the child can pick
    // something else meanwhile.
    EXPECT_EQ(grid[1]->State(), State::Downloading);
    EXPECT_TRUE(chosen.empty());

    screen->OnSelectedContent(grid[0]->ContentData(), grid[0]);
    EXPECT_EQ(ContentContext::Index(), 0);
    EXPECT_TRUE(chosen.empty());  // the size answer comes on a later frame
    Frames(2);
    // Only the cat arrives. The rocket chosen earlier must not come through along with it.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->ID(), "cat");
}

TEST_F(ContentSelectionTest, TheColouringTileLooksHandPlaced) {
    auto* tile = Spawn<ColoringContentItemView>("Paper");
    tile->frameRect = Child(tile->sceneObject(), "Frame")->AddComponent<engine::RectTransform>();
    auto* shadow = Child(tile->sceneObject(), "Shadow");
    // The shadow and the tapes start switched off, so the checks below show that MakeOrganic turns
    // them on.
    shadow->SetActive(false);
    tile->shadowImage = shadow->AddComponent<engine::Image>();
    for (int i = 0; i < 2; ++i) {
        auto* tape = Child(tile->sceneObject(), "Tape");
        tape->SetActive(false);
        tile->tapeImages.push_back(tape->AddComponent<engine::Image>());
    }
    tile->tapeColors = {engine::Color::red(), engine::Color::green(), engine::Color::blue()};
    // One tile serves all five seeds. A tilt or an offset that added up from call to call, instead
    // of being set anew, could leave its range here.
    for (int seed = 1; seed <= 5; ++seed) {
        engine::Random::InitState(seed);
        tile->MakeOrganic();
        float tilt = tile->transform()->eulerAngles().z;
        // Angles are read from 0 to 360, so a small tilt the other way looks large: -1 comes back
        // as 359, and 359 - 360 gives -1 again.
        if (tilt > 180) tilt -= 360;
        // The small margin allows for float rounding on the way through the rotation.
        EXPECT_LE(std::abs(tilt), 1.3f + 1e-4f);
        float y = tile->frameRect->anchoredPosition().y;
        EXPECT_GE(y, -15.0f);
        EXPECT_LE(y, 0.0f);
        EXPECT_TRUE(shadow->activeSelf());
        engine::Color tape = tile->tapeImages[0]->color();
        // The colour is drawn once per tile, not once per strip.
        EXPECT_EQ(tile->tapeImages[1]->color(), tape);
        EXPECT_THAT(tile->tapeColors, ::testing::Contains(tape));
        EXPECT_TRUE(tile->tapeImages[1]->sceneObject()->activeSelf());
    }
}

TEST_F(ContentSelectionTest, TheThumbnailIsTheNewestPictureElseThePagesOwn) {
    std::filesystem::path dir = testkit::TestTempPath("thumbnail_");
    std::filesystem::create_directories(dir);
    // The saved picture is 8 wide and the page's own thumbnail 2 wide, so the width alone tells
    // which of them the tile shows.
    engine::Texture2D picture(8, 4);
    auto bytes = engine::ImageConversion::EncodeToJPG(picture, 90);
    std::string file = (dir / "saved.jpg").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it. Binary mode keeps the JPG bytes from being changed as line ends.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    auto* page = engine::ConfigAsset::CreateInstance<ColoringPages::ColoringPageData>();
    page->id = "page";
    // The page is marked as new, so the label depends only on whether a saved picture was found.
    page->newPage = true;
    page->thumbnail = engine::AssetReferenceSprite("Items/Thumbnail");
    struct Case {
        std::string saved;  // the newest picture's file, none when empty
        bool fromFile;
    };
    // In the second case the store does name a picture, but its file is missing. The tile has to
    // fall back to the page's own thumbnail just as it does when nothing was saved.
    for (Case c :
         {Case{file, true}, Case{(dir / "missing.jpg").string(), false}, Case{"", false}}) {
        SCOPED_TRACE(c.saved);
        using Quillmoth::Core::ServiceContainer;
        // The store must be registered before LoadThumbnail runs. It is removed at the end of each
        // pass, so the next case puts in its own.
        ServiceContainer::AddService<Stores::IColoringGallery>(
            std::make_shared<OnePictureGallery>(c.saved));
        auto* tile = Spawn<ColoringContentItemView>("Paper");
        tile->thumbnail = Child(tile->sceneObject(), "Picture")->AddComponent<engine::Image>();
        tile->loadingFeedback = Child(tile->sceneObject(), "Loading");
        tile->newLabel = Child(tile->sceneObject(), "New");
        tile->newLabel->SetActive(false);
        // Switches the loading mark on, so that finding it off later shows that LoadThumbnail
        // cleared it.
        tile->SetState(State::Loading);
        tile->StartCoroutine(tile->LoadThumbnail(page));
        EXPECT_TRUE(RunUntil([&] { return tile->thumbnail->sprite() != nullptr; }, 1.0));
        engine::Sprite* sprite = tile->thumbnail->sprite();
        // Stops the test here if the wait ran out, since the lines below follow the pointer.
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(tile->loadingFeedback->activeSelf());
        if (c.fromFile) {
            EXPECT_EQ(sprite->texture()->width(), 8);
            EXPECT_EQ(sprite->pivot(), engine::Vector2(0, 0));
            EXPECT_FALSE(tile->newLabel->activeSelf());
        } else {
            EXPECT_EQ(sprite->texture()->width(), 2);  // the page's own thumbnail
            EXPECT_TRUE(tile->newLabel->activeSelf());
        }
        ServiceContainer::RemoveService<Stores::IColoringGallery>();
    }
    std::filesystem::remove_all(dir);
}

TEST_F(ContentSelectionTest, TheColouringScreenStartsTheDeskMusicAndShowsItsContent) {
    auto* content = engine::ConfigAsset::CreateInstance<QXV::Data::ContentDataCollection>();
    content->collection = {Collection("pages", {"Items/Cat"})};
    auto* object = engine::SceneObject::Create("Desk");
    // The object stays inactive until its fields are set, because the screen reads them when it
    // wakes. Nothing calls Setup here; the screen has to do that by itself.
    object->SetActive(false);
    auto* screen = object->AddComponent<QXV::UI::Videos::ColoringContentSelectionUI>();
    screen->content = content;
    screen->contentArea = Child(object, "Content")->AddComponent<engine::RectTransform>();
    object->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Matches("playDeskMenuMusic"));
    // The joined tile is added even when there is only one collection: 1 + 1 = 2.
    EXPECT_EQ(screen->CollectionItems().size(), 2u);
    EXPECT_EQ(ContentContext::ActiveContext(), "pages");
}
