// The pack and page screens: the layout of the pack row, scrolling by the arrows, pressing a
// tile (only the first press counts), the tiles' thumbnails, the page grid's scale, presses
// and back button.
#include <gmock/gmock.h>

#include "coloring/crayon_factory/pack_selection_screen.h"
#include "coloring/crayon_factory/page_selection_screen.h"
#include "coloring/crayon_factory/screen_backdrop.h"
#include "core/extensions/ui_extensions.h"
#include "engine/addressables/addressables.h"
#include "engine/app/screen.h"
#include "engine/content/config_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/kit/world_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using namespace Tamblin::Activities::VorboCrayonFactory::Submenu;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Assembles the pack and page screens by hand under one 1600 x 900 canvas, then calls their
// methods and presses their buttons directly, without simulated touches. Setup lays a screen out
// and gives each tile or cell its content; a press then travels from the button through the tile's
// OnSelected to the screen's own event, which the tests record. Frames lets start-up code, loads
// and deferred destruction happen, and Seconds lets scrolling and the press pulse run. The page
// tests derive from this fixture to reuse its canvas and helpers.
class SelectionScreensTest : public testkit::WorldTest {
protected:
    RectTransform* canvasRect = MakeCanvas();

    static RectTransform* MakeCanvas() {
        engine::Screen::SetResolution(1600, 900, true);  // a root canvas takes the screen's size
        RectTransform* rect = Box("Canvas", {1600, 900}, nullptr);
        rect->sceneObject()->AddComponent<engine::Canvas>();
        return rect;
    }

    // Creates the object with a RectTransform from the start, so the cast below succeeds. A null
    // parent leaves the object at the root, as the canvas needs.
    static RectTransform* Box(const std::string& name, Vector2 size, RectTransform* parent) {
        auto* object = engine::SceneObject::CreateWith<RectTransform>(name);
        auto* rect = dynamic_cast<RectTransform*>(object->transform());
        // Passing false keeps the local values instead of the world position, so a box starts in
        // the same place relative to whichever parent it gets.
        if (parent) rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        return rect;
    }
    static engine::Button* ButtonOn(RectTransform* rect) {
        // The image goes on the same object as the button, and it is where the tests later look
        // for thumbnails and page sprites. Call this once per rectangle, since each call adds both
        // components.
        rect->sceneObject()->AddComponent<engine::Image>();
        return rect->sceneObject()->AddComponent<engine::Button>();
    }
    // A press as the event system delivers it: nothing on a dead or disabled button.
    static void Press(engine::Button* button) {
        engine::PointerEventData click;
        button->OnPointerClick(click);
    }
    static Vector2 Size(const RectTransform* rect) {
        return {rect->rect().width, rect->rect().height};
    }

    // A pack screen of `tiles` tiles (300 x 400 each) over a 1600 x 900 screen; the scroll
    // content is 2000 wide in a 1500-wide viewport.
    PackSelectionScreen* PackScreen(int tiles) {
        // The fields are filled before the first frame because Start reads the arrows. Holder,
        // viewport and content are made in that order, as each is the parent of the next.
        RectTransform* screen = Box("PackScreen", {1600, 900}, canvasRect);
        auto* s = screen->sceneObject()->AddComponent<PackSelectionScreen>();
        s->screenRect = screen;
        s->galleryHolderRect = Box("GalleryHolder", {100, 100}, screen);
        s->galleryButtonRect = Box("GalleryButton", {100, 100}, s->galleryHolderRect.get());
        s->galleryButton = ButtonOn(s->galleryButtonRect.get());
        s->packsHolderRect = Box("PacksHolder", {100, 100}, screen);
        s->scrollViewportRect = Box("Viewport", {1500, 400}, s->packsHolderRect.get());
        s->scrollContentRect = Box("Content", {2000, 400}, s->scrollViewportRect.get());
        s->layoutGroup =
            s->scrollContentRect->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
        // The screen sizes the tiles; the group only lines them up.
        s->layoutGroup->SetChildControlWidth(false);
        s->layoutGroup->SetChildControlHeight(false);
        s->layoutGroup->SetChildForceExpandWidth(false);
        s->layoutGroup->SetChildForceExpandHeight(false);
        // The backdrop and the home button begin under the canvas, outside the screen. Setup is
        // expected to move the button into the screen.
        s->backgroundRect = Box("Background", {10, 10}, canvasRect);
        s->homeButton = ButtonOn(Box("Home", {80, 80}, canvasRect));
        s->leftArrow = ButtonOn(Box("Left", {80, 80}, screen));
        s->rightArrow = ButtonOn(Box("Right", {80, 80}, screen));
        auto* collection = engine::ConfigAsset::CreateInstance<ColoringContentDataCollection>();
        for (int i = 0; i < tiles; ++i) {
            RectTransform* rect =
                Box("Pack" + std::to_string(i), {300, 400}, s->scrollContentRect.get());
            auto* view = rect->sceneObject()->AddComponent<PackView>();
            view->button = ButtonOn(rect);
            view->rectTransform = rect;
            // Tile i and pack i are added in the same pass, so a tile and its content share one
            // index.
            s->packs.emplace_back(view);
            auto* pack = engine::ConfigAsset::CreateInstance<PackContentData>();
            pack->SetID("pack" + std::to_string(i));
            collection->collection.emplace_back(pack);
        }
        s->content = collection;
        Frames(1);  // Start wires the arrows
        return s;
    }
};

TEST_F(SelectionScreensTest, SetupLaysTheScreenOutAndFillsTheTilesInOrder) {
    PackSelectionScreen* screen = PackScreen(5);
    screen->Setup();
    // 342 units for the gallery, which leaves 558 for the packs. The gallery holder is an eighth
    // taller than its share, 384.75.
    const float gallery = 900 * 0.38f;
    EXPECT_EQ(Size(screen->galleryHolderRect.get()), Vector2(1600, 1.125f * gallery));
    EXPECT_EQ(screen->galleryHolderRect->anchoredPosition(), Vector2(0, -0.5f * gallery));
    EXPECT_EQ(Size(screen->packsHolderRect.get()), Vector2(1600, 900 - gallery));
    EXPECT_EQ(screen->packsHolderRect->anchoredPosition(), Vector2(0, 0.5f * (900 - gallery)));
    EXPECT_EQ(Size(screen->galleryButtonRect.get()), Vector2(2.25f * gallery, 1.125f * gallery));
    // A 1600 x 900 canvas is narrower than the backdrop's ratio: as tall as the canvas.
    EXPECT_EQ(Size(screen->backgroundRect.get()), Vector2(900 * 2.165f, 900));
    EXPECT_EQ(screen->homeButton->transform()->parent(), screen->screenRect.get());
    EXPECT_EQ(dynamic_cast<RectTransform*>(screen->homeButton->transform())->anchoredPosition(),
              Vector2(100, -100));
    // A quarter of the 2000-wide content to the left, plus 10, is -490. The arrow test starts its
    // row from the same place.
    EXPECT_FLOAT_EQ(screen->scrollContentRect->localPosition().x, 10 - 2000 * 0.25f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen->packs[i]->Content()->ID(), "pack" + std::to_string(i));

    // A canvas wider than the ratio: as wide as the canvas.
    canvasRect->SetSizeDelta({3000, 900});
    // 3000 / 900 is about 3.33, above 2.165, so the width decides and the height grows to about
    // 1386, taller than the canvas.
    FitBackdrop(screen->backgroundRect.get(), canvasRect, 2.165f);
    EXPECT_EQ(Size(screen->backgroundRect.get()), Vector2(3000, 3000 / 2.165f));
}

TEST_F(SelectionScreensTest, TilesFitTheBandAtTheirRatioAndAreCentred) {
    struct Case {
        const char* name;
        Vector2 band;
        int bottomPadding;
        Vector2 tile;
        int sidePadding;
    };
    const Case cases[] = {
        // Too narrow for four tiles at 0.75: the width decides.
        {"narrow", {1000, 900}, 0, {242.5f, 242.5f / 0.75f}, 0},
        // Too short: the height decides, and the padding is truncated to whole units.
        {"short", {1600, 301}, 10, {291 * 0.75f, 291}, 348},
    };
    for (const Case& c : cases) {
        PackSelectionScreen* screen = PackScreen(4);
        // Setup is not called here, because it would size the band from the screen and overwrite
        // the size under test.
        UIExtensions::SetRectSize(screen->packsHolderRect.get(), c.band);
        engine::RectOffset padding;
        padding.m_Bottom = c.bottomPadding;
        screen->layoutGroup->SetPadding(padding);
        screen->SetPackButtonsSize();
        for (const auto& pack : screen->packs) {
            EXPECT_FLOAT_EQ(pack->RectTransform()->rect().width, c.tile.x) << c.name;
            EXPECT_FLOAT_EQ(pack->RectTransform()->rect().height, c.tile.y) << c.name;
        }
        EXPECT_EQ(screen->layoutGroup->spacing(), 10) << c.name;
        EXPECT_EQ(screen->layoutGroup->padding().left(), c.sidePadding) << c.name;
        EXPECT_EQ(screen->layoutGroup->padding().right(), c.sidePadding) << c.name;
        // The side padding is rewritten, but the bottom padding the layout came with must survive.
        EXPECT_EQ(screen->layoutGroup->padding().bottom(), c.bottomPadding) << c.name;
        engine::Object::DestroyImmediate(screen->sceneObject());
    }
}

TEST_F(SelectionScreensTest, ArrowsMoveTheRowByATileUntilItsEnds) {
    PackSelectionScreen* screen = PackScreen(6);
    RectTransform* row = screen->scrollContentRect.get();
    // Setup is skipped because it would resize the tiles, and the distances below rely on a width
    // of 300.
    row->SetLocalPosition({-490, 0, 0});  // tiles 300 wide in a 1500-wide viewport
    auto x = [&] { return row->localPosition().x; };

    // A press during a move starts from where the row is at that press.
    screen->rightArrow->onClick().Invoke();
    // Stops partway through the move from -490 to -790. The last right press below is refused only
    // if the row is already past -1200, so this point has to lie beyond about -600. A change to
    // the move's length or easing can upset that.
    Seconds(0.25);
    const float during = x();
    EXPECT_LT(during, -500);
    EXPECT_GT(during, -780);
    screen->rightArrow->onClick().Invoke();
    Seconds(1);
    // The target is one tile from where the row was at the second press, not from the first target
    // of -790.
    EXPECT_NEAR(x(), during - 300, 25);
    screen->rightArrow->onClick().Invoke();
    Seconds(1);
    const float end = x();
    EXPECT_NEAR(end, during - 600, 25);
    // Below one tile minus the viewport (-1200): the right end.
    screen->rightArrow->onClick().Invoke();
    Seconds(1);
    EXPECT_FLOAT_EQ(x(), end);

    screen->leftArrow->onClick().Invoke();
    Seconds(1);
    // The row was at rest before this press, so the move is exactly one tile and the tolerance can
    // be tight.
    EXPECT_NEAR(x(), end + 300, 0.01);
    // The limit on this side is one tile width, 300, so 301 is just past it and the press must
    // change nothing.
    row->SetLocalPosition({301, 0, 0});  // beyond one tile: the left end
    screen->leftArrow->onClick().Invoke();
    Seconds(1);
    EXPECT_FLOAT_EQ(x(), 301);
}

TEST_F(SelectionScreensTest, ATileShowsItsPackThumbnailAndHoldsItUntilDestroyed) {
    // The content has to be mounted before Setup, which starts the thumbnail loads.
    MountContent("content");
    const engine::AssetReferenceSprite picture("Coloring/Pages/Robot01/Thumbnail");
    PackSelectionScreen* screen = PackScreen(2);
    // Both packs point at the same picture, so their tiles share one load and its reference count
    // can be followed.
    for (const auto& pack : screen->content->collection) pack->SetThumbnail(picture);
    screen->Setup();
    EXPECT_EQ(ButtonImage(screen->packs[0]->Button())->sprite(), nullptr);  // on a later frame
    Frames(1);
    ASSERT_NE(ButtonImage(screen->packs[0]->Button())->sprite(), nullptr) << log.Dump();
    // The handles are copied out now, because the tile that holds the first one is destroyed
    // below.
    auto first = screen->packs[0]->loadHandle;
    auto second = screen->packs[1]->loadHandle;
    EXPECT_TRUE(first == screen->packs[0]->Content()->Thumbnail().OperationHandle());
    EXPECT_EQ(second.ReferenceCount(), 2);  // one per tile

    engine::Object::Destroy(screen->packs[0]->sceneObject());
    // Destroy is deferred, so a frame has to pass before the tile gives up its hold. The other
    // tile's hold must keep the picture loaded, with the count going from 2 to 1.
    Frames(1);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(second.ReferenceCount(), 1);

    // A tile gone before its picture arrives gives the hold back when it does.
    PackView* last = screen->packs[1].get();
    // Setting the reference again makes LoadThumbnail begin a new request, so `late` and `second`
    // are different holds of the same tile.
    last->content->SetThumbnail(picture);
    last->LoadThumbnail();
    auto late = last->Content()->Thumbnail().OperationHandle();
    // Immediate destruction runs no frame, so the tile is certainly gone before the new picture
    // arrives. The finished hold is released at once, the pending one only on the next frame.
    engine::Object::DestroyImmediate(last->sceneObject());
    EXPECT_FALSE(second.IsValid());
    EXPECT_TRUE(late.IsValid());  // still on its way
    Frames(1);
    EXPECT_FALSE(late.IsValid());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(SelectionScreensTest, OnlyTheFirstPressedPackIsChosenAfterItsPulse) {
    PackSelectionScreen* screen = PackScreen(4);
    screen->Setup();
    std::vector<std::string> chosen;
    screen->OnPackChosen.Add([&](PackContentData* pack) { chosen.push_back(pack->ID()); });
    screen->EnablePackButtons();
    screen->EnablePackButtons();  // still one subscription per tile

    // The first press disables every tile at once, so the two presses after it reach dead buttons,
    // the pressed tile's own included.
    Press(screen->packs[1]->Button());
    Press(screen->packs[2]->Button());  // already dead
    Press(screen->packs[1]->Button());
    Seconds(0.25);
    EXPECT_TRUE(chosen.empty());  // pressed in; on its way back out
    // About halfway through the pulse the tile is near its smallest scale, 0.9. The event waits
    // until the tile is back at full size, which has happened by 0.55 s.
    EXPECT_NEAR(screen->packs[1]->transform()->localScale().x, 0.9f, 0.01f);
    Seconds(0.3);
    EXPECT_EQ(chosen, std::vector<std::string>{"pack1"});
    EXPECT_FLOAT_EQ(screen->packs[1]->transform()->localScale().x, 1.0f);
    // The pressed tile keeps its look; the others show as dead.
    EXPECT_FALSE(screen->packs[1]->Button()->enabled());
    // A disabled button ignores presses, but while it stays interactable it does not take on the
    // greyed look. The other tiles lose both flags.
    EXPECT_TRUE(screen->packs[1]->Button()->interactable());
    EXPECT_FALSE(screen->packs[0]->Button()->enabled());
    EXPECT_FALSE(screen->packs[0]->Button()->interactable());

    // Pressable again; a hidden screen hears no press.
    screen->EnablePackButtons();
    screen->sceneObject()->SetActive(false);
    // The backdrop is not a child of the screen, and activeSelf reads only its own flag, so this
    // holds only if the screen switches it off itself.
    EXPECT_FALSE(screen->backgroundRect->sceneObject()->activeSelf());
    // Raises the tile's event directly, past the button, to prove that the hidden screen is no
    // longer subscribed. If it were, pack3 would show up in the final list.
    screen->packs[3]->OnSelected.Invoke(screen->packs[3]->Content());
    screen->sceneObject()->SetActive(true);
    EXPECT_TRUE(screen->backgroundRect->sceneObject()->activeSelf());
    // Showing the screen again is not relied on to revive the tiles; they are enabled explicitly
    // before the next press.
    screen->EnablePackButtons();
    Press(screen->packs[2]->Button());
    Seconds(0.6);
    EXPECT_EQ(chosen, (std::vector<std::string>{"pack1", "pack2"}));
}

TEST_F(SelectionScreensTest, HomeAndGalleryButtonsRaiseTheirEvents) {
    PackSelectionScreen* screen = PackScreen(4);
    screen->Setup();
    int home = 0, gallery = 0;
    screen->OnReturnToHomeScene.Add([&] { ++home; });
    screen->OnGallerySelected.Add([&] { ++gallery; });
    Press(screen->homeButton.get());
    Press(screen->galleryButton.get());
    // No time passes between press and check: these two buttons raise their events at once, with
    // no pulse like the tiles have.
    EXPECT_EQ(home, 1);
    EXPECT_EQ(gallery, 1);
}

// A page grid of `cells` cells in a holder of the given height, on a 900-high screen.
class PageScreenTest : public SelectionScreensTest {
protected:
    PageSelectionScreen* PageScreen(int cells, float holderHeight) {
        RectTransform* screen = Box("PageScreen", {1600, 900}, canvasRect);
        auto* s = screen->sceneObject()->AddComponent<PageSelectionScreen>();
        s->screenRect = screen;
        s->pagesHolderRect = Box("Pages", {1200, holderHeight}, screen);
        s->backButton = ButtonOn(Box("Back", {80, 80}, screen));
        for (int i = 0; i < cells; ++i) {
            RectTransform* cell =
                Box("Cell" + std::to_string(i), {200, 200}, s->pagesHolderRect.get());
            // The page view gets no button assigned, so it has to find the one on its own object.
            // That is why the button is added first.
            ButtonOn(cell);
            s->pages.emplace_back(cell->sceneObject()->AddComponent<PageView>());
        }
        Frames(1);
        return s;
    }
    // Blank sprites are enough, since the tests compare them by pointer and never look at their
    // pixels.
    static std::vector<engine::Sprite*> Sprites(int n) {
        std::vector<engine::Sprite*> sprites;
        for (int i = 0; i < n; ++i)
            sprites.push_back(engine::ConfigAsset::CreateInstance<engine::Sprite>());
        return sprites;
    }
};

TEST_F(PageScreenTest, TheGridScalesToTheScreenWithinItsBounds) {
    // The scale is the screen height over the holder height, kept within 0.8 and 1.33: 900 / 450 =
    // 2 is cut to 1.33, 900 / 1800 = 0.5 is raised to 0.8, and 900 / 1000 = 0.9 passes unchanged.
    for (auto [holder, scale] : {std::pair{450.0f, 1.33f}, {1800.0f, 0.8f}, {1000.0f, 0.9f}}) {
        PageSelectionScreen* screen = PageScreen(1, holder);
        screen->SetScale();
        EXPECT_FLOAT_EQ(screen->pagesHolderRect->localScale().x, scale) << holder;
        EXPECT_FLOAT_EQ(screen->pagesHolderRect->localScale().z, scale) << holder;
        engine::Object::DestroyImmediate(screen->sceneObject());
    }
}

TEST_F(PageScreenTest, APressKillsEveryCellUntilTheNextSetup) {
    PageSelectionScreen* screen = PageScreen(4, 900);
    std::vector<int> selected;
    screen->OnPageSelected.Add([&](int index) { selected.push_back(index); });
    // One sprite fewer than there are cells, so the last cell shows what happens to those beyond
    // the pack.
    auto sprites = Sprites(3);
    screen->Setup(sprites);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen->pages[i]->Index(), i);
        EXPECT_EQ(ButtonImage(screen->pages[i]->Button())->sprite(), sprites[i]);
    }
    EXPECT_EQ(ButtonImage(screen->pages[3]->Button())->sprite(), nullptr);  // beyond the pack

    Press(screen->pages[2]->Button());
    Press(screen->pages[0]->Button());
    // The selection arrives during the press itself, without a frame, and the second press finds
    // its cell already dead.
    EXPECT_EQ(selected, std::vector<int>{2});
    // The pressed cell is switched off like the rest, unlike the pack screen, where the pressed
    // tile stays interactable.
    for (const auto& page : screen->pages) EXPECT_FALSE(page->Button()->interactable());

    screen->Setup(sprites);
    Press(screen->pages[0]->Button());
    EXPECT_EQ(selected, (std::vector<int>{2, 0}));
}

TEST_F(PageScreenTest, BackReturnsOnceAndHidingDropsTheCellsWiring) {
    PageSelectionScreen* screen = PageScreen(2, 900);
    int returns = 0;
    std::vector<int> selected;
    screen->OnReturnToPackSelection.Add([&] { ++returns; });
    screen->OnPageSelected.Add([&](int index) { selected.push_back(index); });
    screen->Setup(Sprites(2));
    // If a second Setup added its wiring on top of the first, one press would be reported twice.
    // The single entry at the end of the test rules that out.
    screen->Setup(Sprites(2));  // a pack opened again

    Press(screen->backButton.get());
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(screen->sceneObject()->activeSelf());
    // Invoking the click event skips the button's own checks, so this tests the cell's listener.
    // The next line does the same for the screen's subscription to the cell.
    screen->pages[0]->Button()->onClick().Invoke();
    screen->pages[1]->OnSelected.Invoke(1);
    EXPECT_TRUE(selected.empty());

    screen->sceneObject()->SetActive(true);
    // Hiding removed the wiring, so a screen shown again needs a Setup before its cells answer
    // presses.
    screen->Setup(Sprites(2));
    Press(screen->pages[1]->Button());
    EXPECT_EQ(selected, std::vector<int>{1});
}

}  // namespace
