// The stand-ins the scene change and the quality controller lean on: group alpha, filled
// images, the heap, the asynchronous asset unload and the render-pipeline choice.
#include "engine/app/gc.h"
#include "engine/app/quality_settings.h"
#include "engine/content/config_asset.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/render/graphics_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Adds nothing of its own; the unload test needs a component to start a coroutine on.
class Waiter : public GameBehaviour {};

class SceneChangeStandInsTest : public testkit::WorldTest {};

TEST_F(SceneChangeStandInsTest, AlphaAndFillAmountStayWithinZeroToOne) {
    auto* group = Spawn<CanvasGroup>("Group");
    EXPECT_EQ(group->alpha(), 1.0f);
    group->SetAlpha(-0.5f);
    EXPECT_EQ(group->alpha(), 0.0f);
    group->SetAlpha(0.25f);
    EXPECT_EQ(group->alpha(), 0.25f);

    auto* image = Spawn<Image>("Bar");
    // Rebuilding first leaves the vertices clean, so the checks below see what SetFillAmount does
    // and not what spawning did.
    image->Rebuild();
    // The amount is clamped before it is compared: 1.5 becomes 1, which the image already has, so
    // nothing is marked dirty. Comparing the raw 1.5 would cause a needless redraw.
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FALSE(image->verticesDirty()) << "an unchanged amount redraws nothing";
    image->SetFillAmount(0.4f);
    EXPECT_EQ(image->fillAmount(), 0.4f);
    EXPECT_TRUE(image->verticesDirty());
}

TEST_F(SceneChangeStandInsTest, CollectionFreesTheGarbageAndNewWorldsStartAtTheBaseline) {
    EXPECT_EQ(GC::GetTotalMemory(false), GC::kBaselineBytes);
    GC::AddGarbage(3 * 1024 * 1024);
    EXPECT_EQ(GC::GetTotalMemory(false), GC::kBaselineBytes + 3 * 1024 * 1024);
    // Passing true collects before measuring, so the 3 MiB are gone from the result, and it counts
    // as a collection.
    EXPECT_EQ(GC::GetTotalMemory(true), GC::kBaselineBytes);
    GC::AddGarbage(100);
    GC::Collect();
    EXPECT_EQ(GC::GetTotalMemory(false), GC::kBaselineBytes);
    // One collection came from GetTotalMemory(true) and one from Collect(); the reads with false
    // add none.
    EXPECT_EQ(GC::CollectionCount(), 2);
    {
        // Building another World brings the count from 2 back to 0. The block ends its life before
        // the fixture's own world is torn down.
        World other;
        EXPECT_EQ(GC::CollectionCount(), 0);
    }
}

TEST_F(SceneChangeStandInsTest, AsyncUnloadFreesUnusedAssetsOnALaterFrame) {
    MountContent("tests/engine/fixtures/content");
    // The id tells whether the asset was freed: the same id means the same loaded object, a new
    // one means it was loaded afresh. Keeping the number instead of the pointer avoids touching an
    // object that may be gone.
    int helloId = Resources::Load<TextAsset>("Text/Hello")->GetInstanceID();

    auto op = Resources::UnloadUnusedAssetsAsync();
    int completions = 0;
    op->AddCompleted([&](UnloadAssetsOperation&) { ++completions; });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Resources::Load<TextAsset>("Text/Hello")->GetInstanceID(), helloId)
        << "nothing freed in the call";

    bool resumed = false;
    // The operation and the flag are passed as parameters, not captured: the lambda is a temporary
    // that dies with this statement, while parameters live on in the coroutine frame. The flag is
    // a reference, so the local must outlast the frames run below.
    Spawn<Waiter>("Waiter")->StartCoroutine(
        [](std::shared_ptr<UnloadAssetsOperation> o, bool& flag) -> Routine {
            co_await o;
            flag = true;
        }(op, resumed));

    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(Resources::Load<TextAsset>("Text/Hello")->GetInstanceID(), helloId);
    Frames(1);
    EXPECT_TRUE(resumed);

    // No frame runs between adding this callback and the check, so the call has to come from
    // inside AddCompleted.
    int late = 0;
    op->AddCompleted([&](UnloadAssetsOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a done operation calls at once";
}

TEST_F(SceneChangeStandInsTest, ActivePipelineIsTheOverrideOfTheLevelInForceElseTheDefault) {
    EXPECT_EQ(GraphicsSettings::defaultRenderPipeline(), nullptr);
    EXPECT_EQ(GraphicsSettings::overrideRenderPipeline(), nullptr);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), nullptr);

    auto* base = ConfigAsset::CreateInstance<RenderPipelineAsset>();
    auto* low = ConfigAsset::CreateInstance<RenderPipelineAsset>();
    GraphicsSettings::SetDefaultRenderPipeline(base);
    GraphicsSettings::SetRenderPipelineForQualityLevel(0, low);
    // Level 1 has no override, so the default is used although level 0 has one.
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(GraphicsSettings::overrideRenderPipeline(), nullptr);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), base);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(GraphicsSettings::overrideRenderPipeline(), low);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), low);
    // Null takes the override away. Level 0 is still in force, so the current pipeline falls back
    // to the default without a change of level.
    GraphicsSettings::SetRenderPipelineForQualityLevel(0, nullptr);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), base);
}

}  // namespace
