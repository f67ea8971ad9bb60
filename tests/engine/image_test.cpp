/*
 * Encodes small generated textures to PNG and JPEG, decodes them again and compares sizes, pixels,
 * names and errors with the source. LoadImage fills an existing texture and reports bad data by
 * returning false and logging, while DecodeImage makes a new texture and throws ImageDecodeError;
 * two tests put the same bytes through both. The content test goes the longer way, from files on
 * disk through a mount to Resources::Load. The log comes from the fixture and keeps its entries,
 * so loops clear it between cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/image/image_conversion.h"
#include "engine/render/texture2d.h"
#include "tests/kit/forged_image.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class ImageTest : public testkit::WorldTest {
protected:
    // A gradient with varying alpha, so rows, columns and channels are all told apart.
    static std::unique_ptr<Texture2D> Pattern(int w, int h) {
        // Both sides must be at least 2, since the ramps divide by w - 1 and h - 1. In a 17x9
        // pattern the pixel (8, 4) gets red 8 * 255 / 16 = 127, green 4 * 255 / 8 = 127 and alpha
        // 255 - 8 = 247.
        auto t = std::make_unique<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->SetPixel(x, y,
                            Color32(static_cast<std::uint8_t>(x * 255 / (w - 1)),
                                    static_cast<std::uint8_t>(y * 255 / (h - 1)), 90,
                                    static_cast<std::uint8_t>(255 - x)));
        return t;
    }
};

TEST_F(ImageTest, PngRoundTripIsExactAndTheTextureTakesTheImagesSize) {
    auto source = Pattern(17, 9);
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*source);
    // Starts smaller than the image, so the size checks prove that loading resizes the target.
    Texture2D loaded(2, 2);
    loaded.SetName("Loaded");
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
    EXPECT_EQ(loaded.width(), 17);
    EXPECT_EQ(loaded.height(), 9);
    EXPECT_EQ(loaded.format(), TextureFormat::RGBA32);
    // Loading applies the pixels itself, exactly once; the test makes no Apply call.
    EXPECT_EQ(loaded.applyCount(), 1);
    const auto a = source->GetPixels32(), b = loaded.GetPixels32();
    // PNG is lossless, so the pixels must match exactly, alpha included.
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << i;
}

TEST_F(ImageTest, JpegRoundTripIsCloseAndQualityTradesSize) {
    auto source = Pattern(64, 32);
    const auto fine = ImageConversion::EncodeToJPG(*source, 95);
    // Same source at both qualities, so only the quality can explain the difference in size.
    const auto coarse = ImageConversion::EncodeToJPG(*source, 10);
    EXPECT_LT(coarse.size(), fine.size());
    auto loaded = ImageConversion::DecodeImage(fine, "Photo");
    EXPECT_EQ(loaded->name(), "Photo");
    EXPECT_EQ(loaded->width(), 64);
    EXPECT_EQ(loaded->height(), 32);
    // JPEG stores no alpha, hence the three-channel format here, where the PNG above gave RGBA32.
    EXPECT_EQ(loaded->format(), TextureFormat::RGB24);
    // Smooth gradients survive within a few steps; alpha is gone (opaque).
    const auto a = source->GetPixels32(), b = loaded->GetPixels32();
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Keeps the largest difference of a single channel. The subtraction is done in int, so a
        // decoded value above the source gives a negative number for std::abs instead of wrapping
        // round.
        worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                          std::abs(a[i].b - b[i].b)});
        ASSERT_EQ(b[i].a, 255);
    }
    EXPECT_LE(worst, 8);
}

TEST_F(ImageTest, DataThatDoesNotDecodeIsAnErrorNamingTheImage) {
    std::vector<std::uint8_t> truncated = ImageConversion::EncodeToPNG(*Pattern(8, 8));
    // Half a PNG still begins like a valid one, so this case fails later in decoding than the
    // plain text does.
    truncated.resize(truncated.size() / 2);
    std::vector<std::uint8_t> badJpeg = {0xff, 0xd8, 0xff, 0x00, 0x13, 0x37};
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, truncated, badJpeg};
    for (const auto& data : cases) {
        // A 3x2 target that must still be 3x2 afterwards: a failed load does not resize the
        // texture it was given.
        Texture2D kept(3, 2);
        kept.SetName("Cover");
        // Without this, a message left by the previous case could satisfy the match below.
        log.Clear();
        EXPECT_FALSE(ImageConversion::LoadImage(kept, data));
        EXPECT_TRUE(log.Matches("^Image 'Cover' could not be decoded: ")) << log.Dump();
        EXPECT_EQ(kept.width(), 3);
        EXPECT_EQ(kept.height(), 2);
        // The throwing form gets the same bytes; the name passed in must open its message, as the
        // texture's name did above.
        try {
            ImageConversion::DecodeImage(data, "Icons/Star.png");
            ADD_FAILURE() << "decoded " << data.size() << " bytes";
        } catch (const ImageDecodeError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("Image 'Icons/Star.png' could not"));
        }
    }
}

TEST_F(ImageTest, ImageFilesInContentLoadAsTexturesOfTheirSize) {
    namespace fs = std::filesystem;
    const fs::path root = testkit::TestTempPath("image_content_");
    // Leftovers of an earlier run would change the count LoadAll returns.
    fs::remove_all(root);
    fs::create_directories(root / "Resources/Icons");
    auto png = ImageConversion::EncodeToPNG(*Pattern(5, 3));
    auto jpg = ImageConversion::EncodeToJPG(*Pattern(4, 6), 90);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the content is mounted. Binary mode keeps the image bytes from being translated
    // as line ends.
    std::ofstream(root / "Resources/Icons/Star.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The upper-case extension is deliberate: the file must still be found as Icons/Moon.
    std::ofstream(root / "Resources/Icons/Moon.JPG", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpg.data()), static_cast<std::streamsize>(jpg.size()));
    std::ofstream(root / "Resources/Icons/Broken.png") << "not an image";
    Content::Mount(root);

    auto* star = Resources::Load<Texture2D>("Icons/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->width(), 5);
    EXPECT_EQ(star->height(), 3);
    EXPECT_EQ(star->name(), "Star");
    EXPECT_EQ(Resources::Load<Texture2D>("Icons/Star"), star) << "loaded once";
    auto* moon = Resources::Load<Texture2D>("Icons/Moon");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->height(), 6);
    EXPECT_EQ(Resources::Load<TextAsset>("Icons/Star"), nullptr) << "an image is no text";
    // Star and Moon; Broken is left out, without stopping the other two from loading.
    EXPECT_EQ(Resources::LoadAll<Texture2D>("Icons").size(), 2u);
    EXPECT_TRUE(log.Matches("Broken.png.*Image 'Broken' could not be decoded")) << log.Dump();
    EXPECT_EQ(world.contentErrors().size(), 1u) << "malformed content";
    fs::remove_all(root);
}

TEST_F(ImageTest, AnImageOverItsCallersPixelBudgetIsRefusedOnItsHeader) {
    const auto png = ImageConversion::EncodeToPNG(*Pattern(17, 9));
    const auto jpg = ImageConversion::EncodeToJPG(*Pattern(17, 9), 90);
    // PNG and JPEG must behave alike here, so the patterns below accept either format name.
    for (const auto* image : {&png, &jpg}) {
        // 153 pixels: exactly the budget decodes, one less does not.
        EXPECT_EQ(ImageConversion::DecodeImage(*image, "Icon", 153)->width(), 17);
        try {
            ImageConversion::DecodeImage(*image, "Icon", 152);
            ADD_FAILURE() << "decoded over the budget";
        } catch (const ImageDecodeError& e) {
            // The throwing form leaves the log empty. This also relies on the clear at the end of
            // the previous pass.
            EXPECT_TRUE(log.entries().empty());
            EXPECT_TRUE(
                std::regex_search(e.what(), std::regex("^Image 'Icon' could not be decoded: "
                                                       "(PNG|JPEG): 17x9 is over the "
                                                       "budget of 152 pixels$")))
                << e.what();
        }
        // Sides within the limit declaring gigabytes, with a few bytes of data: refused before
        // any memory is taken for them, by the default budget of content too.
        const auto huge = testkit::DeclaringSize(*image, 16000, 16000);
        // 16000 x 16000 is 256,000,000 pixels, about 15 times the 16,777,216 (4096 x 4096) allowed
        // when no budget is passed.
        Texture2D kept(3, 2);
        kept.SetName("Huge");
        EXPECT_FALSE(ImageConversion::LoadImage(kept, huge));
        EXPECT_TRUE(
            log.Matches("^Image 'Huge' could not be decoded: (PNG|JPEG): 16000x16000 is "
                        "over the budget of 16777216 pixels"))
            << log.Dump();
        EXPECT_EQ(kept.width(), 3);
        // The next pass expects an empty log when DecodeImage throws.
        log.Clear();
    }
}

}  // namespace
