// The painting manager: its sizes from the screen, its service entry, undo and redo over the
// baked base, the budget and the clear.
#include "core/services/service_container.h"
#include "tests/coloring/painting_fixture.h"

using namespace painting_test;
using Quillmoth::Core::ServiceContainer;

namespace {

// Reports a fixed cost and counts its redraws.
class CostLayer : public ILayer {
public:
    explicit CostLayer(int cost) : cost_(cost) {}
    void AddPoint(const PointData&) override {}
    void PredrawLayerUpdates() override {}
    void DrawLayerUpdates() override {}
    // Only the counter changes. The tests below read the redraw count alone, so a layer that draws
    // nothing is enough to show which layers the manager replayed.
    void PredrawLayer() override { ++predraws; }
    void RedrawLayer() override { ++redraws; }
    int GetRedrawCost() const override { return cost_; }
    int predraws = 0;
    int redraws = 0;

private:
    int cost_;
};

class PaintingManagerTest : public PaintingTest {
protected:
    // Pushes one layer per cost in the order given, so index 0 is the oldest on the undo list. The
    // returned pointers share ownership, so a layer's counters can still be read after the manager
    // has let go of it.
    std::vector<std::shared_ptr<CostLayer>> AddCosts(std::vector<int> costs) {
        std::vector<std::shared_ptr<CostLayer>> layers;
        for (int c : costs) {
            layers.push_back(std::make_shared<CostLayer>(c));
            manager->AddLayerToUndo(layers.back());
        }
        return layers;
    }
};

}  // namespace

TEST(PaintingManagerSizesTest, TexturesThresholdsAndZoomLimitsFollowTheScreen) {
    // Below, inside and above the range: 800 is raised to 1024, 1600 passes through as it is, and
    // 5000 is cut to 4096.
    EXPECT_EQ(PaintingManager::TextureSizeForScreenHeight(800), 1024);
    EXPECT_EQ(PaintingManager::TextureSizeForScreenHeight(1600), 1600);
    EXPECT_EQ(PaintingManager::TextureSizeForScreenHeight(5000), 4096);
    // 420 dpi to 20 pixels is 21 dpi a pixel. At that rate 15 dpi comes to about 0.7, and the
    // result is 1. Zero does not follow the rate: it gives 10.
    EXPECT_EQ(PaintingManager::DragThresholdForDpi(420), 20);
    EXPECT_EQ(PaintingManager::DragThresholdForDpi(15), 1);
    EXPECT_EQ(PaintingManager::DragThresholdForDpi(0), 10);
    // The pair comes widest first. These are camera sizes, so the larger number is the view that
    // shows more.
    auto [widest, closest] = PaintingManager::ZoomLimitsForScreen(2400, 1080);
    EXPECT_NEAR(widest, 0.682, 0.001);
    EXPECT_NEAR(closest, 0.107, 0.001);
}

TEST_F(PaintingManagerTest, StartsRegisteredWithItsTexturesAndTheWidestView) {
    EXPECT_EQ(ServiceContainer::GetService<PaintingManager>(), manager);
    // The screen is 1080 high, which lies inside the 1024 to 4096 range and so is used unchanged
    // for both textures.
    EXPECT_EQ(manager->userTextureSize(), 1080);
    EXPECT_EQ(manager->CanvasTexture()->width(), 1080);
    EXPECT_EQ(manager->MaskingTexture()->height(), 1080);
    EXPECT_EQ(canvas->material()->mainTexture(), manager->CanvasTexture());
    EXPECT_FLOAT_EQ(manager->drawMovementPixelThreshold(), 15);  // 320 dpi
    // Despite the min in its name, this is the widest view, the larger of the two limits.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), PaintingManager::minZoomMultiplier());
    EXPECT_NEAR(PaintingManager::minZoomMultiplier(), 0.682, 0.001);
    // Pixel (960, 540) is the middle of a 1920 × 1080 screen, and canvas coordinates run from 0 to
    // 1, so it lands on 0.5 both ways.
    EXPECT_EQ(manager->ScreenToCanvasCoordinates({960, 540}), (engine::Vector2{0.5f, 0.5f}));
}

TEST_F(PaintingManagerTest, StaysRegisteredThroughTheLoadingScenesUnloadAndLeavesWithItself) {
    // The painting scene arrives additively; the loading scene that brought it goes.
    engine::Scene loading = LoadScene("Loading", [](engine::Scene) {});
    engine::SceneManager::SetActiveScene(loading);
    engine::Scene painting = LoadScene(
        "Painting", [this](engine::Scene) { BuildPage(); }, engine::LoadSceneMode::Additive);
    engine::SceneManager::SetActiveScene(painting);
    PaintingManager* own = manager;
    auto unload = engine::SceneManager::UnloadSceneAsync(loading);
    // The unload runs over several steps, so the service is read only once the loading scene
    // reports that it has gone.
    RunUntil([&] { return !loading.isLoaded(); });
    EXPECT_EQ(ServiceContainer::GetService<PaintingManager>(), own);

    engine::Object::Destroy(own->sceneObject());
    // The entry is read one frame after Destroy, not in the same step.
    Frames(1);
    EXPECT_EQ(ServiceContainer::GetService<PaintingManager>(), nullptr);
}

// Three layers stay whatever they cost: 3 × 20000 is not even logged. Four at 5000 lose one and
// stop at three. Five at 3000 (15000) bake one down to 12000. Four at 3000 are already at 12000,
// so the update is logged but bakes nothing. Five at 100 are too cheap to start it.
TEST_F(PaintingManagerTest, TheBudgetBakesTheOldestLayersDownToItsCostLeavingThree) {
    Init();
    struct Case {
        std::vector<int> costs;
        std::size_t left;
        bool logged;
    };
    for (const Case& c :
         {Case{{20000, 20000, 20000}, 3, false}, Case{{5000, 5000, 5000, 5000}, 3, true},
          Case{{3000, 3000, 3000, 3000, 3000}, 4, true}, Case{{3000, 3000, 3000, 3000}, 4, true},
          Case{{100, 100, 100, 100, 100}, 5, false}}) {
        while (manager->CanUndo()) manager->Undo();
        manager->AddLayerToUndo(std::make_shared<CostLayer>(0));  // empties the redo stack
        // The undo list is now empty. The zero-cost layer waits on the redo stack, and the case's
        // first pushed layer drops it.
        manager->Undo();
        // The manager and the log are shared by the cases, so an earlier case's line would
        // otherwise satisfy this one.
        log.Clear();
        auto layers = AddCosts(c.costs);
        manager->UpdateUndoList();
        EXPECT_EQ(manager->undoLayerList().size(), c.left) << c.costs.size();
        EXPECT_EQ(log.Has("+++++++++++++++ UPDATE UNDO ++++++++++++++++"), c.logged);
        // With five costs and four left, one is baked. That must be index 0, the oldest, redrawn
        // once into the base, while the kept layers are not redrawn at all.
        std::size_t baked = c.costs.size() - c.left;
        for (std::size_t i = 0; i < layers.size(); ++i)
            EXPECT_EQ(layers[i]->redraws, i < baked ? 1 : 0) << i;
    }
}

TEST_F(PaintingManagerTest, UndoReplaysOverTheBaseAndABakedLayerNeverReturns) {
    Init();
    // The update bakes layers[0] and leaves layers[1] to layers[3], so the counters start at 1, 0,
    // 0, 0.
    auto layers = AddCosts({5000, 5000, 5000, 5000});
    manager->UpdateUndoList();
    ASSERT_EQ(manager->undoLayerList().size(), 3u);
    manager->Undo();
    EXPECT_EQ(layers[1]->redraws, 1);  // replayed over the base
    EXPECT_EQ(layers[2]->redraws, 1);
    EXPECT_EQ(layers[3]->redraws, 0);  // now on the redo stack
    EXPECT_TRUE(manager->CanRedo());
    while (manager->CanUndo()) manager->Undo();
    EXPECT_EQ(layers[0]->redraws, 1);  // only its bake
    // The layers were undone in the order 3, 2, 1, so the first to come back is layers[1]. The
    // baked layers[0] is on neither list.
    manager->Redo();
    EXPECT_EQ(manager->undoLayerList().front(), layers[1]);
    // A fresh layer starts a new line of history, so layers[2] and layers[3], still waiting to be
    // redone, are dropped.
    manager->AddLayerToUndo(std::make_shared<CostLayer>(1));
    EXPECT_FALSE(manager->CanRedo());

    // The list holds layers[1] and the new layer, so two undos empty it and the third must do
    // nothing.
    manager->Undo();
    manager->Undo();
    manager->Undo();  // nothing left: no change
    EXPECT_FALSE(manager->CanUndo());
}

TEST_F(PaintingManagerTest, RedrawsArePixelIdenticalSoUndoAndRedoRestoreTheImage) {
    Init();
    // The left half is opaque and the right half is at half alpha, so with two sub-textures the
    // dabs differ and a redraw that picked another one would show.
    auto dabs = std::make_unique<engine::Texture2D>(8, 2);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y)
            dabs->SetPixel(x, y, x < 4 ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.5f});
    dabs->Apply();
    LayerData brush = Tool(LayerType::Brush, 30, 8);
    brush.texture = dabs.get();
    brush.subTextureCount = 2;
    // Rotation, pressure and the random stamp turn below are all switched on, so whatever was
    // chosen while drawing has to be repeated exactly by each redraw.
    brush.strokeRotates = true;
    brush.pressureModifier = 1;
    std::vector<PointData> path;
    for (int i = 0; i < 12; ++i)
        path.push_back(
            {{0.2f + 0.05f * static_cast<float>(i), 0.4f + 0.02f * static_cast<float>(i % 3)},
             1.0f + 0.1f * static_cast<float>(i % 4)});
    Paint(brush, path, {0.1f, 0.5f, 0.9f, 1});
    // The tools take raw texture pointers. This texture and the dabs belong to locals that last
    // until the test ends, past the final redo.
    auto red = SolidTexture(2, 2, {1, 0, 0, 1});
    LayerData stamp = Tool(LayerType::Stamp, 60);
    stamp.texture = red.get();
    manager->stampRotateRandom = true;
    Paint(stamp, {{{0.5f, 0.7f}, 1}});
    auto drawn = Snapshot();

    manager->Undo();
    // Guards the comparison after the redo: if the stamp had drawn nothing, equality would prove
    // nothing.
    EXPECT_FALSE(Snapshot() == drawn);
    manager->Redo();
    EXPECT_TRUE(Snapshot() == drawn);
    manager->Undo();
    manager->Undo();
    // Both strokes are undone, so the stamp's centre is back to the page's white.
    EXPECT_TRUE(IsWhite(At(0.5f, 0.7f)));
    manager->Redo();
    manager->Redo();
    EXPECT_TRUE(Snapshot() == drawn);
}

TEST_F(PaintingManagerTest, AClearIsOneUndoableLayerOfWhite) {
    Init();
    Paint(Tool(LayerType::Brush, 100), {{{0.3f, 0.3f}, 1}});
    auto painted = Snapshot();
    manager->ClearAll();
    EXPECT_TRUE(IsWhite(At(0.3f, 0.3f)));
    // The brush stroke and the clear. A clear is pushed as a layer and does not empty the list,
    // which is what lets a single undo bring the painting back.
    EXPECT_EQ(manager->undoLayerList().size(), 2u);
    EXPECT_FALSE(manager->CanRedo());
    manager->Undo();
    EXPECT_TRUE(Snapshot() == painted);
}

TEST_F(PaintingManagerTest, UndoingEverythingLeavesThePageOrTheLayersBakedIntoIt) {
    Init();
    const auto page = Snapshot();
    Paint(Tool(LayerType::Brush, 100), {{{0.3f, 0.3f}, 1}});
    const auto painted = Snapshot();
    // The stroke must have marked the page, or the later comparisons would hold without any undo
    // working.
    ASSERT_FALSE(painted == page);
    manager->Undo();
    EXPECT_TRUE(Snapshot() == page);

    // Redone, then pushed out of the budget by three costly layers that draw nothing: it is
    // baked into the base, and undoing all the others leaves it.
    manager->Redo();
    // The stroke is the oldest of four layers and the other three cost 15000 by themselves, so the
    // update bakes the stroke and stops at three.
    AddCosts({5000, 5000, 5000});
    manager->UpdateUndoList();
    ASSERT_EQ(manager->undoLayerList().size(), 3u);
    while (manager->CanUndo()) manager->Undo();
    EXPECT_TRUE(Snapshot() == painted);
}
