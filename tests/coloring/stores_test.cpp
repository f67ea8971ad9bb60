// What the finished-picture rendering reads of the colouring data: the saved-picture sizes, the
// selected page and the stores' finished-at-once results.
#include <gmock/gmock.h>

#include "coloring/stores/coloring_page_settings.h"
#include "coloring/stores/single_value_enumerator.h"
#include "coloring/stores/user_sticker_quality_settings.h"
#include "engine/app/system_info.h"
#include "engine/content/config_asset.h"
#include "engine/routines/routine.h"
#include "tests/kit/world_test.h"

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using ColoringPages::ColoringPageSettings;
using QXV::Data::UserStickerQualitySettings;

namespace {

class StoresTest : public testkit::WorldTest {};

// Hosts a coroutine that awaits a ready result and notes the value and the frame it resumed in, so
// an immediate resume can be told from one a frame later.
class Awaiter : public engine::GameBehaviour {
public:
    // Neither the awaited 7 nor a frame count can equal -1, so a coroutine that stops at the await
    // shows up as a mismatch.
    int seen = -1;
    int frameSeen = -1;
    engine::Routine Await() {
        SingleValueEnumerator<int> result(7);
        seen = co_await result;
        frameSeen = engine::Time::frameCount();
    }
};

}  // namespace

TEST_F(StoresTest, SavedPictureSizesFollowTheMemoryWithStrictCutOffs) {
    struct Case {
        int mb;
        UserStickerQualitySettings::Quality quality;
        int width, height;
        bool mips;
    };
    using Q = UserStickerQualitySettings::Quality;
    // The rows sit on either side of each limit: 1401 is High but 1400 already Medium, 901 is
    // Medium but 900 Low. The Medium picture is not square, so a swapped width and height would
    // show.
    for (Case c : {Case{1401, Q::High, 1024, 1024, true}, Case{1400, Q::Medium, 512, 1024, false},
                   Case{901, Q::Medium, 512, 1024, false}, Case{900, Q::Low, 512, 512, false}}) {
        engine::SystemInfo::SetSystemMemorySize(c.mb);
        EXPECT_EQ(UserStickerQualitySettings::CalculateQualitySetting(), c.quality) << c.mb;
        EXPECT_EQ(UserStickerQualitySettings::TextureWidth(), c.width) << c.mb;
        EXPECT_EQ(UserStickerQualitySettings::TextureHeight(), c.height) << c.mb;
        EXPECT_EQ(UserStickerQualitySettings::UseMipMaps(), c.mips) << c.mb;
    }
}

TEST_F(StoresTest, AStoreResultIsThereAtOnceAndAwaitingItNeverWaits) {
    SingleValueEnumerator<bool> result(true);
    EXPECT_TRUE(result.Current());
    EXPECT_FALSE(result.MoveNext());
    EXPECT_TRUE(result.Current());

    auto* awaiter = Spawn<Awaiter>();
    // Read before the coroutine starts. No frame runs between here and the checks, so the
    // coroutine must reach its end inside StartCoroutine.
    int frame = engine::Time::frameCount();
    awaiter->StartCoroutine(awaiter->Await());
    EXPECT_EQ(awaiter->seen, 7);
    EXPECT_EQ(awaiter->frameSeen, frame);
}

TEST(StoresRunTest, TheSelectedPageBelongsToTheRun) {
    {
        // The block ends this world before the second one is made, so the null at the end shows
        // that the selection went with its world.
        engine::World first;
        EXPECT_EQ(ColoringPageSettings::SelectedColoringPage(), nullptr);
        auto* page = engine::ConfigAsset::CreateInstance<PageContentData>();
        page->SetID("page_1");
        page->SetCategory("animals");
        ColoringPageSettings::SelectColoringPage(page);
        ASSERT_EQ(ColoringPageSettings::SelectedColoringPage(), page);
        EXPECT_EQ(ColoringPageSettings::SelectedColoringPage()->ID(), "page_1");
    }
    engine::World second;
    EXPECT_EQ(ColoringPageSettings::SelectedColoringPage(), nullptr);
}
