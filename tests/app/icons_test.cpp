// App icon sets: the icon table derived from one store image, the bilinear scaler, the catalog
// asset, and the alternate-icon interface and its demo on Android.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/icons/alternate_icons.h"
#include "app/icons/alternate_icons_demo.h"
#include "app/icons/app_icon_catalog.h"
#include "app/icons/app_icon_set.h"
#include "app/icons/texture_scaler.h"
#include "engine/content/resources.h"
#include "engine/scene/scene_object.h"
#include "tests/kit/world_test.h"

using namespace Quillmoth::AppIcons;
using engine::Color;
using engine::FilterMode;
using engine::Texture2D;
using engine::TextureFormat;

namespace {

// Red and green encode the pixel's column and row, so a sample tells where it came from.
std::unique_ptr<Texture2D> Ramp(int w, int h, const std::string& name) {
    // Float channels keep the coordinates fine enough: 1024 columns would not fit into the 256
    // levels of an 8-bit channel.
    auto texture = std::make_unique<Texture2D>(w, h, TextureFormat::RGBAFloat);
    texture->SetName(name);
    // Dividing by the size less one puts the last column and row at exactly 1; at width 64, column
    // 21 becomes 21 / 63 = 1/3. Both sizes must therefore be at least 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y,
                              Color(static_cast<float>(x) / static_cast<float>(w - 1),
                                    static_cast<float>(y) / static_cast<float>(h - 1), 0, 1));
    return texture;
}

class IconsTest : public testkit::WorldTest {};

}  // namespace

TEST_F(IconsTest, EachIconOfTheTableHasItsPointsDensityAndScaledTexture) {
    auto store = Ramp(64, 64, "AppIcon");  // any size scales; the store image proper is 1024
    AppIconSet set;
    // The set is given a plain pointer. The texture stays owned by store, which is declared first
    // and so outlives the set.
    set.appStore = store.get();
    using Icon = std::optional<AppIcon> (AppIconSet::*)() const;
    // The member pointer lets one loop call a different getter for each row. Pixels divided by
    // points gives the scale: 167 / 83.5 is "2x" and 87 / 29 is "3x".
    struct Row {
        Icon icon;
        const char* file;
        int pixels;
        float points;
        const char* idiom;
        const char* scale;
    };
    // The order of the rows matters, because the loop uses one index for this table and for the
    // results of Textures() and Sizes(). A new icon needs its row at the matching position.
    const std::vector<Row> table = {
        {&AppIconSet::AppStoreIcon, "AppIcon-Store-1024.png", 1024, 1024, "ios-marketing", "1x"},
        {&AppIconSet::IPad76x76Icon, "AppIcon-iPad-76.png", 76, 76, "ipad", "1x"},
        {&AppIconSet::IPad152x152Icon, "AppIcon-iPad-152.png", 152, 76, "ipad", "2x"},
        {&AppIconSet::IPadPro167x167Icon, "AppIcon-iPad-167.png", 167, 83.5f, "ipad", "2x"},
        {&AppIconSet::IPadSpotlight40x40Icon, "AppIcon-iPad-Spotlight-40.png", 40, 40, "ipad",
         "1x"},
        {&AppIconSet::IPadSpotlight80x80Icon, "AppIcon-iPad-Spotlight-80.png", 80, 40, "ipad",
         "2x"},
        {&AppIconSet::IPadSettings29x29Icon, "AppIcon-iPad-Settings-29.png", 29, 29, "ipad", "1x"},
        {&AppIconSet::IPadSettings58x58Icon, "AppIcon-iPad-Settings-58.png", 58, 29, "ipad", "2x"},
        {&AppIconSet::IPadNotifications20x20Icon, "AppIcon-iPad-Notification-20.png", 20, 20,
         "ipad", "1x"},
        {&AppIconSet::IPadNotifications40x40Icon, "AppIcon-iPad-Notification-40.png", 40, 20,
         "ipad", "2x"},
        {&AppIconSet::IPhone120x120Icon, "AppIcon-iPhone-120.png", 120, 60, "iphone", "2x"},
        {&AppIconSet::IPhone180x180Icon, "AppIcon-iPhone-180.png", 180, 60, "iphone", "3x"},
        {&AppIconSet::IPhoneSpotlight80x80Icon, "AppIcon-iPhone-Spotlight-80.png", 80, 40, "iphone",
         "2x"},
        {&AppIconSet::IPhoneSpotlight120x120Icon, "AppIcon-iPhone-Spotlight-120.png", 120, 40,
         "iphone", "3x"},
        {&AppIconSet::IPhoneSettings58x58Icon, "AppIcon-iPhone-Settings-58.png", 58, 29, "iphone",
         "2x"},
        {&AppIconSet::IPhoneSettings87x87Icon, "AppIcon-iPhone-Settings-87.png", 87, 29, "iphone",
         "3x"},
        {&AppIconSet::IPhoneNotifications40x40Icon, "AppIcon-iPhone-Notifications-40.png", 40, 20,
         "iphone", "2x"},
        {&AppIconSet::IPhoneNotifications60x60Icon, "AppIcon-iPhone-Notifications-60.png", 60, 20,
         "iphone", "3x"},
    };
    std::vector<std::unique_ptr<Texture2D>> textures = set.Textures();
    std::vector<engine::Vector2> sizes = set.Sizes();
    // These checks abort the test, since the loop below would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(textures.size(), table.size());
    ASSERT_EQ(sizes.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Row& row = table[i];
        // Calls the getter this row points to on the set.
        std::optional<AppIcon> icon = (set.*row.icon)();
        ASSERT_TRUE(icon) << row.file;
        EXPECT_EQ(icon->fileName, row.file);
        // The size is given in points, not pixels: the 152 pixel iPad icon reports 76 by 76, while
        // its texture below is 152 wide.
        EXPECT_EQ(icon->size, engine::Vector2(row.points, row.points)) << row.file;
        EXPECT_EQ(sizes[i], icon->size) << row.file;
        EXPECT_EQ(icon->GetIdiom(), row.idiom) << row.file;
        EXPECT_EQ(icon->GetScale(), row.scale) << row.file;
        EXPECT_EQ(icon->platform, std::nullopt);
        ASSERT_TRUE(textures[i]);
        // The texture's name is the file name without its extension.
        EXPECT_EQ(textures[i]->name() + ".png", row.file);
        EXPECT_EQ(textures[i]->width(), row.pixels) << row.file;
        EXPECT_EQ(textures[i]->height(), row.pixels) << row.file;
    }
}

TEST_F(IconsTest, ASetWithoutAStoreImageHasNoTexturesAndNoIcons) {
    AppIconSet set;
    // Without a source the entries are null pointers, so code that walks the list has to check
    // each one.
    for (const auto& texture : set.Textures()) EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(set.AppStoreIcon(), std::nullopt);
    EXPECT_EQ(set.IPhoneNotifications60x60Icon(), std::nullopt);
    EXPECT_EQ(set.GetDefaultTexture("x", 8, 8), nullptr);
    // The sizes do not depend on the store image, so the list still starts with the 1024 point
    // store icon.
    EXPECT_EQ(set.Sizes().front(), engine::Vector2(1024, 1024));
}

TEST_F(IconsTest, ScalingSamplesBilinearlyBetweenExistingPixels) {
    auto source = Ramp(1024, 1024, "Store");
    // The count is taken beforehand because the scaler changes its source: it sets the requested
    // filter mode on it and applies it once.
    const int appliedBefore = source->applyCount();
    auto scaled = TextureScaler::ScaleTexture(*source, 20, 20, FilterMode::Point);
    EXPECT_EQ(source->filterMode(), FilterMode::Point);
    EXPECT_EQ(source->applyCount(), appliedBefore + 1);
    EXPECT_EQ(scaled->format(), TextureFormat::RGBA32);
    EXPECT_TRUE(scaled->mipChain());
    // 20 × 20 pixels have been uploaded, so the result is ready for use without another apply by
    // the caller.
    EXPECT_EQ(scaled->uploadedPixels().size(), 400u);
    // On a ramp the blend is exact: pixel x sits at x × 1023 / 20 source columns, never past the
    // last one.
    const float step = 1.0f / (20.0f / 1023.0f);
    // Rounding to the nearest of 255 steps is off by at most half a step, about 0.00196. The small
    // extra amount absorbs float error.
    const float byte = 0.5f / 255.0f + 1e-5f;  // the target keeps 8 bits per channel
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            Color c = scaled->GetPixel(x, y);
            // The step is 1023 / 20 = 51.15 columns, so pixel 10 samples column 511.5 and expects
            // 511.5 / 1023 = 0.5.
            EXPECT_NEAR(c.r, static_cast<float>(x) * step / 1023.0f, byte) << x << "," << y;
            EXPECT_NEAR(c.g, static_cast<float>(y) * step / 1023.0f, byte) << x << "," << y;
            EXPECT_EQ(c.a, 1.0f);
        }
    }
    // The step divides by 20 and not by 19, so the last pixel samples column 971.85, a red of
    // 0.95, and the source's right edge is not reached.
    EXPECT_LT(scaled->GetPixel(19, 19).r, 1.0f);
}

TEST_F(IconsTest, OnePixelWideOrHighSourcesRepeatTheirEdge) {
    Texture2D row(2, 1, TextureFormat::RGBAFloat);
    row.SetPixel(0, 0, Color(0, 0, 0, 1));
    row.SetPixel(1, 0, Color(1, 1, 1, 1));
    // Three pixels across a two-pixel row step by (2 - 1) / 3, so they blend at 0, 1/3 and 2/3,
    // which are the levels 0, 85 and 170 of 255. With one source row there is no second row to
    // blend with, so both target rows must come out the same.
    auto wide = TextureScaler::ScaleTexture(row, 3, 2, FilterMode::Bilinear);
    for (int y = 0; y < 2; ++y) {
        EXPECT_NEAR(wide->GetPixel(0, y).r, 0.0f, 1e-6f);
        EXPECT_NEAR(wide->GetPixel(1, y).r, 85.0f / 255.0f, 1e-6f);
        EXPECT_NEAR(wide->GetPixel(2, y).r, 170.0f / 255.0f, 1e-6f);
    }

    Texture2D dot(1, 1, TextureFormat::RGBAFloat);
    // These channels fall on whole 8-bit levels, 0.2 × 255 = 51, then 102 and 153, which is why
    // the result can be compared exactly. Each of the 16 target pixels has just this one pixel to
    // blend with itself.
    dot.SetPixel(0, 0, Color(0.2f, 0.4f, 0.6f, 1));
    auto grown = TextureScaler::ScaleTexture(dot, 4, 4, FilterMode::Bilinear);
    for (const Color& c : grown->GetPixels())
        EXPECT_EQ(c, Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1));

    // A default-built texture given as the source is refused with an exception instead of yielding
    // a result.
    Texture2D empty;
    EXPECT_THROW(TextureScaler::ScaleTexture(empty, 4, 4, FilterMode::Bilinear),
                 std::invalid_argument);
    // A factor of 2 goes past the second colour: 0 + (1 - 0) × 2 = 2. Neither the factor nor the
    // result is limited to 1.
    EXPECT_EQ(TextureScaler::ColorLerpUnclamped(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2.0f),
              Color(2, 2, 2, 2));
}

TEST_F(IconsTest, TheCatalogReadsItsSetsFromContent) {
    // The content folder has to be mounted before the load, which finds the asset by its name
    // inside it.
    MountContent("tests/app/fixtures/icons");
    auto* catalog = engine::Resources::Load<AppIconCatalog>("Icons/AppIconCatalog");
    ASSERT_NE(catalog, nullptr);
    // Aborts on a wrong count, because both entries are indexed below.
    ASSERT_EQ(catalog->icons.size(), 2u);
    // The two sets differ in all four settings, so a field left unread or taken from the wrong
    // entry shows up.
    const IconExportSettings& spring = catalog->icons[0].Settings;
    EXPECT_EQ(catalog->icons[0].name, "Spring");
    EXPECT_EQ(spring.BackgroundColor, Color(0, 0, 0, 0));
    EXPECT_EQ(spring.FillPercentage, 80);
    // On the left FilterMode is the settings field, on the right the enum type of the same name;
    // ScaleMode below works the same way.
    EXPECT_EQ(spring.FilterMode, FilterMode::Point);
    EXPECT_EQ(spring.ScaleMode, ScaleMode::ScaleAndCrop);
    const IconExportSettings& defaults = catalog->icons[1].Settings;
    EXPECT_EQ(defaults.BackgroundColor, Color(1, 1, 1, 1));
    EXPECT_EQ(defaults.FillPercentage, 100);
    EXPECT_EQ(defaults.FilterMode, FilterMode::Trilinear);
    EXPECT_EQ(defaults.ScaleMode, ScaleMode::ScaleToFit);
}

TEST_F(IconsTest, OnAndroidTheDemoShowsFalseAndEmptyText) {
    MountContent("tests/app/fixtures/icons");
    // Aborts if the scene did not load, since the objects looked up next are dereferenced at once.
    ASSERT_TRUE(LoadContentScene("AlternateIconsDemo").IsValid());
    auto* demo = engine::SceneObject::Find("Demo")->GetComponent<AlternateIconsDemo>();
    auto* status = engine::SceneObject::Find("Status")->GetComponent<engine::Text>();
    // The text is checked after a frame has run. Nothing has been asked yet, so both lines show
    // the placeholder "(Empty)".
    Frames(1);
    EXPECT_EQ(status->text(), "supportsAlternateIcons = (Empty)\nalternateIconName = (Empty)");

    // The two calls fetch the answers, and the next frame shows them.
    demo->GetSupportsAlternateIcons();
    demo->GetAlternateIconName();
    Frames(1);
    // An empty name leaves nothing behind the equals sign and its space, which sets an answer of
    // empty text apart from the "(Empty)" of a question not yet asked.
    EXPECT_EQ(status->text(), "supportsAlternateIcons = False\nalternateIconName = ");
    demo->ChangeIcon("Spring");
    demo->ChangeIconToDefault();
    // The whole log is compared, in order: one message from each of the four calls. Resetting the
    // icon goes through the same setter as changing it, so the last message appears twice, and any
    // other message logged along the way would fail the test.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"SupportsAlternateIcons is not supported on this device.",
                                        "AlternateIconName is not supported on this device.",
                                        "SetAlternateIconName is not supported on this device.",
                                        "SetAlternateIconName is not supported on this device."}))
        << log.Dump();
}
