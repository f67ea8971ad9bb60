// The painting page's root: the selected page's line art loaded (or joined), decoded, and the
// painting manager started on white; the one-frame state changes; pages that cannot be set up;
// the background scale and the sticker menu.
#include <gtest/gtest.h>

#include "coloring/painting/painting_manager.h"
#include "coloring/screen/coloring_bg_size_adjuster.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/screen/sticker_unlocked_menu_controller.h"
#include "coloring/stores/coloring_page_settings.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/text_asset.h"
#include "engine/render/texture2d.h"
#include "tests/coloring/recording_toolbar.h"
#include "tests/kit/world_test.h"

using namespace QXV::UI::Coloring;
using ColoringPages::ColoringPageSettings;
using QXV::Painting::PaintingManager;
using QXV::UI::Common::MenuState;
using Tamblin::Activities::VorboCrayonFactory::Data::PageContentData;

ENGINE_REGISTER(coloring_test::RecordingToolbar, QXV::UI::Coloring::ColoringMenuController,
                "Tests.Coloring.RecordingToolbar")

namespace {

// Gives each test a content folder, a screen and a painting manager, but no page. Call Page first
// and Open after it, because the controller works on the page that is selected when it starts.
class PaintingPageTest : public testkit::WorldTest {
protected:
    PaintingManager* manager = nullptr;

    void SetUp() override {
        MountContent("tests/coloring/fixtures/painting_page");
        // Set before the manager is spawned, since the manager takes its texture sizes from the
        // screen.
        engine::Screen::SetResolution(1280, 720, true);
        manager = Spawn<PaintingManager>("PaintingManager");
    }

    // Builds a page and selects it without loading anything. The two names are only references
    // until a load begins, so a wrong one shows up later, as a failed load.
    PageContentData* Page(const char* id, const char* lineArt, const char* color) {
        auto* page = engine::ConfigAsset::CreateInstance<PageContentData>();
        page->SetID(id);
        page->SetLineArt(engine::AssetReferenceTextAsset(lineArt));
        page->SetColorTexture(engine::AssetReferenceTexture(color));
        // The selection is one shared setting: the latest call wins, and a controller opened
        // afterwards gets that page.
        ColoringPageSettings::SelectColoringPage(page);
        return page;
    }
    PaintingUIController* Open() { return Spawn<PaintingUIController>("PaintingUI"); }
    // Reads a single pixel, which is enough to tell whether the manager was started, as starting
    // it fills the canvas with white.
    bool CanvasIsWhite() const {
        const auto p = manager->CanvasTexture()->GetPixel32(10, 10);
        return p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255;
    }
};

TEST_F(PaintingPageTest, OpensThePageOnWhiteWithItsDecodedLineArtOnceLoaded) {
    PageContentData* page = Page("cat", "Pages/Cat/LineArt", "Pages/Cat/Color");
    page->ColorTexture().LoadAssetAsync();
    Frames(1);
    auto* ui = Open();
    Frames(1);
    // The page id doubles as the sign that setup is complete. It stays empty until the line art
    // has been loaded and decoded, which is why the tests wait on it.
    EXPECT_TRUE(ui->ColoringPageID().empty()) << "the line art is still loading";
    EXPECT_EQ(ui->currentState, MenuState::Invalid);
    ASSERT_TRUE(RunUntil([&] { return !ui->ColoringPageID().empty(); }, 1.0)) << log.Dump();
    EXPECT_EQ(ui->ColoringPageID(), "cat");
    // Setup ends by asking for the colour menu, and that change takes a frame: Transitioning now,
    // ColorMenu after the next frame.
    EXPECT_EQ(ui->currentState, MenuState::Transitioning);
    const auto& data = ui->PaintingData();
    ASSERT_TRUE(data.lineArtTexture);
    EXPECT_EQ(data.lineArtTexture->width(), 4);
    // Opposite corners with different alpha show that the decoded pixels arrived and that the
    // image is not turned round.
    EXPECT_EQ(data.lineArtTexture->GetPixel(3, 3).a, 1.0f);
    EXPECT_EQ(data.lineArtTexture->GetPixel(0, 0).a, 0.0f);
    // The same object and not a copy, so the base art is the texture that the test's own load
    // brought in.
    EXPECT_EQ(data.baseArtTexture.get(), page->ColorTexture().Asset());
    EXPECT_FALSE(data.fillMaskTexture);
    EXPECT_TRUE(CanvasIsWhite());
    Frames(1);
    EXPECT_EQ(ui->currentState, MenuState::ColorMenu);
}

TEST_F(PaintingPageTest, LoadedLineArtIsSetUpAtOnceAndALoadUnderWayIsJoined) {
    PageContentData* page = Page("cat", "Pages/Cat/LineArt", "Pages/Cat/Color");
    page->ColorTexture().LoadAssetAsync();
    page->LineArt().LoadAssetAsync();
    // The frame lets both loads finish before the controller exists.
    Frames(1);
    auto* ui = Open();
    // Spawning does no setup by itself. The id is still empty here, and the first step fills it
    // in.
    EXPECT_EQ(ui->ColoringPageID(), "");
    Frames(1);
    EXPECT_EQ(ui->ColoringPageID(), "cat") << "set up in the first step, before a frame passed";

    // A second page whose line art the crayon factory is still loading: one load, joined.
    PageContentData* other = Page("cat2", "Pages/Cat/LineArt", "Pages/Cat/Color");
    other->ColorTexture().LoadAssetAsync();
    auto pending = other->LineArt().LoadAssetAsync();
    auto* second = Open();
    ASSERT_TRUE(RunUntil([&] { return !second->ColoringPageID().empty(); }, 1.0));
    // The page still holds the handle the test got, so the controller waited on that load and did
    // not put another in its place.
    EXPECT_EQ(other->LineArt().OperationHandle(), pending);
    // Both pages name the same line art, so each page's load counts once. A further load begun by
    // a controller would make it 3.
    EXPECT_EQ(pending.ReferenceCount(), 2) << "the first page's load and this one";
}

TEST_F(PaintingPageTest, StateChangesTakeOneFrameAndHoldUpRequestsAndBackMeanwhile) {
    PageContentData* page = Page("cat", "Pages/Cat/LineArt", "Pages/Cat/Color");
    page->ColorTexture().LoadAssetAsync();
    auto* toolbar = coloring_test::MakeRecordingToolbar();
    auto* ui = engine::SceneObject::Create("PaintingUI")->AddComponent<PaintingUIController>();
    // Assigned before the first frame runs, so that setup finds the toolbar and shows it.
    ui->coloringMenu = toolbar;
    ASSERT_TRUE(RunUntil([&] { return !ui->ColoringPageID().empty(); }, 1.0));
    // Opening shows the toolbar exactly once, with the value 0.
    EXPECT_EQ(toolbar->shows, std::vector<float>{0.0f});
    EXPECT_EQ(toolbar->BaseArtTexture(), page->ColorTexture().Asset());
    ui->OnBack();  // the page has just opened: held up
    EXPECT_EQ(toolbar->backs, 0);
    Frames(1);
    ASSERT_EQ(ui->currentState, MenuState::ColorMenu);
    ui->OnBack();
    EXPECT_EQ(toolbar->backs, 1);

    // The state turns to Transitioning at once while the target waits a frame. A request made in
    // between is dropped and not queued: the target stays ShareMenu, and the toolbar counts no
    // further show or back.
    ui->OnShare();
    EXPECT_EQ(ui->currentState, MenuState::Transitioning);
    ui->ShowMenu(MenuState::ColorMenu, true);  // ignored
    ui->OnBack();
    EXPECT_EQ(ui->targetState, MenuState::ShareMenu);
    EXPECT_EQ(toolbar->shows.size(), 1u);
    EXPECT_EQ(toolbar->backs, 1);
    Frames(1);
    EXPECT_EQ(ui->currentState, MenuState::ShareMenu);

    // The toolbar and the painting parts are shown and hidden together.
    auto* parts = engine::SceneObject::Create("PaintingParts");
    ui->paintingComponents = parts;
    // The new parts object starts active. After the toggle the toolbar is active and the parts are
    // not; ActivateColoringMenu then brings both on from that mixed state.
    ui->ToggleColoringMenu();
    EXPECT_TRUE(toolbar->sceneObject()->activeSelf());
    EXPECT_FALSE(parts->activeSelf());
    ui->ActivateColoringMenu();
    EXPECT_TRUE(toolbar->sceneObject()->activeSelf());
    EXPECT_TRUE(parts->activeSelf());
}

// The failing pages share one manager and run before the page that opens. Once that last page has
// started the painter the canvas is white, and the check that it was left idle could no longer be
// made.
TEST_F(PaintingPageTest, APageThatCannotBeSetUpNamesItselfAndLeavesThePainterIdle) {
    struct Case {
        const char* lineArt;
        const char* color;
        const char* error;
    };
    int n = 0;
    for (const Case& c :
         {Case{"Pages/Broken/LineArt", "Pages/Cat/Color", "the line art does not decode"},
          Case{"Pages/Missing", "Pages/Cat/Color", "the line art did not load"}}) {
        SCOPED_TRACE(c.error);
        // Each case gets an id of its own, so the error line that is looked for can only be about
        // this page.
        const std::string id = "page" + std::to_string(++n);
        PageContentData* page = Page(id.c_str(), c.lineArt, c.color);
        // The colour texture exists in both cases, which leaves the line art as the one thing that
        // can fail.
        page->ColorTexture().LoadAssetAsync();
        log.Clear();
        auto* ui = Open();
        // Time for the load to end, for the failure to be reported and for the state change that
        // follows it.
        Frames(3);
        EXPECT_TRUE(log.Has(engine::LogType::Error,
                            "PaintingUIController::Setup - Page " + id + ": " + c.error))
            << log.Dump();
        EXPECT_TRUE(ui->ColoringPageID().empty());
        EXPECT_FALSE(ui->PaintingData().lineArtTexture);
        EXPECT_EQ(ui->currentState, MenuState::ColorMenu) << "back is not held up";
        EXPECT_FALSE(CanvasIsWhite()) << "the painting manager was not started";
        // Removed so that this case's controller does not run on beside the next one.
        engine::Object::Destroy(ui->sceneObject());
    }
    // Without its colour texture the page still opens.
    Page("plain", "Pages/Cat/LineArt", "Pages/Missing");
    auto* plain = Open();
    ASSERT_TRUE(RunUntil([&] { return !plain->ColoringPageID().empty(); }, 1.0)) << log.Dump();
    EXPECT_FALSE(plain->PaintingData().baseArtTexture);
    EXPECT_TRUE(CanvasIsWhite());

    // With no page selected there is no id to name, so the error has a wording of its own.
    ColoringPageSettings::SelectColoringPage(nullptr);
    Open();
    Frames(1);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "PaintingUIController - No colouring page is selected"));
}

TEST_F(PaintingPageTest, TheBackgroundScaleFollowsTheScreenShapeWithinItsTwoEnds) {
    auto* adjuster = Spawn<ColoringBGSizeAdjuster>("Background");
    struct Case {
        float aspect, scale;
    };
    // The scale runs in a straight line from 0.155 at 4:3 to 0.124 at 16:9 and is held at those
    // ends outside them. For 1.5 the way along is (1.5 - 1.3333) / 0.4444 = 0.375, and 0.155 -
    // 0.375 × 0.031 = 0.143375.
    for (const Case& c : {Case{4.0f / 3.0f, 0.155f}, Case{16.0f / 9.0f, 0.124f}, Case{2.0f, 0.124f},
                          Case{1.5f, 0.143375f}, Case{1.0f, 0.155f}})
        EXPECT_NEAR(adjuster->ScaleForAspect(c.aspect), c.scale, 1e-6f) << c.aspect;

    auto* camera = engine::SceneObject::Create("Main");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // 1500 / 1000 is the 1.5 case again, this time reaching the background through the running
    // component.
    engine::Screen::SetResolution(1500, 1000, true);
    auto* background = engine::SceneObject::Create("Art");
    auto* second = Spawn<ColoringBGSizeAdjuster>("Adjuster");
    // Set before the frame in which the component scales it.
    second->BGImageTransform = background->transform();
    Frames(1);
    EXPECT_NEAR(background->transform()->localScale().x, 0.143375f, 1e-6f);
}

TEST_F(PaintingPageTest, TheStickerMenuSwapsItsButtonsAndDropsItsStickerOnHide) {
    auto* menu = Spawn<StickerUnlockedMenuController>("Sticker");
    auto* colouring = engine::SceneObject::Create("Colouring");
    auto* done = engine::SceneObject::Create("Done");
    // The handle reads as false once its object is destroyed, so it can still be tested after the
    // hide, when a plain pointer would dangle.
    engine::Ref<engine::SceneObject> sticker = engine::SceneObject::Create("Sticker");
    menu->coloringMenuButton = colouring;
    menu->genericDoneButton = done;
    menu->activeSticker = sticker;
    menu->DisplayOnlyDoneButton();
    EXPECT_FALSE(colouring->activeSelf());
    EXPECT_TRUE(done->activeSelf());
    menu->DisplayPlaysetMenuOption();
    EXPECT_TRUE(colouring->activeSelf());
    EXPECT_FALSE(done->activeSelf());
    menu->ShowMenu(0.0f);
    menu->HideMenu(0.0f);
    // The check comes a frame after the hide, by which time the sticker is destroyed and the menu
    // itself is inactive.
    Frames(1);
    EXPECT_FALSE(sticker);
    EXPECT_FALSE(menu->sceneObject()->activeSelf());
}

}  // namespace
