// The forest's empty activities: only their bases' activation, and the piece-it-together canvas
// shown through the level's main camera while active.
#include "activities/forest/shells/forest_shells.h"

#include <gmock/gmock.h>

#include "engine/content/config_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "tests/kit/levels/level_kit.h"

namespace {

namespace pit = Game::Levels::Activities::Activities::IntoTheWoods::PieceItTogether;
namespace intro = Game::Levels::Activities::Activities::IntoTheWoods::IntroActivity;
using ::testing::Contains;
using PieceItTogether =
    Tamblin::Activities::IntoTheWoods::Piece_It_Together::PieceItTogetherActivity;
using Intro = Tamblin::Activities::IntoTheWoods::IntroActivity::IntroActivity;

// Adds nothing to the level fixture and only groups the tests. Both rely on its recorded cameras,
// where the id given to the config is also entered as known.
class ForestShellsTest : public testkit::levels::LevelFixture {};

TEST_F(ForestShellsTest, ThePieceItTogetherCanvasShowsWithTheMainCameraWhileActive) {
    auto* config = engine::ConfigAsset::CreateInstance<pit::PieceItTogetherActivityConfig>();
    config->SetMainCameraId("cam_itw_piece_it_together");
    cameras->known.push_back("cam_itw_piece_it_together");
    engine::Canvas* canvas = nullptr;
    // The callback dresses the activity while it is being made. The canvas pointer is captured by
    // reference so the test can still look at it afterwards.
    auto parts = MakeActivity<PieceItTogether>("itw_piece_it_together", config, [&](auto& p) {
        auto* object = engine::SceneObject::Create("Canvas");
        object->transform()->SetParent(p.object->transform(), false);
        // Starts switched off, so finding it active later can only be the work of Activate.
        object->SetActive(false);
        canvas = object->AddComponent<engine::Canvas>();
        p.activity->SetCanvas(canvas);
    });
    parts.activity->Activate();
    EXPECT_TRUE(parts.activity->IsActive());
    EXPECT_TRUE(canvas->sceneObject()->activeSelf());
    // The canvas was given no camera here, so the match shows that activation assigned the main
    // one.
    EXPECT_EQ(canvas->worldCamera(), cameras->MainCamera());
    parts.activity->Activate();  // already active: the canvas stays
    EXPECT_TRUE(canvas->sceneObject()->activeSelf());
    parts.activity->Deactivate();
    EXPECT_FALSE(parts.activity->IsActive());
    EXPECT_FALSE(canvas->sceneObject()->activeSelf());
}

TEST_F(ForestShellsTest, TheIntroSwitchesItsCameraOnAndOffAndNothingElse) {
    auto* config = engine::ConfigAsset::CreateInstance<intro::IntroActivityConfig>();
    config->SetMainCameraId("cam_itw_intro");
    cameras->known.push_back("cam_itw_intro");
    auto parts = MakeActivity<Intro>("itw_intro", config);
    parts.activity->Activate();
    EXPECT_TRUE(parts.activity->IsActive());
    EXPECT_THAT(cameras->trace(), Contains(::testing::HasSubstr("cam_itw_intro")));
    // The trace already names this camera from the activation. Taking its length first lets the
    // test prove that Deactivate added an entry, and that the newest one concerns the same camera.
    const auto before = cameras->trace().size();
    parts.activity->Deactivate();
    EXPECT_FALSE(parts.activity->IsActive());
    EXPECT_GT(cameras->trace().size(), before);
    EXPECT_THAT(cameras->trace().back(), ::testing::HasSubstr("cam_itw_intro"));
}

}  // namespace
