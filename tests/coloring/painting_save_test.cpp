// Saving a finished picture: three images composed on the graphics device at the quality's
// sizes, upright on every back end, handed to the store with the page's id; and the store's
// JPEG files.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "coloring/painting/painting_save_utility.h"
#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/local_coloring_gallery.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/app/system_info.h"
#include "engine/image/image_conversion.h"
#include "tests/coloring/painting_fixture.h"
#include "tests/kit/temp_path.h"

using namespace painting_test;
using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using engine::Color;
using engine::GraphicsDeviceType;
using Quillmoth::Core::ServiceContainer;

namespace {

// Takes the store's place and keeps a copy of each request, so a test can look at the images after
// the save has returned. It writes no files.
class RecordingGallery : public IColoringGallery {
public:
    SingleValueEnumerator<bool> Save(const GallerySaveRequest& request) override {
        requests.push_back(request);
        return SingleValueEnumerator<bool>(answer);
    }
    // Get and Latest complete the interface and answer with nothing.
    SingleValueEnumerator<std::vector<GalleryItem>> Get(int) override {
        return SingleValueEnumerator<std::vector<GalleryItem>>({});
    }
    SingleValueEnumerator<GalleryItem> Latest(const std::string&, const std::string&) override {
        return SingleValueEnumerator<GalleryItem>(GalleryItem{});
    }
    std::vector<GallerySaveRequest> requests;
    // What Save reports. A test sets it to false to see that the store's refusal reaches the
    // caller.
    bool answer = true;
};

// Compares red, green and blue only, so alpha can differ unnoticed. The margin of 0.03 is about 7
// steps of 255, room for what scaling and blending round away.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f &&
           std::abs(a.b - b.b) < 0.03f;
}

// Puts a recording gallery in the service container and selects a page, because
// PaintingSaveUtility::Save is given neither: it finds the store and the page's id and category by
// itself.
class PaintingSaveTest : public PaintingTest {
protected:
    std::shared_ptr<RecordingGallery> gallery = std::make_shared<RecordingGallery>();
    std::vector<bool> answers;
    // Black in the top-right quarter, clear elsewhere.
    std::unique_ptr<engine::Texture2D> lineArt = [] {
        auto t = std::make_unique<engine::Texture2D>(64, 64);
        // Covers rows and columns 32 to 63 of 64. Marking only one quarter makes a picture turned
        // over either way look different.
        for (int y = 32; y < 64; ++y)
            for (int x = 32; x < 64; ++x) t->SetPixel(x, y, {0, 0, 0, 1});
        t->Apply();
        return t;
    }();

    void SetUp() override {
        PaintingTest::SetUp();
        ServiceContainer::AddService<IColoringGallery>(gallery);
        auto* page = engine::ConfigAsset::CreateInstance<PageContentData>();
        page->SetID("page_7");
        page->SetCategory("vehicles");
        ColoringPages::ColoringPageSettings::SelectColoringPage(page);
        engine::SystemInfo::SetSystemMemorySize(1400);  // Medium: 512 × 1024
    }
    // One stroke in the default colour, which the checks below expect as red, in the corner
    // opposite the line art's black.
    void PaintBottomLeft() {
        Init();
        Paint(Tool(LayerType::Brush, 200), {{{0.1f, 0.1f}, 1}});
    }
    // Appends each answer, so a test sees how often the callback ran as well as what it said.
    void Save(engine::Texture2D* art) {
        PaintingSaveUtility::Save(manager->CanvasTexture(), art,
                                  [this](bool ok) { answers.push_back(ok); });
    }
    // Takes positions as fractions of the size, so one probe suits pictures of different sizes:
    // 0.8 of 512 is 409.6, cut to column 409. Keep them below 1, since 1 would be one past the
    // last pixel. Within this class the name hides the two-argument At that reads the canvas.
    static Color At(const engine::Texture2D& t, float x, float y) {
        return t.GetPixel(static_cast<int>(x * static_cast<float>(t.width())),
                          static_cast<int>(y * static_cast<float>(t.height())));
    }
};

}  // namespace

TEST_F(PaintingSaveTest, ComposesThreeUprightImagesAtTheQualitySizesOnEveryBackEnd) {
    for (GraphicsDeviceType device : {GraphicsDeviceType::OpenGLES3, GraphicsDeviceType::Vulkan}) {
        // Set before painting and saving, so that the whole pass runs on the back end being
        // tested.
        engine::SystemInfo::SetGraphicsDeviceType(device);
        gallery->requests.clear();
        answers.clear();
        PaintBottomLeft();
        Save(lineArt.get());
        // Save only sets the work going; the composition happens within the next frame.
        Frames(1);
        ASSERT_EQ(gallery->requests.size(), 1u) << static_cast<int>(device);
        const GallerySaveRequest& r = gallery->requests[0];
        EXPECT_EQ(r.Id, "page_7");
        EXPECT_EQ(r.Category, "vehicles");
        // The quality setting gives the composite its 512 × 1024. The small picture is square and
        // the colour picture is larger than both.
        EXPECT_EQ(r.UserComposite->width(), 512);
        EXPECT_EQ(r.UserComposite->height(), 1024);
        EXPECT_EQ(r.UserUI->width(), 512);
        EXPECT_EQ(r.UserUI->height(), 512);
        EXPECT_EQ(r.UserColor->width(), 1024);
        EXPECT_EQ(r.UserColor->height(), 1024);
        EXPECT_FALSE(r.UserColor->mipChain());
        // Three corners settle the orientation: red bottom left, black top right, white top left.
        // Turned upside down, the red would sit at the top and the first probe would read white.
        for (const engine::Texture2D* t : {r.UserComposite.get(), r.UserUI.get()}) {
            EXPECT_TRUE(Near(At(*t, 0.1f, 0.1f), {1, 0, 0, 1})) << static_cast<int>(device);
            EXPECT_TRUE(Near(At(*t, 0.8f, 0.8f), {0, 0, 0, 1})) << static_cast<int>(device);
            EXPECT_TRUE(Near(At(*t, 0.2f, 0.8f), {1, 1, 1, 1})) << static_cast<int>(device);
        }
        EXPECT_TRUE(Near(At(*r.UserColor, 0.1f, 0.1f), {1, 0, 0, 1})) << static_cast<int>(device);
        // The same spot is black in the other two pictures. The colour picture holds the painting
        // without its line art.
        EXPECT_TRUE(Near(At(*r.UserColor, 0.8f, 0.8f), {1, 1, 1, 1})) << static_cast<int>(device);
        EXPECT_THAT(answers, ::testing::ElementsAre(true));
        // Back to white, so the second back end cannot pass on paint left over from the first.
        manager->ClearAll();
    }
}

// The saved pictures' bytes, pinned: faster composition must store exactly these. Line art the
// size of the first scaled copy (drawn texel for texel) and smaller (drawn scaled), with every
// alpha from clear to opaque, on both back ends and at both composite sizes.
TEST_F(PaintingSaveTest, ThePicturesBytesStayAsTheyWere) {
    // Lays an 8 × 8 grid of cells over the picture, with bands 0 to 3 running diagonally: band 0
    // is clear, band 1 is opaque and the others vary by pixel. At side 48, pixel (12, 6) is in
    // cell (2, 1), so band 3, with alpha (12 + 18) / 255, about 0.12.
    auto art = [](int side) {
        auto t = std::make_unique<engine::Texture2D>(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int band = (x * 8 / side + y * 8 / side) % 4;
                const float a =
                    band == 0 ? 0.0f
                              : (band == 1 ? 1.0f : static_cast<float>((x + 3 * y) % 256) / 255.0f);
                t->SetPixel(x, y, {0.1f * static_cast<float>(band), 0.2f, 0.05f, a});
            }
        t->Apply();
        return t;
    };
    // Takes its side from the utility's constant, so it keeps matching the copy if that size
    // changes, although the pinned sums would then have to be taken again.
    auto big = art(PaintingSaveUtility::colorSize);
    auto small = art(48);
    // Each byte is mixed in and then multiplied through, so the order of pixels and channels
    // counts as well as their values. The unsigned product wraps by definition. The start value
    // and the multiplier are part of the pinned numbers: change either and every sum in the table
    // changes.
    auto hash = [](const engine::Texture2D& t) {
        std::uint64_t h = 1469598103934665603ull;
        for (const engine::Color32& c : t.GetPixels32())
            for (std::uint8_t b : {c.r, c.g, c.b, c.a}) h = (h ^ b) * 1099511628211ull;
        return h;
    };
    struct Case {
        GraphicsDeviceType device;
        int memory;
        engine::Texture2D* art;
        std::uint64_t color, composite, ui;
    };
    // The colour sum is the same in all six rows, since that picture has neither line art nor a
    // size that varies. The other two sums change with the memory size and with the line art, but
    // not with the back end.
    const Case cases[] = {
        {GraphicsDeviceType::OpenGLES3, 1400, big.get(), 0xe6e349da67216dd9ull,
         0xbb349c8b667e1310ull, 0xdb07015fb7cd4553ull},
        {GraphicsDeviceType::Vulkan, 1400, big.get(), 0xe6e349da67216dd9ull, 0xbb349c8b667e1310ull,
         0xdb07015fb7cd4553ull},
        {GraphicsDeviceType::Vulkan, 4000, big.get(), 0xe6e349da67216dd9ull, 0xb0dd05096c744ed0ull,
         0xcfbf67a5cd233a7eull},
        {GraphicsDeviceType::OpenGLES3, 4000, big.get(), 0xe6e349da67216dd9ull,
         0xb0dd05096c744ed0ull, 0xcfbf67a5cd233a7eull},
        {GraphicsDeviceType::OpenGLES3, 4000, small.get(), 0xe6e349da67216dd9ull,
         0xab294f9fb79317bdull, 0x24384773bd8da377ull},
        {GraphicsDeviceType::Vulkan, 4000, small.get(), 0xe6e349da67216dd9ull,
         0xab294f9fb79317bdull, 0x24384773bd8da377ull},
    };
    // Painted once, outside the loop. All six saves read this one canvas, so a save that altered
    // it would spoil the rows after it.
    Init();
    Paint(Tool(LayerType::Brush, 200), {{{0.1f, 0.1f}, 1}, {{0.6f, 0.3f}, 1}});
    Paint(Tool(LayerType::Brush, 90), {{{0.7f, 0.9f}, 1}, {{0.2f, 0.5f}, 1}},
          {0.1f, 0.6f, 0.9f, 1});
    for (const Case& c : cases) {
        engine::SystemInfo::SetGraphicsDeviceType(c.device);
        engine::SystemInfo::SetSystemMemorySize(c.memory);
        // Empties the list, so that the single request found after the frame belongs to this row.
        gallery->requests.clear();
        Save(c.art);
        Frames(1);
        ASSERT_EQ(gallery->requests.size(), 1u);
        const GallerySaveRequest& r = gallery->requests[0];
        EXPECT_EQ(hash(*r.UserColor), c.color) << static_cast<int>(c.device) << " " << c.memory;
        EXPECT_EQ(hash(*r.UserComposite), c.composite)
            << static_cast<int>(c.device) << " " << c.memory;
        EXPECT_EQ(hash(*r.UserUI), c.ui) << static_cast<int>(c.device) << " " << c.memory;
    }
}

TEST_F(PaintingSaveTest, WithoutLineArtTheCompositeIsThePaintingAloneAndItComposesOnce) {
    PaintBottomLeft();
    // A refusal from the store, as opposed to a picture that could not be composed. The caller
    // gets false in both cases, but here the gallery has received its request.
    gallery->answer = false;
    Save(nullptr);
    // One frame is enough to compose. The extra two would show a second composition if the
    // component kept running.
    Frames(3);
    ASSERT_EQ(gallery->requests.size(), 1u);
    EXPECT_TRUE(Near(At(*gallery->requests[0].UserComposite, 0.8f, 0.8f), {1, 1, 1, 1}));
    EXPECT_THAT(answers, ::testing::ElementsAre(false));  // the store's answer
    // The save runs as a component on the camera's object and removes itself when it is done.
    EXPECT_EQ(camera->sceneObject()->GetComponent<PaintingSaveUtility>(), nullptr);
}

TEST_F(PaintingSaveTest, ASaveThatCannotComposeCallsBackOnceWithFalse) {
    PaintBottomLeft();
    Save(lineArt.get());
    // Save has attached its component but no frame has passed, so disabling it here keeps the
    // composition from ever running. The caller must still be answered, and only once.
    camera->sceneObject()->GetComponent<PaintingSaveUtility>()->SetEnabled(false);
    Frames(3);
    EXPECT_TRUE(gallery->requests.empty());
    EXPECT_THAT(answers, ::testing::ElementsAre(false));

    answers.clear();
    // Called directly because the helper passes the manager's canvas. With no canvas at all the
    // answer is again a single false.
    PaintingSaveUtility::Save(nullptr, nullptr, [this](bool ok) { answers.push_back(ok); });
    Frames(2);
    EXPECT_THAT(answers, ::testing::ElementsAre(false));
}

TEST_F(PaintingSaveTest, TheStoreWritesThreeJpegFilesNamedByUuidAndType) {
    auto folder = testkit::TestTempPath("paint_save_");
    // Clears what an interrupted earlier run may have left, since the test counts the files in the
    // folder.
    std::filesystem::remove_all(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    // The fixture returns a sole owner and a request takes shared ones, so ownership is released
    // from the one and handed to the other.
    auto image = [](int w, int h) {
        return std::shared_ptr<engine::Texture2D>(SolidTexture(w, h, {1, 0, 0, 1}).release());
    };
    LocalColoringGallery store;
    // The images go composite, UI, colour. Their sizes differ, so the decoded size shows which
    // image went into which file.
    GallerySaveRequest request("page_7", "vehicles", image(32, 64), image(16, 16), image(64, 64));
    EXPECT_TRUE(store.Save(request).Current());
    std::vector<std::filesystem::path> files(
        std::filesystem::directory_iterator(folder / "Data" / "UserStickers"), {});
    ASSERT_EQ(files.size(), 3u);
    // A uuid is 32 hex digits and 4 hyphens, 36 characters. All three names begin with it, so it
    // does not matter which file the folder lists first.
    std::string uuid = files[0].filename().string().substr(0, 36);
    EXPECT_THAT(uuid, ::testing::MatchesRegex(
                          "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    std::ifstream in(LocalColoringGallery::GetFullUserImagePath(
                         uuid, QXV::Data::StickerImageType::UserComposite),
                     std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto decoded = engine::ImageConversion::DecodeImage(bytes, "composite");
    // Only the size is compared, because JPEG does not give pixel values back exactly.
    EXPECT_EQ(decoded->width(), 32);
    EXPECT_EQ(decoded->height(), 64);

    // One image that cannot be written: no, and the two it did write are removed again.
    GallerySaveRequest broken("page_7", "vehicles", image(8, 8), nullptr, image(8, 8));
    // The missing second image is the UI picture, the one that the error names.
    EXPECT_FALSE(store.Save(broken).Current());
    EXPECT_TRUE(log.Matches(
        "PaintingStateManager::TrySaveUserImage - An exception of type '.*' occured trying to "
        "save image '.*UserUI_512\\.jpg' to disk\\."))
        << log.Dump();
    // These are the three files of the first save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Data" / "UserStickers"),
                            std::filesystem::directory_iterator{}),
              3);
    std::filesystem::remove_all(folder);
}
