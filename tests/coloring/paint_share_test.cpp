// The share menu: the screenshot's crop, the free-storage check against the PNG's size, and the
// export into the gallery album with its permission and its answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "coloring/screen/paint_share_controller.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/stores/coloring_info_holder.h"
#include "engine/android/android_device.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tests/coloring/recording_toolbar.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using QXV::Coloring::PaintShareController;
using namespace engine;

namespace {

// The ending is the file name that "page.01" from SetUp turns into, so this text only fits exports
// made while that name is set.
constexpr const char* kSaved = "Printable page saved to gallery succesfully::page_01.png";

// Puts the share menu on an Android platform with plenty of free storage and a small picture
// already set. A test then changes just the storage, permission or failure it is about.
class PaintShareTest : public testkit::WorldTest {
protected:
    // Members are built after the base class and in this order, so the test world already exists
    // when the next line spawns the menu into it.
    std::filesystem::path data = testkit::TestTempPath("share_");
    PaintShareController* share = Spawn<PaintShareController>("ShareMenu");
    Texture2D picture{8, 6};

    void SetUp() override {
        // A file left by an earlier run would satisfy the exists checks without any export, so the
        // folder is emptied before it is made.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Application::SetPersistentDataPath(data.string());
        Application::SetPlatform(RuntimePlatform::Android);
        // 1 << 30 is 1073741824 free bytes, the figure the export test looks for in the log.
        AndroidDevice::SetStorageSpace(StorageSpace{1 << 30, 4096});
        // The single blue pixel makes the picture recognisable when the kept copy is read back in
        // the back-button test.
        picture.SetPixel(2, 2, Color(0, 0, 1, 1));
        picture.Apply();
        share->SetPicture(&picture, "page.01");
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    // The gallery writes below the persistent data path that SetUp points at the temporary folder,
    // which is why an export can be checked as a plain file.
    std::filesystem::path Exported() const {
        return data / "Gallery" / PaintShareController::kAlbum / "page_01.png";
    }
};

TEST_F(PaintShareTest, NamesCropsAndSizes) {
    EXPECT_EQ(share->mFileName(), "page_01.png");
    // Each dot in the name becomes an underscore before the extension is added, so the only dot
    // left is the one in ".png".
    share->SetPicture(&picture, "a.b.c");
    EXPECT_EQ(share->mFileName(), "a_b_c.png");
    struct Case {
        int w, h, cropWidth, cropX;
    };
    // The expected widths fit 1.33 times the height, cut to a whole number and capped at the full
    // width. For 1920x1080, 1080 * 1.33 = 1436.4 gives 1436, and (1920 - 1436) / 2 = 242 centres
    // it. For 1536x2048, 2723 would be too wide, so all 1536 columns stay and x is 0. For 400x300
    // the half pixel left over on each side becomes 1.
    for (const Case& c : {Case{2048, 1536, 2042, 3}, Case{1536, 2048, 1536, 0},
                          Case{400, 300, 399, 1}, Case{1920, 1080, 1436, 242}}) {
        EXPECT_EQ(PaintShareController::CropWidth(c.w, c.h), c.cropWidth) << c.w << "x" << c.h;
        EXPECT_EQ(PaintShareController::CropX(c.w, c.h), c.cropX) << c.w << "x" << c.h;
    }
    // A tenth is added to the picture's own size as headroom: 2,000,000 + 200,000.
    EXPECT_EQ(PaintShareController::RequiredBytes(2'000'000), 2'200'000u);
}

TEST_F(PaintShareTest, TheShareButtonWithNothingCapturedLogsTheMissingPicture) {
    // The picture SetUp handed over does not count here: without a kept screenshot, OnShare finds
    // no texture to measure.
    share->OnShare();
    EXPECT_TRUE(
        log.Has(LogType::Error, "PaintShareController::CheckDeviceEnoughSpace - invalid texture"));
    // An export answers a frame after it starts, so frames must pass before an empty list proves
    // that none was begun.
    Frames(2);
    EXPECT_TRUE(PhotoGalleryHost::savedFiles().empty());
}

TEST_F(PaintShareTest, ExportsOnceAtATimeAndReportsTheGallerysAnswer) {
    // The space and permission checks log within this call, while the gallery's answer arrives
    // with a later frame. That gap is what isInSavingProcess covers.
    share->ExportImage(&picture, share->mFileName());
    EXPECT_TRUE(log.Has("**SAVE TO CAMERA ROLL** freeDiskSpace = 1073741824"));
    EXPECT_TRUE(log.Has("**SAVE TO CAMERA ROLL** Sufficient disk space"));
    EXPECT_TRUE(
        log.Has("PaintShareController::SaveImageToGallery - Save page to gallery. Permission "
                "Granted"));
    EXPECT_TRUE(share->isInSavingProcess());
    // This call is dropped, not queued: after the answer the gallery holds one file, and it is the
    // first one.
    share->ExportImage(&picture, "second.png");  // one at a time
    Frames(1);
    EXPECT_FALSE(share->isInSavingProcess());
    EXPECT_TRUE(log.Has(kSaved));
    EXPECT_TRUE(log.Has("Printable page saved to gallery succesfully::" + Exported().string()));
    EXPECT_TRUE(std::filesystem::exists(Exported()));
    EXPECT_EQ(PhotoGalleryHost::savedFiles().size(), 1u);

    // The device refuses the write: a warning, nothing retried.
    PhotoGalleryHost::SetWritesFail(true);
    // The saving flag must clear after a refused write too, or every later export would be turned
    // away as a second one.
    share->ExportImage(&picture, share->mFileName());
    Frames(1);
    EXPECT_TRUE(log.Has(LogType::Warning, "Failed to save printable page to gallery::page_01.png"));
    EXPECT_FALSE(share->isInSavingProcess());
}

TEST_F(PaintShareTest, SpaceAndPermissionDecideWhetherTheGalleryIsAsked) {
    // Too little room for the PNG and a tenth more: nothing leaves.
    AndroidDevice::SetStorageSpace(StorageSpace{64, 4096});
    // A PNG's signature, header and chunk framing alone take 57 bytes and its compressed data at
    // least 8 more, so even this tiny picture cannot fit in 64.
    share->ExportImage(&picture, share->mFileName());
    EXPECT_TRUE(log.Has("**SAVE TO CAMERA ROLL** Not enough disk space"));
    EXPECT_FALSE(share->isInSavingProcess());

    // Permission not granted: the export ends at once.
    AndroidDevice::SetStorageSpace(StorageSpace{1 << 30, 4096});
    PhotoGalleryHost::SetWritePermission(GalleryPermission::ShouldAsk);
    // Storage is ample again, so permission is the only thing left that can stop this export. It
    // fails within the call, with no frame needed.
    share->ExportImage(&picture, share->mFileName());
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "Failed to save printable page to gallery. Permissions Denied. Change "
                        "permissions!"));
    EXPECT_FALSE(share->isInSavingProcess());
    Frames(2);
    EXPECT_TRUE(PhotoGalleryHost::savedFiles().empty());

    // A no to the parent's question asks the system nothing; a yes asks it.
    share->PermissionDialogResponse(false);
    EXPECT_EQ(PhotoGalleryHost::permissionRequests(), 0);
    share->PermissionDialogResponse(true);
    EXPECT_EQ(PhotoGalleryHost::permissionRequests(), 1);
    // The request is granted at once, and the export below relies on that, since permission was
    // still ShouldAsk until here.
    EXPECT_EQ(share->HasPermissionToSave(), GalleryPermission::Granted);

    // A free-space query that fails lets the export try.
    AndroidDevice::SetFailure("android.os.StatFs", "<init>");
    share->ExportImage(&picture, share->mFileName());
    // The failed query reads as 2^64 - 1, the largest unsigned 64-bit number, so the comparison
    // with the needed bytes passes.
    EXPECT_TRUE(log.Has("**SAVE TO CAMERA ROLL** freeDiskSpace = 18446744073709551615"));
    Frames(1);
    EXPECT_TRUE(log.Has(kSaved));
}

TEST_F(PaintShareTest, BackLeavesThePageOnce) {
    using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
    using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;
    auto* toolbar = coloring_test::MakeRecordingToolbar();
    auto* page = Spawn<QXV::UI::Coloring::PaintingUIController>("PaintingUI");
    page->coloringMenu = toolbar;
    // The menu and the page controller share one toolbar, so a back step shows up in its count
    // whichever of them asks for it.
    share->ColoringMenuController = toolbar;
    share->PaintController = page;

    share->OnBackButton();  // the toolbar's own back: out to page selection
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PageSelection);
    // A different screen is set by hand so that a second tap which still acted would show, by
    // putting PageSelection back.
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::PackSelection);
    share->OnBackButton();
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PackSelection)
        << "a second tap does nothing";

    // The hardware back: the kept picture goes, the menu hides, the page leaves.
    share->SaveImageToCamRoll(&picture);
    ASSERT_NE(share->camRollTexture(), nullptr);
    // RGB24 has no alpha channel, so the kept picture is opaque whatever the source held.
    EXPECT_EQ(share->camRollTexture()->format(), TextureFormat::RGB24);
    EXPECT_EQ(share->camRollTexture()->GetPixel(2, 2).b, 1.0f);
    share->BackButton();
    EXPECT_EQ(share->camRollTexture(), nullptr);
    // The count is read after two OnBackButton calls and one BackButton, and stands at one for all
    // three.
    EXPECT_EQ(toolbar->backs, 1);
    Frames(1);
    EXPECT_FALSE(share->sceneObject()->activeSelf());
}

TEST_F(PaintShareTest, TheScreenshotIsCutFromTheCameraAndExported) {
    // At this size the crop is 399 wide and starts at screen x 1, the third case of the crop table
    // above.
    Screen::SetResolution(400, 300, true);
    auto* cameraObject = SceneObject::Create("ScreenshotCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Half the view's height is 0.5, so one world unit fills all 300 rows and the unit quad is 300
    // pixels wide.
    camera->SetOrthographicSize(0.5f);
    // The camera starts switched off, and the test expects it to be off again once the picture is
    // taken.
    cameraObject->SetActive(false);
    share->screenshotCamera = camera;
    Texture2D red(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) red.SetPixel(x, y, Color(1, 0, 0, 1));
    red.Apply();
    auto* page = SceneObject::Create("Page")->AddComponent<Renderer>();
    auto* material = Material::Create(std::string(BuiltinShaders::kAlphaBlend));
    material->SetMainTexture(&red);
    page->SetSharedMaterial(material);
    auto* back = SceneObject::Create("Back");
    auto* save = SceneObject::Create("Save");
    share->Back = back;
    share->Save = save;

    // The coroutine runs up to its first wait inside this call, so both buttons must already be
    // hidden before any frame is drawn; otherwise they could end up in the picture.
    share->StartCoroutine(share->OnTakeScreenShot());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(save->activeSelf());
    // The capture takes several steps, so the test waits for the final log line and does not count
    // frames.
    EXPECT_TRUE(RunUntil([&] { return log.Has(kSaved); }, 1.0)) << log.Dump();
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(cameraObject->activeSelf());
    Texture2D* kept = share->camRollTexture();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width(), 399);
    EXPECT_EQ(kept->height(), 300);
    EXPECT_EQ(kept->format(), TextureFormat::RGB24);
    // The page quad, one unit square, fills the picture's height from screen x 50 to 350.
    EXPECT_EQ(kept->GetPixel(199, 150).r, 1.0f);
    // Kept x is screen x minus the crop's 1. Column 49 is therefore screen column 50, the first
    // one of the page, and column 48 lies just outside it.
    EXPECT_EQ(kept->GetPixel(49, 150).r, 1.0f);
    EXPECT_LT(kept->GetPixel(48, 150).r, 0.5f);
    EXPECT_TRUE(std::filesystem::exists(Exported()));

    // The kept picture lives until the menu is left, and OnBack must let go of it just as
    // BackButton does.
    share->OnBack();
    EXPECT_EQ(share->camRollTexture(), nullptr);
}

}  // namespace
