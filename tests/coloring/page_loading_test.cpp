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
#include "engine/content/config_asset.h"
#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/image/image_conversion.h"
#include "engine/scene/scene_object.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using namespace Tamblin::Activities::VorboCrayonFactory::Submenu;
namespace fs = std::filesystem;

namespace {

// A content folder of pages "Pages/<name>", each with a thumbnail, line art and `sprites`
// asset sprites under "Art/<name>/...". Addresses listed in `missing` are left out of the
// catalogue, so their loads fail.
class PageLoadingTest : public testkit::WorldTest {
protected:
    fs::path dir = testkit::TestTempPath("page_loading_");
    fs::path root = dir / "content";  // a new root per mount: the catalogue is read once per root
    std::map<std::string, std::string> catalogue;

    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    void Asset(const std::string& address, const std::string& file, const std::string& text) {
        Write("Resources/" + file, text);
        catalogue[address] = "Resources/" + file.substr(0, file.find('.'));
    }
    void Page(const std::string& name, int index, int sprites) {
        const std::string art = "Art/" + name + "/";
        std::string assets;
        for (int i = 0; i < sprites; ++i) {
            std::string address = art + "Sprite" + std::to_string(i);
            Asset(address, address + ".asset.json", R"({"type": "Engine.Sprite", "fields": {}})");
            assets += (i ? ", " : "") + std::string(R"({"m_AssetGUID": ")") + address + "\"}";
        }
        Asset(art + "Thumbnail", art + "Thumbnail.asset.json",
              R"({"type": "Engine.Sprite", "fields": {}})");
        Asset(art + "LineArt", art + "LineArt.bytes", "outlines");
        Asset(
            "Pages/" + name, "Pages/" + name + ".asset.json",
            R"({"type": "Tamblin.Activities.VorboCrayonFactory.Data.PageContentData", "fields": {)"
            R"("id": ")" +
                name + R"(", "category": "pack", "index": )" + std::to_string(index) +
                R"(, "thumbnail": {"m_AssetGUID": ")" + art +
                R"(Thumbnail"},)"
                R"("lineArt": {"m_AssetGUID": ")" +
                art + R"(LineArt"}, "assets": [)" + assets + "]}}");
    }
    // Mounts the content with the given addresses left out of the catalogue.
    void Mount(const std::vector<std::string>& missing = {}) {
        std::string assets;
        for (const auto& [address, location] : catalogue) {
            if (std::find(missing.begin(), missing.end(), address) != missing.end()) continue;
            assets += (assets.empty() ? "" : ", ") + ("\"" + address + "\": \"" + location + "\"");
        }
        Write("addressables.json", "{\"assets\": {" + assets + "}}");
        engine::Content::Mount(root);
    }
    PackContentData* Pack(const std::string& id, const std::vector<std::string>& pages) {
        auto* pack = engine::ConfigAsset::CreateInstance<PackContentData>();
        pack->SetID(id);
        for (const auto& page : pages) pack->assets.emplace_back("Pages/" + page);
        return pack;
    }

    // A controller counting how its pack load ended.
    struct Outcome {
        int finished = 0;
        int failed = 0;
    };
    SubmenuActivityController* Controller(Outcome& outcome) {
        auto* controller = Spawn<SubmenuActivityController>("Submenu");
        controller->LoadingFinished.Add([&outcome] { ++outcome.finished; });
        controller->LoadingFailed.Add([&outcome] { ++outcome.failed; });
        return controller;
    }

    // The holds on a page's descriptor (through the pack's reference) and on its pieces.
    static int Holds(PackContentData& pack, const std::string& page) {
        int holds = 0;
        for (auto& reference : pack.Assets())
            if (reference.AssetGUID() == "Pages/" + page)
                holds += reference.OperationHandle().ReferenceCount();
        auto* data = engine::Resources::Load<PageContentData>("Pages/" + page);
        if (!data) return holds;
        holds += data->Thumbnail().OperationHandle().ReferenceCount();
        holds += data->LineArt().OperationHandle().ReferenceCount();
        for (auto& asset : data->Assets()) holds += asset.OperationHandle().ReferenceCount();
        return holds;
    }
};

}  // namespace

namespace {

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
    Mount();
    PackContentData* pack = Pack("three", {"third", "first", "second"});
    Outcome outcome;
    auto* controller = Controller(outcome);

    controller->LoadPages(pack);
    EXPECT_EQ(controller->selectedPack.get(), pack);
    EXPECT_TRUE(controller->pageDownloadHandles->empty());  // nothing arrives inside the call
    Frames(1);
    EXPECT_EQ(PageIds(*controller->pageDownloadHandles),
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(outcome.finished, 0);
    Frames(3);
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(outcome.failed, 0);
    ASSERT_EQ(controller->pageAssetsDownloadHandles.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& record = *controller->pageAssetsDownloadHandles[i];
        const std::string page = PageIds(*controller->pageDownloadHandles)[i];
        EXPECT_NE(record.thumbnail.Result(), nullptr) << page;
        EXPECT_EQ(record.lineArt.Result()->text(), "outlines") << page;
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

    controller->selectedPage = (*controller->pageDownloadHandles)[1].Result();
    controller->ReleaseUnused();
    EXPECT_EQ(Holds(*pack, "first"), 0);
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
    };
    const Case cases[] = {
        {"no pages", {}, {}, "Failed to load assets for pack broken"},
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
        root = dir / std::to_string(mount++);
        Page("first", 0, 1);
        Page("second", 1, 1);
        Page("third", 2, 2);
        Mount(c.missing);
        log.Clear();
        PackContentData* pack = Pack("broken", c.pages);
        Outcome outcome;
        auto* controller = Controller(outcome);
        controller->LoadPages(pack);
        EXPECT_EQ(outcome.failed, 0) << c.name;  // never inside the call
        ASSERT_TRUE(RunUntil([&] { return outcome.failed > 0; })) << c.name;
        Frames(2);
        EXPECT_EQ(outcome.failed, 1) << c.name;
        EXPECT_EQ(outcome.finished, 0) << c.name;
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.error)) << c.name << "\n" << log.Dump();
        EXPECT_TRUE(controller->pageDownloadHandles->empty()) << c.name;
        EXPECT_TRUE(controller->pageAssetsDownloadHandles.empty()) << c.name;
        for (const auto& page : c.pages) EXPECT_EQ(Holds(*pack, page), 0) << c.name << " " << page;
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
    record->Release();
    record->Release();
    EXPECT_FALSE(page->Thumbnail().IsValid());
    EXPECT_FALSE(page->LineArt().IsValid());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

// A picture store answering from a table; pages not in it have no picture.
class TableGallery : public IColoringGallery {
public:
    std::map<std::string, GalleryItem> latest;
    std::vector<std::string> asked;

    SingleValueEnumerator<bool> Save(const GallerySaveRequest&) override {
        return SingleValueEnumerator<bool>(false);
    }
    SingleValueEnumerator<std::vector<GalleryItem>> Get(int) override {
        return SingleValueEnumerator<std::vector<GalleryItem>>({});
    }
    SingleValueEnumerator<GalleryItem> Latest(const std::string& id,
                                              const std::string& category) override {
        asked.push_back(id + "/" + category);
        auto it = latest.find(id);
        return SingleValueEnumerator<GalleryItem>(it == latest.end() ? GalleryItem() : it->second);
    }
};

TEST_F(PageLoadingTest, TheGridShowsTheNewestSavedPictureOfAPageElseItsOwnThumbnail) {
    Page("saved", 0, 0);
    Page("unreadable", 1, 0);
    Page("fresh", 2, 0);
    Mount();
    engine::Texture2D* picture = engine::Texture2D::Create(4, 4);
    const fs::path file = dir / "saved_ui.png";
    {
        auto png = engine::ImageConversion::EncodeToPNG(*picture);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
    TableGallery gallery;
    gallery.latest["saved"] =
        GalleryItem("saved", "pack", "", GalleryItem::UriOf(file.string()), "");
    gallery.latest["unreadable"] =
        GalleryItem("unreadable", "pack", "", GalleryItem::UriOf((dir / "gone.png").string()), "");

    Outcome outcome;
    auto* controller = Controller(outcome);
    controller->LoadPages(Pack("three", {"fresh", "saved", "unreadable"}));
    ASSERT_TRUE(RunUntil([&] { return outcome.finished == 1; }));

    auto thumbnails = controller->PageThumbnails(gallery);
    EXPECT_EQ(gallery.asked,
              (std::vector<std::string>{"saved/pack", "unreadable/pack", "fresh/pack"}));
    ASSERT_EQ(thumbnails.size(), 3u);
    ASSERT_NE(thumbnails[0], nullptr);
    EXPECT_NE(thumbnails[0], controller->pageAssetsDownloadHandles[0]->thumbnail.Result());
    EXPECT_EQ(thumbnails[0]->texture()->width(), 4);
    EXPECT_EQ(thumbnails[1], controller->pageAssetsDownloadHandles[1]->thumbnail.Result());
    EXPECT_EQ(thumbnails[2], controller->pageAssetsDownloadHandles[2]->thumbnail.Result());
}

}  // namespace
