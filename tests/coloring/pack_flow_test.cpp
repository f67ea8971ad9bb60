// The crayon factory's pack flow: the first screen by how the scene was entered, choosing a pack
// (one analytics event), its pages loading into the grid, choosing a page, the way back from the
// page screen and from painting (its Back button, a save, the hardware back key), a failed pack,
// the gallery room and the loading canvas.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "app/scenes/i_scene_loading_service.h"
#include "coloring/crayon_factory/gallery_controller.h"
#include "coloring/crayon_factory/gallery_item_screen.h"
#include "coloring/crayon_factory/loading_canvas.h"
#include "coloring/crayon_factory/pack_selection_screen.h"
#include "coloring/crayon_factory/page_selection_screen.h"
#include "coloring/crayon_factory/screen_backdrop.h"
#include "coloring/crayon_factory/submenu_activity_controller.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/content_context.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/image/image_conversion.h"
#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/coloring/factory_services.h"
#include "tests/coloring/page_content_test.h"

namespace {

using namespace Tamblin::Activities::VorboCrayonFactory::Submenu;
using coloring_test::GalleryItem;
using coloring_test::IColoringGallery;
using Quillmoth::Core::ServiceContainer;
using QXV::Context::ContentContext;
using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;
using Tamblin::Activities::VorboCrayonFactory::Data::ColoringContentDataCollection;
using Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryController;
using Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryItemScreen;
using Entry = SubmenuInitialScreen;
namespace fs = std::filesystem;

using coloring_test::Analytics;
using coloring_test::Loading;
using coloring_test::Navigation;

// The crayon factory's scene as the flow sees it: a pack screen with a tile per shelved pack, a
// page grid of four cells, the gallery room, its picture view and the loading canvas.
struct FactoryScene {
    // These pointers own nothing: the objects belong to the scene under root and die with it.
    // Leave resets them all, so a stale screen cannot be read by mistake.
    engine::SceneObject* root = nullptr;
    SubmenuActivityController* controller = nullptr;
    PackSelectionScreen* packScreen = nullptr;
    PageSelectionScreen* pageScreen = nullptr;
    GalleryController* gallery = nullptr;
    GalleryItemScreen* pictureView = nullptr;
    LoadingCanvas* loadingCanvas = nullptr;
    // Stays null when Enter is told to leave the canvas group out; Covered must not be called on
    // such a scene.
    engine::CanvasGroup* cover = nullptr;
};

class PackFlowTest : public coloring_test::PageContentTest {
protected:
    // The fakes are shared with the service container, so the tests can read what the flow asked
    // of them: scenes loaded, steps pushed, events sent, pictures looked up.
    std::shared_ptr<Loading> loading = std::make_shared<Loading>();
    std::shared_ptr<Navigation> navigation = std::make_shared<Navigation>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<coloring_test::TableGallery> pictures =
        std::make_shared<coloring_test::TableGallery>();
    PackContentData* three = nullptr;
    PackContentData* one = nullptr;
    PackContentData* other = nullptr;
    // Enter builds its tiles from this list, so a test that wants another pack on show changes it
    // before entering. Tile 0 is three, tile 1 is one and tile 2 is other.
    std::vector<PackContentData*> shelf;  // the pack screen's tiles, in order

    void SetUp() override {
        PageContentTest::SetUp();
        // Registered before any scene is built, since the controller already needs them in its
        // first frame.
        ServiceContainer::AddService<Tamblin::ISceneLoadingService>(loading);
        ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
        ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(analytics);
        ServiceContainer::AddService<IColoringGallery>(pictures);
        Page("first", 0, 1);
        Page("second", 1, 1);
        Page("third", 2, 0);
        Page("single", 0, 1);
        Page("fourth", 0, 0);
        Page("fifth", 1, 0);
        Mount();
        // Listed out of page order on purpose. The grid must show first, second, third, which
        // proves that it sorts by the pages' own numbers and not by the pack's list.
        three = Pack("three", {"third", "first", "second"});
        one = Pack("one", {"single"});
        other = Pack("other", {"fourth", "fifth"});
        shelf = {three, one, other};
    }

    static engine::Button* ButtonOn(engine::SceneObject* parent, const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        // The image is what carries the picture of a page cell; Cell reads its sprite back through
        // the button.
        object->AddComponent<engine::Image>();
        return object->AddComponent<engine::Button>();
    }
    static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    // A press as the event system delivers it: nothing on a dead or disabled button.
    static void Press(engine::Button* button) {
        engine::PointerEventData click;
        button->OnPointerClick(click);
    }

    // Builds the scene and runs its first frame, where the controller starts.
    FactoryScene Enter(bool withCanvasGroup = true) {
        FactoryScene s;
        s.root = engine::SceneObject::Create("CrayonFactory");
        s.root->SetActive(false);  // everything starts together, as a loaded scene does

        s.packScreen = Child(s.root, "PackScreen")->AddComponent<PackSelectionScreen>();
        s.packScreen->homeButton = ButtonOn(s.packScreen->sceneObject(), "Home");
        s.packScreen->galleryButton = ButtonOn(s.packScreen->sceneObject(), "Gallery");
        auto* collection = engine::ConfigAsset::CreateInstance<ColoringContentDataCollection>();
        // The content and the tiles below are filled from the same list in the same order, so tile
        // i stands for shelf[i].
        for (PackContentData* pack : shelf) collection->collection.emplace_back(pack);
        s.packScreen->content = collection;
        for (std::size_t i = 0; i < shelf.size(); ++i) {
            auto* view = Child(s.packScreen->sceneObject(), "Pack" + std::to_string(i))
                             ->AddComponent<PackView>();
            view->button = ButtonOn(view->sceneObject(), "Button");
            s.packScreen->packs.emplace_back(view);
        }

        s.pageScreen = Child(s.root, "PageScreen")->AddComponent<PageSelectionScreen>();
        s.pageScreen->backButton = ButtonOn(s.pageScreen->sceneObject(), "Back");
        // One cell more than the largest pack here has pages, so a grid with a spare cell is
        // covered as well.
        for (int i = 0; i < 4; ++i) {
            auto* cell = ButtonOn(s.pageScreen->sceneObject(), "Cell" + std::to_string(i));
            s.pageScreen->pages.emplace_back(cell->sceneObject()->AddComponent<PageView>());
        }

        s.pictureView = Child(s.root, "PictureView")->AddComponent<GalleryItemScreen>();
        s.pictureView->image =
            Child(s.pictureView->sceneObject(), "Picture")->AddComponent<engine::Image>();
        s.pictureView->backButton = ButtonOn(s.pictureView->sceneObject(), "Back");

        s.gallery = Child(s.root, "Gallery")->AddComponent<GalleryController>();
        s.gallery->backButton = ButtonOn(s.gallery->sceneObject(), "Back");

        s.loadingCanvas = Child(s.root, "Loading")->AddComponent<LoadingCanvas>();
        if (withCanvasGroup) {
            s.cover =
                Child(s.loadingCanvas->sceneObject(), "Cover")->AddComponent<engine::CanvasGroup>();
            // Hidden at the start, so a cover seen after the first frame was put there by the
            // flow.
            s.cover->sceneObject()->SetActive(false);
            s.loadingCanvas->canvasGroup = s.cover;
        }

        // Made first, so only its execution order lets the gallery room start before it.
        auto* controller = s.root->AddComponent<SubmenuActivityController>();
        controller->packScreen = s.packScreen;
        controller->pageScreen = s.pageScreen;
        controller->galleryItemScreen = s.pictureView;
        controller->galleryController = s.gallery;
        controller->loadingCanvas = s.loadingCanvas;
        s.controller = controller;
        // All references are set by now, so the components wake up fully wired.
        s.root->SetActive(true);
        // The controller has started when this returns, but the opening fade is hardly under way:
        // tests that need the cover gone must wait a little over a second.
        Frames(1);
        return s;
    }
    // The scene goes, as a scene load takes it.
    void Leave(FactoryScene& s) {
        // Immediate, not at the end of the frame, so that handles are let go and counts can be
        // checked on the very next line.
        engine::Object::DestroyImmediate(s.root);
        s = {};
    }

    static bool Shown(const engine::Component* screen) {
        // Looks at the screen's own switch and not at its parents, which is what the controller
        // sets when it changes screens.
        return screen->sceneObject()->activeSelf();
    }
    static bool Covered(const FactoryScene& s) { return s.cover->sceneObject()->activeSelf(); }

    // A tile press, through its pulse, until the pack is chosen.
    void ChoosePack(FactoryScene& s, int tile) {
        Press(s.packScreen->packs[static_cast<std::size_t>(tile)]->Button());
        // The press just starts the tile's pulse and the choice follows when that ends, so
        // checking straight after the press would be too early.
        Seconds(0.6);
    }
    // Until the grid is up or the painting scene is asked for.
    void UntilLoaded(FactoryScene& s) {
        // A pack ends its loading in one of two ways: the cover goes and a screen shows, or a
        // one-page pack asks for painting while still covered. A failed assertion here leaves this
        // helper alone, and the test itself runs on.
        ASSERT_TRUE(RunUntil([&] { return !Covered(s) || !loading->scenes.empty(); }, 5))
            << log.Dump();
    }
    void ChoosePage(FactoryScene& s, int cell) {
        Press(s.pageScreen->pages[static_cast<std::size_t>(cell)]->Button());
    }
    // Runs the step the painting scene pops, after its page set where to land (or left it).
    void LeavePainting(FactoryScene& s, std::optional<Entry> landOn) {
        // Painting must be entered with exactly one step to go back by, or the pop below would run
        // some other one.
        ASSERT_EQ(navigation->steps.size(), 1u);
        // Left alone for the back key, where the landing place has to come from what the factory
        // itself stored before it left.
        if (landOn) ColoringInfoHolder::SetInitialScreen(*landOn);
        // The factory scene is gone before the step runs, as it is while the child paints, so the
        // step must not lean on any of its objects.
        Leave(s);
        loading->scenes.clear();
        navigation->PopNavigationCommand();
        EXPECT_EQ(loading->scenes, std::vector<std::string>{"scn_pack_vorboCrayonFactory"});
        loading->scenes.clear();
    }
    // The one step left leads to the main menu.
    void ExpectMainMenuStep() {
        ASSERT_EQ(navigation->steps.size(), 1u);
        EXPECT_NE(dynamic_cast<Tamblin::UI::SceneNavigationCommand*>(navigation->steps[0].get()),
                  nullptr);
        // Runs the step where it is, without popping it, so the stack still holds it afterwards.
        navigation->steps[0]->Back();
        EXPECT_EQ(loading->scenes.back(), "SCN_MainMenu");
        loading->scenes.clear();
    }
    // The picture store's newest picture of `page`: a 4 x 4 thumbnail file.
    void SavePicture(const std::string& page) {
        const fs::path file = dir / (page + "_ui.png");
        // The size is the mark: a sprite 4 texels wide in the grid came from this file. The
        // picture has to be saved before the grid loads to be found.
        WritePicture(file, 4);
        pictures->latest[page] =
            GalleryItem(page, "pack", "", GalleryItem::UriOf(file.string()), "");
    }
    static engine::Sprite* Cell(const FactoryScene& s, int cell) {
        return ButtonImage(s.pageScreen->pages[static_cast<std::size_t>(cell)]->Button())->sprite();
    }
};

TEST_F(PackFlowTest, FromTheMainMenuThePackScreenShowsAfterAOneSecondFade) {
    FactoryScene s = Enter();
    EXPECT_TRUE(Shown(s.packScreen));
    EXPECT_FALSE(Shown(s.pageScreen));
    EXPECT_FALSE(Shown(s.pictureView));
    EXPECT_TRUE(navigation->steps.empty());  // the main menu's own step leads out
    // Locked means the room is closed; the tests use this flag to tell whether the gallery was
    // opened.
    EXPECT_TRUE(s.gallery->isLocked());
    EXPECT_EQ(s.packScreen->packs[0]->Content(), three);  // set up
    ASSERT_TRUE(Covered(s));
    // Halfway through the fade the cover must still be on with its alpha strictly between the
    // ends, which rules out both a jump and a late start.
    Seconds(0.5);
    EXPECT_TRUE(Covered(s));
    EXPECT_GT(s.cover->alpha(), 0);
    EXPECT_LT(s.cover->alpha(), 1);
    // 0.5 and 0.55 make 1.05 seconds, just past the one-second fade. By then the cover is switched
    // off as well as transparent.
    Seconds(0.55);
    EXPECT_FALSE(Covered(s));
    EXPECT_EQ(s.cover->alpha(), 0);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PackFlowTest, AChosenPackFillsTheGridInPageOrderAndAPageOpensPainting) {
    // The second page has a saved picture: the grid shows its thumbnail file.
    SavePicture("second");

    FactoryScene s = Enter();
    // Waits out the opening fade, so the cover seen after the choice is a new one put up for
    // loading.
    Seconds(1.1);
    ChoosePack(s, 0);
    EXPECT_TRUE(Covered(s));
    EXPECT_FALSE(Shown(s.packScreen));
    EXPECT_EQ(ContentContext::ActiveContext(), "three");
    EXPECT_EQ(ContentContext::ActiveCollection(), three);
    EXPECT_EQ(s.controller->selectedPack.get(), three);
    // The event's name is the pack's own name followed by a fixed ending. It is sent on the
    // choice, before any page has loaded.
    EXPECT_EQ(analytics->events, std::vector<std::string>{"threecoloringpack_start"});
    EXPECT_EQ(analytics->parameters, 0);

    UntilLoaded(s);
    EXPECT_TRUE(
        log.Has("ContentItemView::Setup - Content three is available. Setting to available"))
        << log.Dump();
    EXPECT_TRUE(Shown(s.pageScreen));
    EXPECT_FALSE(Shown(s.packScreen));
    // Each page of the pack is looked up once, in page order, under its own name and the pack's
    // kind of picture.
    EXPECT_EQ(pictures->asked,
              (std::vector<std::string>{"first/pack", "second/pack", "third/pack"}));
    // Pages without a saved picture show the thumbnail that was loaded with the pack.
    EXPECT_EQ(Cell(s, 0), s.controller->pageAssetsDownloadHandles[0]->thumbnail.Result());
    ASSERT_NE(Cell(s, 1), nullptr);
    EXPECT_EQ(Cell(s, 1)->texture()->width(), 4);
    EXPECT_EQ(Cell(s, 2), s.controller->pageAssetsDownloadHandles[2]->thumbnail.Result());
    EXPECT_TRUE(loading->scenes.empty());

    // A page: the others go before the painting scene loads; the chosen one stays for it.
    ChoosePage(s, 1);
    s.pageScreen->OnPageSelected.Invoke(2);  // a second choice never reaches the controller
    // Index 1 is second, although the pack lists it last: the handles follow the page order, so a
    // cell's number can be used as an index into them.
    PageContentData* second = (*s.controller->pageDownloadHandles)[1].Result();
    EXPECT_EQ(second->ID(), "second");
    EXPECT_EQ(s.controller->selectedPage.get(), second);
    EXPECT_EQ(ColoringPages::ColoringPageSettings::SelectedColoringPage(), second);
    EXPECT_EQ(ContentContext::Index(), 1);
    // The pages not chosen must be down to no holds at all, or each visit to painting would leave
    // their assets in memory.
    EXPECT_EQ(Holds(*three, "first"), 0);
    EXPECT_EQ(Holds(*three, "third"), 0);
    EXPECT_EQ(Holds(*three, "second"), 4);  // descriptor, thumbnail, line art, sprite
    EXPECT_EQ(loading->scenes, std::vector<std::string>{"SCN_Painting"});
    EXPECT_EQ(loading->plain, 0);
    ASSERT_EQ(navigation->steps.size(), 1u);  // the step back to this scene alone
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PackFlowTest, EveryVisitToPaintingHoldsItsPageOnceAndLeavingPaintingLetsItGo) {
    FactoryScene s = Enter();
    // Chosen about 0.6 seconds in, while the opening fade is still running. The loading cover has
    // to replace that fade, or its end would uncover the screen in the middle of the load.
    ChoosePack(s, 0);
    UntilLoaded(s);
    // Several rounds, because one extra hold per visit would show as a growing count: anything
    // above 4 on the second or third pass means a hold was not given back.
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        ChoosePage(s, 1);
        EXPECT_EQ(Holds(*three, "second"), 4);
        // The factory scene is destroyed in here, yet the page must stay held: the painting screen
        // made next takes it over.
        LeavePainting(s, Entry::PageSelection);
        // The painting scene comes with the page, and goes.
        auto* painting = Spawn<QXV::UI::Coloring::PaintingUIController>("PaintingUI");
        // The page's id appears once the screen has taken its page, so the hold is not checked
        // before that.
        ASSERT_TRUE(RunUntil([&] { return !painting->ColoringPageID().empty(); })) << log.Dump();
        EXPECT_EQ(Holds(*three, "second"), 4) << "held while it is painted";
        engine::Object::DestroyImmediate(painting->sceneObject());
        EXPECT_EQ(Holds(*three, "second"), 0);
        EXPECT_EQ(ColoringPages::ColoringPageSettings::SelectedColoringPage(), nullptr);
        // Opens on the grid, because the landing place was set on the way out and the pack is
        // still the active one; loading it again puts fresh holds on its pages.
        s = Enter();
        UntilLoaded(s);
        ASSERT_TRUE(Shown(s.pageScreen));
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PackFlowTest, AOnePagePackGoesStraightToPaintingWithoutTheGrid) {
    FactoryScene s = Enter();
    // A leftover index from an earlier page. Without it the check for 0 below could pass even if
    // the flow never set the index.
    ContentContext::SetActiveIndex(3);
    ChoosePack(s, 1);
    bool gridShown = false;
    ASSERT_TRUE(RunUntil([&] {
        // Looked at on each step of the wait, since a grid that showed briefly and went away again
        // would be missed by a check at the end.
        gridShown = gridShown || Shown(s.pageScreen);
        return !loading->scenes.empty();
    }));
    EXPECT_FALSE(gridShown);
    EXPECT_EQ(loading->scenes, std::vector<std::string>{"SCN_Painting"});
    EXPECT_EQ(ContentContext::Index(), 0);
    PageContentData* single = ColoringPages::ColoringPageSettings::SelectedColoringPage();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->ID(), "single");
    // The same four holds as for a page chosen from the grid, so painting can let go of it in the
    // same way.
    EXPECT_EQ(Holds(*one, "single"), 4);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"onecoloringpack_start"});
}

TEST_F(PackFlowTest, ThePageScreensBackReleasesThePackAndAnotherPackLoadsAfresh) {
    FactoryScene s = Enter();
    ChoosePack(s, 0);
    UntilLoaded(s);
    // Going back must undo the whole choice: the screens change places, the selected page and the
    // handle lists are emptied, and the holds on all three pages go.
    Press(s.pageScreen->backButton.get());
    EXPECT_TRUE(Shown(s.packScreen));
    EXPECT_FALSE(Shown(s.pageScreen));
    EXPECT_EQ(s.controller->selectedPage.get(), nullptr);
    EXPECT_TRUE(s.controller->pageDownloadHandles->empty());
    EXPECT_TRUE(s.controller->pageAssetsDownloadHandles.empty());
    for (const char* page : {"first", "second", "third"}) EXPECT_EQ(Holds(*three, page), 0) << page;

    // The tiles were made pressable once the grid was up.
    ChoosePack(s, 2);
    UntilLoaded(s);
    EXPECT_TRUE(Shown(s.pageScreen));
    EXPECT_EQ(s.controller->pageDownloadHandles->size(), 2u);
    // The new pack's first page is at index 0, so nothing of the earlier pack is left at the front
    // of the list.
    EXPECT_EQ((*s.controller->pageDownloadHandles)[0].Result()->ID(), "fourth");
    // The second pack is a choice of its own and sends its own event; going back sends none.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"threecoloringpack_start", "othercoloringpack_start"}));
}

TEST_F(PackFlowTest, LeavingPaintingLandsWhereItsPageSaidAndTheBackKeyLikeItsBackButton) {
    struct Case {
        const char* name;
        int tile;                  // the pack painted
        std::optional<Entry> set;  // what the painting page set before popping (none: back key)
        const char* landsOn;
    };
    // The same way out lands differently by pack: a grid of one page would be pointless, so a
    // one-page pack returns to the pack screen even when PageSelection was set.
    const Case cases[] = {
        {"back button, 3 pages", 0, Entry::PageSelection, "grid"},
        {"back button, 1 page", 1, Entry::PageSelection, "packs"},
        {"back key, 3 pages", 0, std::nullopt, "grid"},
        {"back key, 1 page", 1, std::nullopt, "packs"},
        {"save", 0, Entry::Gallery, "gallery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each round, because the fakes live through the whole test and the counts
        // below are for one round.
        analytics->events.clear();
        loading->scenes.clear();
        FactoryScene s = Enter();
        ChoosePack(s, c.tile);
        UntilLoaded(s);
        // The one-page pack has already asked for painting by itself, and its grid has no page to
        // press.
        if (c.tile == 0) ChoosePage(s, 2);
        ASSERT_EQ(loading->scenes, std::vector<std::string>{"SCN_Painting"});
        LeavePainting(s, c.set);

        s = Enter();
        // The scene list was emptied on leaving, so this waits for the cover to go and would stop
        // early if painting were asked for again.
        UntilLoaded(s);
        const std::string landed = Shown(s.pageScreen)      ? "grid"
                                   : !s.gallery->isLocked() ? "gallery"
                                   : Shown(s.packScreen)    ? "packs"
                                                            : "nothing";
        EXPECT_EQ(landed, c.landsOn);
        if (landed == "grid") {
            EXPECT_EQ(s.controller->selectedPack.get(), three);
            EXPECT_EQ(s.controller->pageDownloadHandles->size(), 3u);
        }
        if (landed == "gallery") {
            EXPECT_FALSE(Shown(s.packScreen));
        }
        // Matters most for the one-page pack: reopening it must not send the child straight back
        // into painting.
        EXPECT_TRUE(loading->scenes.empty());
        EXPECT_EQ(analytics->events.size(), 1u);  // the reopening sends none
        // The landing place is used once and put back to its default, so the next plain visit
        // starts at the packs.
        EXPECT_EQ(ColoringInfoHolder::initialScreen(), Entry::PackSelection);
        Seconds(1.1);
        EXPECT_FALSE(Covered(s));
        // Returning from painting leaves no step to the main menu behind, so the factory has to
        // add one itself; a visit from the main menu does not.
        ExpectMainMenuStep();
        Leave(s);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PackFlowTest, PageSelectionWithoutAPackOpensThePackScreenWithTheMainMenuStep) {
    ColoringInfoHolder::SetInitialScreen(Entry::PageSelection);
    // With no active pack there is nothing to fill a grid with, so the flow must fall back to the
    // packs instead of waiting for a load.
    ContentContext::SetActiveContextCollection(nullptr);
    FactoryScene s = Enter();
    Seconds(1.1);
    EXPECT_TRUE(Shown(s.packScreen));
    EXPECT_FALSE(Shown(s.pageScreen));
    EXPECT_FALSE(Covered(s));
    EXPECT_EQ(s.controller->selectedPack.get(), nullptr);
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), Entry::PackSelection);
    ExpectMainMenuStep();
    // The child can still choose: that is its own choice again.
    ChoosePack(s, 0);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"threecoloringpack_start"});
}

TEST_F(PackFlowTest, AFailedPackBringsThePackScreenBackPressableAndTheCoverGoes) {
    // No page named ghost was made in SetUp, so loading it fails while first loads normally.
    PackContentData* broken = Pack("broken", {"first", "ghost"});
    // Replaced before Enter, which reads the shelf when it builds the tiles.
    shelf[2] = broken;
    FactoryScene s = Enter();
    Seconds(1.1);
    ChoosePack(s, 2);
    ASSERT_TRUE(RunUntil([&] { return Shown(s.packScreen); }));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Failed to load page Pages/ghost of pack broken"))
        << log.Dump();
    EXPECT_FALSE(Shown(s.pageScreen));
    // The page that did load is let go too; a failed pack keeps nothing.
    EXPECT_EQ(Holds(*broken, "first"), 0);
    Seconds(1.1);
    EXPECT_FALSE(Covered(s));
    // Choosing a pack makes the tiles unpressable. After a failure no grid comes up, so they have
    // to be freed on this path too, or the child would be stuck.
    for (const auto& pack : s.packScreen->packs) {
        EXPECT_TRUE(pack->Button()->interactable());
        EXPECT_TRUE(pack->Button()->enabled());
    }
    ChoosePack(s, 0);
    UntilLoaded(s);
    EXPECT_TRUE(Shown(s.pageScreen));
}

TEST_F(PackFlowTest, TheGalleryRoomAndItsPictureView) {
    FactoryScene s = Enter();
    Press(s.packScreen->galleryButton.get());
    EXPECT_FALSE(s.gallery->isLocked());
    EXPECT_FALSE(Shown(s.packScreen));

    auto* sprite = engine::ConfigAsset::CreateInstance<engine::Sprite>();
    // Calls the controller's handler directly, so no real gallery picture has to be loaded and
    // pressed.
    s.controller->OnGalleryPictureSelected(sprite);
    EXPECT_TRUE(Shown(s.pictureView));
    EXPECT_EQ(s.pictureView->image->sprite(), sprite);
    s.gallery->backButton->sceneObject()->SetActive(false);  // as an opened picture hides it
    Press(s.pictureView->backButton.get());
    EXPECT_FALSE(Shown(s.pictureView));
    EXPECT_TRUE(s.gallery->backButton->sceneObject()->activeSelf());  // the room took it back

    // Closing the room locks it again and brings back the packs, whose tiles must answer once
    // more.
    Press(s.gallery->backButton.get());
    EXPECT_TRUE(s.gallery->isLocked());
    EXPECT_TRUE(Shown(s.packScreen));
    ChoosePack(s, 0);  // pressable again
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(PackFlowTest, HomeDropsTheControllersHandlersOnly) {
    FactoryScene s = Enter();
    Press(s.packScreen->homeButton.get());
    // The home press has already taken the controller's handlers off, so this and the tile press
    // below go unanswered.
    Press(s.packScreen->galleryButton.get());
    EXPECT_TRUE(s.gallery->isLocked());  // the gallery button reaches nobody now
    ChoosePack(s, 0);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(loading->scenes.empty());
    EXPECT_TRUE(navigation->steps.empty());  // leaving is the stack's pop, not the controller's
}

TEST_F(PackFlowTest, TheGridsSavedThumbnailsAreFreedAtTheNextGridAndWithTheScene) {
    SavePicture("first");
    FactoryScene s = Enter();
    ChoosePack(s, 0);
    UntilLoaded(s);
    // Held through references that turn false once their object is destroyed; a plain pointer
    // could not show that the sprite and its texture are gone.
    engine::Ref<engine::Sprite> firstGrid = Cell(s, 0);
    engine::Ref<engine::Texture2D> firstTexture = firstGrid->texture();
    // The sprite made from the saved file is not part of the pack's holds, so releasing the pack
    // does not cover it. The grid has to free it itself.
    Press(s.pageScreen->backButton.get());
    ChoosePack(s, 0);
    UntilLoaded(s);
    // Gives destruction that waits for the end of the frame the time to happen.
    Frames(1);
    EXPECT_FALSE(firstGrid);
    EXPECT_FALSE(firstTexture);
    // The second grid's sprite has no later grid to replace it, so it must go with the scene.
    engine::Ref<engine::Sprite> secondGrid = Cell(s, 0);
    ASSERT_TRUE(secondGrid);
    Leave(s);
    Frames(1);
    EXPECT_FALSE(secondGrid);
}

TEST_F(PackFlowTest, TheLoadingCanvasFadesOverASecondAndStopsWhereItStandsWhenDisabledOrShown) {
    auto* canvas = Spawn<LoadingCanvas>("Loading");
    canvas->FadeOut();  // without a group: nothing
    EXPECT_EQ(canvas->fadeTween, nullptr);
    // Neither call may fail on a canvas without a group, which a scene can have.
    canvas->Show();

    auto* cover = engine::SceneObject::Create("Cover")->AddComponent<engine::CanvasGroup>();
    canvas->canvasGroup = cover;
    cover->sceneObject()->SetActive(false);
    // An odd starting value, so the full alpha below can have come from Show alone.
    cover->SetAlpha(0.2f);
    canvas->Show();
    EXPECT_TRUE(cover->sceneObject()->activeSelf());
    EXPECT_EQ(cover->alpha(), 1);
    canvas->FadeOut();
    Seconds(0.5);
    canvas->SetEnabled(false);
    const float stood = cover->alpha();
    EXPECT_GT(stood, 0);
    EXPECT_LT(stood, 1);
    // Longer than the half second that was left, so a fade still running in secret would have
    // changed the alpha by now.
    Seconds(1);
    EXPECT_EQ(cover->alpha(), stood);
    EXPECT_TRUE(cover->sceneObject()->activeSelf());  // its end action never ran

    // Shown again mid-fade (a pack chosen as the first fade runs): the cover stays on.
    canvas->SetEnabled(true);
    canvas->FadeOut();
    Seconds(0.5);
    canvas->Show();
    // The old fade would have ended half a second into this wait and switched the cover off, so
    // Show must have stopped it.
    Seconds(1);
    EXPECT_EQ(cover->alpha(), 1);
    EXPECT_TRUE(cover->sceneObject()->activeSelf());

    canvas->FadeOut();
    Seconds(1.05);
    EXPECT_EQ(cover->alpha(), 0);
    EXPECT_FALSE(cover->sceneObject()->activeSelf());

    // The group on the canvas's own object: the fade's end disables the canvas, and it shows
    // and fades again.
    auto* own = Spawn<LoadingCanvas>("OwnCover");
    // Here the end of the fade switches off the very object that runs it, so Show has to switch
    // that object on again before the next fade can run.
    own->canvasGroup = own->sceneObject()->AddComponent<engine::CanvasGroup>();
    // The second round is the real test: it starts from the canvas as the first fade left it,
    // switched off and transparent.
    for (int round = 0; round < 2; ++round) {
        own->Show();
        own->FadeOut();
        Seconds(1.05);
        EXPECT_FALSE(own->sceneObject()->activeSelf()) << round;
        // A finished fade must not stay stored, or the next Show would be dealing with a tween
        // that has already ended.
        EXPECT_EQ(own->fadeTween, nullptr) << round;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

}  // namespace
