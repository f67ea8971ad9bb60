// The colouring catalogue and the hand-over: the pack in the content, loading a reference
// without loading it twice, the run-long holders, joined items, picture files as textures, and
// the hex colour reading.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "coloring/stores/addressable_content.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/combined_content_data.h"
#include "coloring/stores/content_context.h"
#include "coloring/stores/file_texture_loader.h"
#include "coloring/stores/hex_color_utils.h"
#include "coloring/stores/pack_content_data.h"
#include "core/extensions/addressable_content_extensions.h"
#include "engine/content/config_asset.h"
#include "engine/content/text_asset.h"
#include "engine/image/image_conversion.h"
#include "engine/render/sprite.h"
#include "tests/coloring/painting_fixture.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using ColoringPages::ColoringPageSettings;
using QXV::Context::ContentContext;
using QXV::Extensions::AddressableContentExtensions;
namespace fs = std::filesystem;

namespace {

class CatalogueTest : public testkit::WorldTest {
protected:
    // Mounts the project's own content, so keys such as "Coloring/Packs" refer to real assets and
    // a change to those can fail these tests.
    void SetUp() override { MountContent("content"); }

    // Starts the load, or joins one already made, and steps one frame so that it can complete. The
    // result is null when nothing was loaded, so callers check it before use. The hold taken on
    // the reference is not given back here.
    template <class T>
    T* Loaded(engine::AssetReference& reference) {
        auto handle = AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<T>(reference);
        Frames(1);
        return handle.Result();
    }
};

TEST_F(CatalogueTest, TheColouringPackLoadsWithItsPageLineArtAndColours) {
    auto packs =
        engine::Addressables::LoadAssetAsync<ColoringContentDataCollection>("Coloring/Packs");
    Frames(1);
    ASSERT_NE(packs.Result(), nullptr) << log.Dump();
    // The order in the collection matters to the checks below: robots come first and vehicles
    // second.
    ASSERT_EQ(packs.Result()->Collection().size(), 2u);
    PackContentData* vehicles = packs.Result()->Collection()[1].get();
    ASSERT_NE(vehicles, nullptr);
    EXPECT_EQ(vehicles->ID(), "vehicles");
    // The flag goes with the number of pages: three vehicles leave something to choose, the single
    // robot page does not.
    EXPECT_TRUE(vehicles->RequiresPageSelection());
    EXPECT_EQ(vehicles->Assets().size(), 3u);
    PackContentData* pack = packs.Result()->Collection()[0].get();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->ID(), "robots");
    EXPECT_FALSE(pack->RequiresPageSelection());
    ASSERT_EQ(pack->Assets().size(), 1u);

    // Follows the references step by step, from the pack to its page and from there to the
    // pictures. Loading the pack alone does not provide the page, so each level needs its own
    // load.
    auto* page = Loaded<PageContentData>(pack->Assets()[0]);
    ASSERT_NE(page, nullptr) << log.Dump();
    EXPECT_EQ(page->ID(), "robot_01");
    EXPECT_EQ(page->Category(), "robots");
    auto* lineArt = Loaded<engine::TextAsset>(page->LineArt());
    ASSERT_NE(lineArt, nullptr);
    // The line art is stored as the bytes of an image file within a text asset and has to be
    // decoded before its pixels can be read.
    auto decoded = engine::ImageConversion::DecodeImage(lineArt->bytes(), "line art");
    EXPECT_EQ(decoded->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(decoded->width(), 256);
    EXPECT_EQ(decoded->GetPixel(0, 0).a, 0.0f);  // clear outside the outlines
    auto* colors = Loaded<engine::Texture>(page->ColorTexture());
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->height(), 256);
    auto* thumbnail = Loaded<engine::Sprite>(page->Thumbnail());
    ASSERT_NE(thumbnail, nullptr);
    // Compares pointers: the thumbnail is a sprite over the very same texture as the colours, not
    // a second copy of it.
    EXPECT_EQ(thumbnail->texture(), colors);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(CatalogueTest, AReferenceLoadsOnceAndEveryCallHoldsItAndCompletesLater) {
    engine::AssetReferenceTextAsset reference("Coloring/Pages/Robot01/LineArt");
    std::vector<std::string> seen;
    auto first =
        AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::TextAsset>(reference);
    auto second = AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::TextAsset>(
        reference);  // under way
    EXPECT_TRUE(first == second);
    // The second call joined the load under way instead of starting another, yet it counts as a
    // holder of its own.
    EXPECT_EQ(first.ReferenceCount(), 2);
    Frames(1);
    ASSERT_TRUE(first.IsDone());
    auto third = AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::TextAsset>(
        reference);  // loaded
    // The load is already done, but the callback still waits for the next frame. Callers can rely
    // on it never running inside AddCompleted, and must not expect its effect straight afterwards.
    third.AddCompleted([&](engine::AsyncOperationHandle<engine::TextAsset> h) {
        seen.push_back(h.Result() ? "line art" : "nothing");
    });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(third.ReferenceCount(), 3);
    Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"line art"});

    // Held until as many releases as calls.
    for (int held = 2; held >= 0; --held) {
        // Releasing through the first handle three times works because all three handles stand for
        // the same operation. The count goes 2, 1, 0, and the last release makes the reference
        // invalid.
        engine::Addressables::Release(first);
        EXPECT_EQ(first.ReferenceCount(), held);
    }
    EXPECT_FALSE(reference.IsValid());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(CatalogueTest, ContentIsCachedWhenNothingBehindItIsLeftToDownload) {
    struct Case {
        // With no keys there is nothing to fetch, so the answer is yes. In the last case one
        // remote key among two is enough to turn it to no.
        std::vector<std::string> keys;
        bool cached;
    };
    for (const Case& c : {Case{{}, true}, Case{{"Coloring/Packs", "Coloring/Pages/Robot01"}, true},
                          Case{{"Coloring/Packs", "pack_remote_demo"}, false}}) {
        auto* content = engine::ConfigAsset::CreateInstance<QXV::Data::AddressableContent>();
        for (const auto& key : c.keys) content->references.emplace_back(key);
        // Collects every answer instead of keeping the last, so a callback that runs twice, or not
        // at all, fails the comparison.
        std::vector<bool> answers;
        content->IsCached([&](bool cached) { answers.push_back(cached); });
        Frames(1);
        EXPECT_EQ(answers, std::vector<bool>{c.cached}) << c.keys.size();
    }
}

TEST_F(CatalogueTest, ThePageSelectionIsReplacedKeptOrClearedWithItsLoads) {
    auto* first = engine::ConfigAsset::CreateInstance<PageContentData>();
    first->SetLineArt(engine::AssetReferenceTextAsset("Coloring/Pages/Robot01/LineArt"));
    first->SetThumbnail(engine::AssetReferenceSprite("Coloring/Pages/Robot01/Thumbnail"));
    auto* second = engine::ConfigAsset::CreateInstance<PageContentData>();
    // Both pages name the same asset but hold separate references. Clearing the second page must
    // therefore release its own hold and leave that of the first alone.
    second->SetLineArt(engine::AssetReferenceTextAsset("Coloring/Pages/Robot01/LineArt"));
    second->SetColorTexture(engine::AssetReferenceTexture("Coloring/Pages/Robot01/Color"));
    ColoringPageSettings::ClearColoringPageSelection();  // nothing selected: nothing happens
    // Loads and selects the pages in turn, so the second selection replaces the first while the
    // line art of the first is still held.
    for (auto* page : {first, second}) {
        page->LineArt().LoadAssetAsync();
        ColoringPageSettings::SelectColoringPage(page);
    }
    second->ColorTexture().LoadAssetAsync();
    Frames(1);
    EXPECT_EQ(ColoringPageSettings::SelectedColoringPage(), second);
    EXPECT_TRUE(first->LineArt().IsValid());  // the page replaced keeps its loads

    // The second page has no thumbnail set. Clearing has to pass over a reference that was never
    // loaded without logging an error.
    ColoringPageSettings::ClearColoringPageSelection();
    EXPECT_EQ(ColoringPageSettings::SelectedColoringPage(), nullptr);
    EXPECT_FALSE(second->LineArt().IsValid());
    EXPECT_FALSE(second->ColorTexture().IsValid());
    EXPECT_TRUE(first->LineArt().IsValid());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(CatalogueTest, TheHoldersStartEmptyInEveryRunAndLetAFreedPackGo) {
    // These values are shared by the whole program and not tied to an object, so without a reset
    // at the start of a run they would carry over from the test before.
    EXPECT_FALSE(ContentContext::ActiveContext().has_value());
    EXPECT_EQ(ContentContext::ActiveCollection(), nullptr);
    EXPECT_EQ(ContentContext::Index(), 0);
    EXPECT_FALSE(ContentContext::ChallengeRunning());
    EXPECT_EQ(Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder::initialScreen(),
              Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen::PackSelection);

    auto* pack = engine::ConfigAsset::CreateInstance<PackContentData>();
    pack->SetID("robots");
    ContentContext::SetActiveContextCollection(pack);
    ContentContext::SetActiveIndex(2);
    auto* button = Spawn<QXV::Context::SetContentContexButton>();
    button->context = "robots";
    // The button sets the context name alone. Collection and index keep the values given above,
    // which shows that the three are stored independently.
    button->SetContext();
    EXPECT_EQ(ContentContext::ActiveContext(), std::optional<std::string>("robots"));
    EXPECT_EQ(ContentContext::ActiveCollection(), pack);
    EXPECT_EQ(ContentContext::Index(), 2);

    // A plain item is the caller's to keep; an asset that is freed reads as none.
    QXV::Data::CombinedContentData joined("all", "all", {}, {}, {pack});
    // The holder keeps a pointer to an item on the stack, so the item must outlive its use there.
    // The pack takes its place again before this scope ends.
    ContentContext::SetActiveContextCollection(&joined);
    EXPECT_EQ(ContentContext::ActiveCollection(), &joined);
    ContentContext::SetActiveContextCollection(pack);
    // Destruction takes effect with the frame that follows. After it the holder answers null
    // rather than handing out a pointer to the freed pack.
    engine::Object::Destroy(pack);
    Frames(1);
    EXPECT_EQ(ContentContext::ActiveCollection(), nullptr);
}

TEST_F(CatalogueTest, AJoinedItemHasItsItemsAssetsInOrder) {
    std::vector<PackContentData*> packs;
    // The empty pack stands in the middle on purpose: it must add nothing and must not end the
    // joining early, so "p2_0" follows directly after "p0_2".
    for (int n : {3, 0, 2}) {
        auto* pack = engine::ConfigAsset::CreateInstance<PackContentData>();
        for (int i = 0; i < n; ++i)
            pack->Assets().emplace_back("p" + std::to_string(packs.size()) + "_" +
                                        std::to_string(i));
        // Comes after the loop because the keys use the size of the list as the pack's index;
        // adding the pack first would shift every name by one.
        packs.push_back(pack);
    }
    QXV::Data::CombinedContentData joined("all_collections", "all_collections", {}, {},
                                          {packs[0], packs[1], packs[2]});
    std::vector<std::string> keys;
    for (auto& reference : joined.Assets()) keys.push_back(reference.RuntimeKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"p0_0", "p0_1", "p0_2", "p2_0", "p2_1"}));
}

TEST_F(CatalogueTest, PictureFilesBecomeTexturesOrNothing) {
    fs::path dir = testkit::TestTempPath("file_texture_");
    fs::create_directories(dir);
    // Writes the bytes unchanged and returns the full path. The stream is a temporary and closes
    // within its statement, so the file is complete when a loader opens it.
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return (dir / name).string();
    };
    // Width and height differ, so a loader that swapped them would be noticed.
    auto picture = painting_test::SolidTexture(6, 3, engine::Color::white());
    std::string png = write("picture.png", engine::ImageConversion::EncodeToPNG(*picture));
    std::string noise = write("noise.jpg", {0x13, 0x37, 0x00, 0xff, 0x42});

    using QXV::Data::FileTextureLoader;
    using QXV::Data::kPicturePixels;
    // With false as the second argument the pixels stay readable from code. The sprite loaded
    // below from the same file has a texture that is not.
    engine::Texture2D* readable = FileTextureLoader::LoadTexture(png, false, kPicturePixels);
    ASSERT_NE(readable, nullptr);
    EXPECT_EQ(readable->width(), 6);
    EXPECT_TRUE(readable->isReadable());
    engine::Sprite* sprite = FileTextureLoader::LoadSprite(png, kPicturePixels);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->texture()->isReadable());
    EXPECT_EQ(sprite->rect().width, 6);
    EXPECT_EQ(sprite->rect().height, 3);
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0, 0));
    // At 100 pixels per unit the 6 x 3 picture measures 0.06 by 0.03 units in the scene.
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);

    // No file is no picture, silently.
    for (const std::string& path : {(dir / "missing.png").string(), dir.string()}) {
        // A folder is treated like a missing file: both give null from either loader.
        EXPECT_EQ(FileTextureLoader::LoadTexture(path, true, kPicturePixels), nullptr) << path;
        EXPECT_EQ(FileTextureLoader::LoadSprite(path, kPicturePixels), nullptr) << path;
    }
    // The log has not been cleared since the test began, so this covers the successful loads above
    // as well.
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
    // A file that does not decode, or not within the budget (6 x 3 is 18 pixels), is a warning
    // naming it.
    for (auto [path, budget] :
         {std::pair{noise, kPicturePixels}, std::pair{png, std::int64_t{17}}}) {
        // Cleared for each pass so that the two warnings counted are those of this file, one from
        // each loader.
        log.Clear();
        // The picture that loaded before is now refused, because its 18 pixels exceed a budget of
        // 17. The limit applies to the pixel count and not to the size of the file.
        EXPECT_EQ(FileTextureLoader::LoadTexture(path, true, budget), nullptr) << path;
        EXPECT_EQ(FileTextureLoader::LoadSprite(path, budget), nullptr) << path;
        EXPECT_EQ(log.Count(engine::LogType::Warning), 2) << log.Dump();
        EXPECT_NE(log.Dump().find(path), std::string::npos) << log.Dump();
    }
    fs::remove_all(dir);
}

TEST_F(CatalogueTest, HexColoursReadSixDigitsWithoutAHash) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    // Digits are read in pairs from the start, and a character that is no digit counts as 0. With
    // the hash the pairs shift: "#f" is 15, "f8" is 248 and "00" is 0. Short text leaves the
    // remaining channels at 0, so "0a" gives 10, 0, 0.
    for (const Case& c :
         {Case{"ff8000", {1, 128 / 255.0f, 0, 1}}, Case{"FF8000", {1, 128 / 255.0f, 0, 1}},
          Case{"#ff8000", {15 / 255.0f, 248 / 255.0f, 0, 1}}, Case{"0a", {10 / 255.0f, 0, 0, 1}}}) {
        engine::Color got = QXV::Misc::Utils::ColorFromHex(c.text);
        EXPECT_NEAR(got.r, c.color.r, 1e-6) << c.text;
        EXPECT_NEAR(got.g, c.color.g, 1e-6) << c.text;
        EXPECT_NEAR(got.b, c.color.b, 1e-6) << c.text;
        EXPECT_EQ(got.a, 1.0f) << c.text;
    }
    EXPECT_EQ(QXV::Misc::Utils::HexToFloat('0'), 0.0f);
    // An invalid character gives the same result as the digit 0, so callers cannot tell the two
    // apart from the returned value.
    EXPECT_EQ(QXV::Misc::Utils::HexToFloat('G'), 0.0f);
    // ColorFromHex accepts lower case all the same, as the first case above shows, so code that
    // calls HexToFloat directly has to convert the letter itself.
    EXPECT_EQ(QXV::Misc::Utils::HexToFloat('c'), 0.0f);  // only upper case reads as a digit
}

}  // namespace
