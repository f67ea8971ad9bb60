// Loading a chosen pack's pages: descriptors, then each page's thumbnail, line art and sprites,
// in page order; what is released when a page is chosen, on the way back and on failure; and
// the page grid's thumbnails from the child's saved pictures.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "coloring/crayon_factory/coloring_assets_loader.h"
#include "coloring/crayon_factory/submenu_activity_controller.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "engine/image/image_conversion.h"
#include "engine/scene/scene_object.h"
#include "tests/coloring/page_content_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using namespace Tamblin::Activities::VorboCrayonFactory::Submenu;
namespace fs = std::filesystem;

namespace {

// Drives the submenu controller through whole pack loads over a content folder written per test,
// stepping frames by hand so each stage can be seen. A test writes its pages, mounts them, builds
// a pack and a controller, calls LoadPages and then runs frames until the controller reports an
// end. What is kept or released is judged by the reference counts that Holds adds up for a page.
// One test calls the page asset loader directly, and the last feeds saved pictures into the page
// grid.
class PageLoadingTest : public coloring_test::PageContentTest {
protected:
    // A controller counting how its pack load ended.
    struct Outcome {
        // Counters rather than flags, so an end reported twice fails a test just as a missing one
        // does.
        int finished = 0;
        int failed = 0;
    };
    // The callbacks hold the outcome by reference, so it must outlive every event the controller
    // can still raise.
    SubmenuActivityController* Controller(Outcome& outcome) {
        auto* controller = Spawn<SubmenuActivityController>("Submenu");
        controller->LoadingFinished.Add([&outcome] { ++outcome.finished; });
        controller->LoadingFailed.Add([&outcome] { ++outcome.failed; });
        return controller;
    }
};

}  // namespace

namespace {

// A handle without a result gives an empty string in its place, so a failed descriptor shows up as
// a wrong order rather than a null access.
std::vector<std::string> PageIds(const PageDownloadHandles& handles) {
    std::vector<std::string> ids;
    for (const auto& handle : handles) ids.push_back(handle.Result() ? handle.Result()->ID() : "");
    return ids;
}

TEST_F(PageLoadingTest, APackLoadsInPageOrderAndIsReportedOnceEverythingIsIn) {
    // Listed out of page order, so the descriptors arrive out of it.
    Page("third", 2, 2);
    Page("first", 0, 2);
    Page("second", 1, 2);
    // Mounting writes the catalogue from what Page has registered so far, so every page has to be
    // written first.
    Mount();
    PackContentData* pack = Pack("three", {"third", "first", "second"});
    Outcome outcome;
    auto* controller = Controller(outcome);

    controller->LoadPages(pack);
    EXPECT_EQ(controller->selectedPack.get(), pack);
    EXPECT_TRUE(controller->pageDownloadHandles->empty());  // nothing arrives inside the call
    // One frame brings the descriptors, already sorted by index: pack order 2, 0, 1 becomes 0, 1,
    // 2. The pieces are still under way, hence no finish yet.
    Frames(1);
    EXPECT_EQ(PageIds(*controller->pageDownloadHandles),
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(outcome.finished, 0);
    Frames(3);
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(outcome.failed, 0);
    ASSERT_EQ(controller->pageAssetsDownloadHandles.size(), 3u);
    // Descriptors and asset records run in parallel: entry i of both lists belongs to the same
    // page.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& record = *controller->pageAssetsDownloadHandles[i];
        const std::string page = PageIds(*controller->pageDownloadHandles)[i];
        EXPECT_NE(record.thumbnail.Result(), nullptr) << page;
        EXPECT_EQ(record.lineArt.Result()->text(), PictureBytes(2)) << page;
        EXPECT_EQ(record.assets.size(), 2u) << page;
        EXPECT_EQ(Holds(*pack, page), 5) << page;  // descriptor, thumbnail, line art, 2 sprites
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PageLoadingTest, ChoosingAPageKeepsItAloneAndGoingBackReleasesEverythingOnce) {
    Page("first", 0, 1);
    Page("second", 1, 0);  // a page without sprites loads too
    Page("third", 2, 2);
    Mount();
    PackContentData* pack = Pack("three", {"first", "second", "third"});
    Outcome outcome;
    auto* controller = Controller(outcome);
    controller->LoadPages(pack);
    ASSERT_TRUE(RunUntil([&] { return outcome.finished == 1; }));
    EXPECT_TRUE(controller->pageAssetsDownloadHandles[1]->assets.empty());

    // The selection must be set before the release, because it is what tells ReleaseUnused which
    // page to spare.
    controller->selectedPage = (*controller->pageDownloadHandles)[1].Result();
    controller->ReleaseUnused();
    EXPECT_EQ(Holds(*pack, "first"), 0);
    // Descriptor, thumbnail and line art make 3, as this page has no sprites.
    EXPECT_EQ(Holds(*pack, "second"), 3);
    EXPECT_EQ(Holds(*pack, "third"), 0);
    EXPECT_EQ(controller->pageDownloadHandles->size(), 3u);  // the entries stay

    // Back to the pack screen: nothing selected, so the kept page goes too, and a second pass
    // finds nothing left to release.
    controller->selectedPage = nullptr;
    controller->ReleaseUnused();
    controller->ReleaseUnused();
    for (const char* page : {"first", "second", "third"}) EXPECT_EQ(Holds(*pack, page), 0) << page;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PageLoadingTest, AFailedPackIsReportedByNameAndReleasesWhatLoaded) {
    struct Case {
        const char* name;
        std::vector<std::string> pages;
        std::vector<std::string> missing;
        const char* error;
        // The address stays in the catalogue and the load succeeds; only decoding the picture
        // fails.
        bool secondLineArtCut = false;
    };
    // Each case breaks a different stage. "ghost" needs no entry in the missing list, since no
    // such page is ever written. In the last case the third page's Sprite0 still loads, so a
    // partly loaded page has to be given back too.
    const Case cases[] = {
        {"no pages", {}, {}, "Failed to load assets for pack broken"},
        {"an unreadable line art",
         {"first", "second", "third"},
         {},
         "Failed to load assets for page second",
         true},
        {"a missing page",
         {"first", "ghost", "third"},
         {},
         "Failed to load page Pages/ghost of pack broken"},
        {"a missing line art",
         {"first", "second", "third"},
         {"Art/second/LineArt"},
         "Failed to load assets for page second"},
        {"a missing sprite",
         {"first", "second", "third"},
         {"Art/third/Sprite1"},
         "Failed to load assets for page third"},
    };
    int mount = 0;
    for (const Case& c : cases) {
        // The root has to change before the pages are written, because Write resolves its paths
        // against it. It stays below dir, so TearDown clears every mount.
        root = dir / std::to_string(mount++);
        Page("first", 0, 1);
        Page("second", 1, 1, c.secondLineArtCut);
        Page("third", 2, 2);
        Mount(c.missing);
        // Two cases expect the same message for the second page, so an earlier case's log must not
        // satisfy a later one.
        log.Clear();
        // Nothing here clears this list, so its growth is compared: one entry for the cut line
        // art, none for the other cases.
        const std::size_t contentErrors = engine::World::Current().contentErrors().size();
        PackContentData* pack = Pack("broken", c.pages);
        Outcome outcome;
        auto* controller = Controller(outcome);
        controller->LoadPages(pack);
        EXPECT_EQ(outcome.failed, 0) << c.name;  // never inside the call
        ASSERT_TRUE(RunUntil([&] { return outcome.failed > 0; })) << c.name;
        // Extra frames after the first report give a second failure or a late finish the chance to
        // show.
        Frames(2);
        EXPECT_EQ(outcome.failed, 1) << c.name;
        EXPECT_EQ(outcome.finished, 0) << c.name;
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.error)) << c.name << "\n" << log.Dump();
        const auto& reported = engine::World::Current().contentErrors();
        // An assertion that stops the test, because the last entry is read next and the list could
        // be empty.
        ASSERT_EQ(reported.size(), contentErrors + (c.secondLineArtCut ? 1 : 0)) << c.name;
        if (c.secondLineArtCut) {
            EXPECT_THAT(reported.back(),
                        ::testing::StartsWith("Colouring page 'second', field 'lineArt': Image "
                                              "'second line art' could not be decoded"));
        }
        // Unlike ReleaseUnused, which keeps the entries, a failure empties both lists.
        EXPECT_TRUE(controller->pageDownloadHandles->empty()) << c.name;
        EXPECT_TRUE(controller->pageAssetsDownloadHandles.empty()) << c.name;
        for (const auto& page : c.pages) EXPECT_EQ(Holds(*pack, page), 0) << c.name << " " << page;
        // The outcome ends with this iteration, so the controller whose callbacks refer to it goes
        // first.
        engine::Object::DestroyImmediate(controller->sceneObject());
    }
}

TEST_F(PageLoadingTest, LeavingBeforeAPageIsChosenReleasesThePack) {
    Page("first", 0, 1);
    Page("second", 1, 2);
    Mount();
    for (int framesBeforeLeaving : {0, 1, 10}) {  // descriptors under way, pieces under way, loaded
        PackContentData* pack = Pack("two", {"first", "second"});
        Outcome outcome;
        auto* controller = Controller(outcome);
        controller->LoadPages(pack);
        Frames(framesBeforeLeaving);
        // The frames that follow let loads already started come in, so a piece arriving after the
        // controller is gone would still be counted as a hold.
        engine::Object::Destroy(controller->sceneObject());
        Frames(5);
        EXPECT_EQ(Holds(*pack, "first"), 0) << framesBeforeLeaving;
        EXPECT_EQ(Holds(*pack, "second"), 0) << framesBeforeLeaving;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PageLoadingTest, TheLoaderCallsBackOnceAndKeepsAPageWithoutSpritesEmpty) {
    Page("only", 0, 0);
    Mount();
    auto* page = engine::Resources::Load<PageContentData>("Pages/only");
    ASSERT_NE(page, nullptr);
    int calls = 0;
    auto record = ColoringAssetsLoader::LoadPageAssets(*page, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(record->assets.empty());
    // The second release must be harmless: both handles end up invalid and no error is logged.
    record->Release();
    record->Release();
    EXPECT_FALSE(page->Thumbnail().IsValid());
    EXPECT_FALSE(page->LineArt().IsValid());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

using coloring_test::TableGallery;

TEST_F(PageLoadingTest, TheGridShowsTheNewestSavedPictureOfAPageElseItsOwnThumbnail) {
    Page("saved", 0, 0);
    Page("unreadable", 1, 0);
    Page("fresh", 2, 0);
    Mount();
    // This sits beside the mounted root, not inside it, as a saved picture is not content. Its
    // side of 4 pixels is what identifies it in the result.
    const fs::path file = dir / "saved_ui.png";
    WritePicture(file, 4);
    TableGallery gallery;
    gallery.latest["saved"] =
        GalleryItem("saved", "pack", "", GalleryItem::UriOf(file.string()), "");
    // This file is never written, so the gallery names a picture that cannot be read.
    gallery.latest["unreadable"] =
        GalleryItem("unreadable", "pack", "", GalleryItem::UriOf((dir / "gone.png").string()), "");

    Outcome outcome;
    auto* controller = Controller(outcome);
    // The indexes, not this list, set the order: saved is 0, unreadable 1 and fresh 2, which the
    // checks below rely on.
    controller->LoadPages(Pack("three", {"fresh", "saved", "unreadable"}));
    ASSERT_TRUE(RunUntil([&] { return outcome.finished == 1; }));

    std::vector<GalleryItem> latest;
    // Walking the sorted handles gives one item per page in page order. The page missing from the
    // table gets a default item.
    for (const auto& handle : *controller->pageDownloadHandles)
        latest.push_back(
            gallery.Latest(handle.Result()->ID(), handle.Result()->Category()).Current());
    auto thumbnails = controller->PageThumbnails(latest);
    ASSERT_EQ(thumbnails.size(), 3u);
    ASSERT_NE(thumbnails[0], nullptr);
    // A different sprite from the page's own shows that the saved picture was used; the other two
    // pages must return the very sprite already loaded.
    EXPECT_NE(thumbnails[0], controller->pageAssetsDownloadHandles[0]->thumbnail.Result());
    EXPECT_EQ(thumbnails[0]->texture()->width(), 4);
    EXPECT_EQ(thumbnails[1], controller->pageAssetsDownloadHandles[1]->thumbnail.Result());
    EXPECT_EQ(thumbnails[2], controller->pageAssetsDownloadHandles[2]->thumbnail.Result());
}

}  // namespace
