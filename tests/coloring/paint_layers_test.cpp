// Strokes, stamps and fills read back as pixels of the canvas.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/app/system_info.h"
#include "engine/render/span_lanes.h"
#include "tests/coloring/painting_fixture.h"

using namespace painting_test;
using engine::Color;
using engine::Color32;

namespace {

class PaintLayersTest : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        Init(regions.get());
    }

    // Left half one region, right half another.
    std::unique_ptr<engine::Texture2D> regions = [] {
        auto t = std::make_unique<engine::Texture2D>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                t->SetPixel(x, y, x < 4 ? Color{0.2f, 0.4f, 0.6f, 1} : Color{0.8f, 0.6f, 0.4f, 1});
        t->Apply();
        return t;
    }();

    // Runs of painted pixels along the canvas row at y.
    std::vector<std::pair<int, int>> PaintedRuns(float y) const {
        std::vector<std::pair<int, int>> runs;
        int row = static_cast<int>(y * static_cast<float>(side()));
        int start = -1;
        for (int x = 0; x <= side(); ++x) {
            bool painted = x < side() && !IsWhite(manager->CanvasTexture()->GetPixel32(x, row));
            if (painted && start < 0) start = x;
            if (!painted && start >= 0) {
                runs.emplace_back(start, x - 1);
                start = -1;
            }
        }
        return runs;
    }

    // Points every `step` along the row at y from x0 to x1.
    static std::vector<PointData> Row(float x0, float x1, float y, float pressure = 1,
                                      float step = 0.01f) {
        std::vector<PointData> points;
        for (float x = x0; x <= x1 + 1e-4f; x += step) points.push_back({{x, y}, pressure});
        return points;
    }
};

}  // namespace

TEST_F(PaintLayersTest, ATapDrawsOneDabOfTheToolsHalfSize) {
    // Size 40 with pressure 1: half size 0.02 of the canvas side. No dab texture: solid.
    LayerPtr layer = Paint(Tool(LayerType::Brush, 40), {{{0.5f, 0.5f}, 1}});
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->GetRedrawCost(), 1);
    EXPECT_FALSE(IsWhite(At(0.518f, 0.482f)));
    EXPECT_TRUE(IsWhite(At(0.523f, 0.5f)));
    EXPECT_TRUE(IsWhite(At(0.5f, 0.477f)));
    EXPECT_EQ(At(0.5f, 0.5f), (Color32{255, 0, 0, 255}));
}

TEST_F(PaintLayersTest, DabsLieTheSpacingApartAlongThePath) {
    // Spacing 50: a dab every 0.05 of the side, traced in sub-steps of at most 0.0021.
    LayerPtr layer = Paint(Tool(LayerType::Brush, 10, 50), Row(0.2f, 0.8f, 0.5f));
    auto runs = PaintedRuns(0.5f);
    ASSERT_EQ(static_cast<int>(runs.size()), layer->GetRedrawCost());
    EXPECT_GE(runs.size(), 12u);
    for (std::size_t i = 2; i < runs.size(); ++i) {
        int gap = runs[i].first - runs[i - 1].first;
        EXPECT_NEAR(gap, 0.05 * side(), 1.5) << i;
    }
}

TEST_F(PaintLayersTest, PressureSizesTheDabsOnlyAsFarAsTheModifierSays) {
    LayerData tool = Tool(LayerType::Brush, 20);
    tool.pressureModifier = 1;
    Paint(tool, {{{0.3f, 0.5f}, 2}});  // half size 0.01 × 2
    EXPECT_FALSE(IsWhite(At(0.318f, 0.5f)));
    EXPECT_TRUE(IsWhite(At(0.322f, 0.5f)));

    // Without the modifier traced dabs keep half the size whatever the pressure.
    tool.pressureModifier = 0;
    Paint(tool, Row(0.6f, 0.7f, 0.3f, 2));
    EXPECT_TRUE(IsWhite(At(0.65f, 0.3f + 0.012f)));
    EXPECT_FALSE(IsWhite(At(0.65f, 0.3f + 0.008f)));
}

TEST_F(PaintLayersTest, AFlatBrushTurnsAcrossTheStrokeAndIsDrawnAtExactlyNinetyDegrees) {
    // A stroke along x turns the bar by exactly 90 degrees: it stands upright.
    LayerData tool = Tool(LayerType::Brush, 40, 100);
    tool.strokeRotates = true;
    Paint(tool, Row(0.3f, 0.31f, 0.5f));
    EXPECT_FALSE(IsWhite(At(0.3f, 0.518f)));
    EXPECT_FALSE(IsWhite(At(0.3f, 0.482f)));
    EXPECT_TRUE(IsWhite(At(0.312f, 0.5f)));  // the bar is a quarter of its length wide

    // Upwards, the bar lies along x (both points known when the first dab is drawn).
    manager->SelectedLayerData = std::make_shared<LayerData>(tool);
    LayerPtr up = manager->CreateDrawLayer();
    up->AddPoints({{{0.7f, 0.3f}, 1}, {{0.7f, 0.31f}, 1}});
    manager->DrawLayer(up);
    EXPECT_FALSE(IsWhite(At(0.718f, 0.3f)));
    EXPECT_TRUE(IsWhite(At(0.7f, 0.312f)));
}

TEST_F(PaintLayersTest, AStampIsPlacedOnceWhereTheFingerCameDownInItsOwnColours) {
    auto blue = SolidTexture(4, 4, {0, 0, 1, 1});
    LayerData tool = Tool(LayerType::Stamp, 40);
    tool.texture = blue.get();
    LayerPtr layer = Paint(tool, Row(0.2f, 0.6f, 0.5f), {1, 0, 0, 1});
    EXPECT_EQ(layer->GetRedrawCost(), 1);
    EXPECT_EQ(At(0.2f, 0.5f), (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(IsWhite(At(0.4f, 0.5f)));
    EXPECT_EQ(PaintedRuns(0.5f).size(), 1u);
}

TEST_F(PaintLayersTest, AFillFillsTheRegionUnderItsFirstPointOnly) {
    LayerPtr fill =
        Paint(Tool(LayerType::FillTool, 0), {{{0.25f, 0.5f}, 1}, {{0.75f, 0.5f}, 1}}, {0, 1, 0, 1});
    EXPECT_EQ(fill->GetRedrawCost(), 500);
    EXPECT_EQ(At(0.1f, 0.9f), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(0.45f, 0.1f), (Color32{0, 255, 0, 255}));
    EXPECT_TRUE(IsWhite(At(0.55f, 0.5f)));
    EXPECT_TRUE(IsWhite(At(0.9f, 0.9f)));
}

TEST_F(PaintLayersTest, StrokesAndStampsInsideTheLinesStayInTheirStartingRegion) {
    manager->ColorInTheLines = true;
    Paint(Tool(LayerType::Brush, 20, 5), Row(0.3f, 0.7f, 0.5f, 1, 0.1f));
    EXPECT_FALSE(IsWhite(At(0.45f, 0.5f)));
    EXPECT_TRUE(IsWhite(At(0.55f, 0.5f)));
    EXPECT_TRUE(IsWhite(At(0.65f, 0.5f)));

    auto blue = SolidTexture(4, 4, {0, 0, 1, 1});
    LayerData stampTool = Tool(LayerType::Stamp, 100);
    stampTool.texture = blue.get();
    LayerPtr stamp = Paint(stampTool, {{{0.52f, 0.2f}, 1}});
    EXPECT_FALSE(IsWhite(At(0.53f, 0.2f)));
    EXPECT_TRUE(IsWhite(At(0.48f, 0.2f)));
    EXPECT_EQ(stamp->GetRedrawCost(), 1);
}

TEST_F(PaintLayersTest, ColoursAreSentInLinearLightOnlyByThePlainBrush) {
    // (0.5, 0.5, 0.5) goes out as about 0.218 and is stored encoded: about as chosen.
    Paint(Tool(LayerType::Brush, 40), {{{0.3f, 0.5f}, 1}}, {0.5f, 0.5f, 0.5f, 1});
    EXPECT_NEAR(At(0.3f, 0.5f).r, 128, 3);
    // Inside the lines the colour goes out unchanged, so it stores lighter.
    manager->ColorInTheLines = true;
    Paint(Tool(LayerType::Brush, 40), {{{0.1f, 0.5f}, 1}}, {0.5f, 0.5f, 0.5f, 1});
    EXPECT_NEAR(At(0.1f, 0.5f).r, 188, 3);
}

TEST_F(PaintLayersTest, TheEraserPaintsThePagesWhiteWhateverPatternOrColour) {
    Paint(Tool(LayerType::Brush, 100), {{{0.5f, 0.5f}, 1}});
    auto stripes = SolidTexture(2, 2, {0, 0, 1, 1});
    manager->SelectedPatternTexture = stripes.get();
    manager->ColorInTheLines = true;
    Paint(Tool(LayerType::Eraser, 40), {{{0.5f, 0.5f}, 1}}, {0, 0, 1, 1});
    EXPECT_TRUE(IsWhite(At(0.5f, 0.5f)));
    EXPECT_FALSE(IsWhite(At(0.5f, 0.47f)));
}

TEST_F(PaintLayersTest, BadToolsAndPointsOffTheCanvasDrawNothingOutOfBounds) {
    EXPECT_EQ(Paint(Tool(LayerType::MaskedBrush, 40), {{{0.5f, 0.5f}, 1}}), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid brush type MaskedBrush")) << log.Dump();
    EXPECT_FALSE(manager->CanUndo());

    LayerPtr off = Paint(Tool(LayerType::Brush, 40), {{{-0.01f, 0.5f}, 1}, {{1.3f, 1.2f}, 1}});
    EXPECT_FALSE(IsWhite(At(0.0f, 0.5f)));
    EXPECT_GT(off->GetRedrawCost(), 1);
}

TEST_F(PaintLayersTest, ADragFromFarOffTheCanvasDabsOnlyTheCanvas) {
    // Spacing 10: 0.01 of the side between dabs, so the canvas's width holds about a hundred.
    const LayerData tool = Tool(LayerType::Brush, 10, 10);
    const float inf = std::numeric_limits<float>::infinity();
    for (float far : {-1e3f, -1e9f, -1e30f}) {
        SCOPED_TRACE(far);
        Init(regions.get());
        LayerPtr in = Paint(tool, {{{far, 0.5f}, 1}, {{0.5f, 0.5f}, 1}});
        ASSERT_LT(in->GetRedrawCost(), 100);
        EXPECT_GT(in->GetRedrawCost(), 40);
        EXPECT_FALSE(IsWhite(At(0.01f, 0.5f)));
        EXPECT_FALSE(IsWhite(At(0.25f, 0.5f)));
        LayerPtr out = Paint(tool, {{{0.5f, 0.5f}, 1}, {{0.5f, far}, 1}});
        ASSERT_LT(out->GetRedrawCost(), 100);
        EXPECT_FALSE(IsWhite(At(0.5f, 0.01f)));
        EXPECT_FALSE(IsWhite(At(0.5f, 0.25f)));
    }
    // Points that are no numbers are not points of the stroke.
    LayerPtr layer = Paint(tool, {{{0.5f, 0.5f}, 1}, {{inf, 0.5f}, 1}, {{0.5f, NAN}, 1}});
    EXPECT_EQ(layer->GetRedrawCost(), 1);
}

TEST_F(PaintLayersTest, WithoutARegionMapFillAndInsideTheLinesDrawNothing) {
    PaintingSceneInputData data;
    data.userInputTexture = whitePage.get();
    manager->Init(data);
    auto before = Snapshot();
    Paint(Tool(LayerType::FillTool, 0), {{{0.25f, 0.5f}, 1}});
    manager->ColorInTheLines = true;
    Paint(Tool(LayerType::Brush, 40), {{{0.5f, 0.5f}, 1}});
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(PaintLayersTest, SoftStrokesStoreTheSameBytesOnEveryBackEndAndSpanLoop) {
    // The canvas's bytes after soft strokes, pinned: a faster brush must store exactly these. A
    // soft dab with a solid core (the usual shape-only dab) along waves at sub-pixel places, its
    // size following the pressure; opaque, translucent over the first, off the canvas's edges, and
    // turned with the stroke; on both back ends (their projections differ) and with the brush's
    // span loops 8 pixels a step and one by one.
    auto dab = std::make_unique<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot((static_cast<float>(x) + 0.5f) / 32 - 1,
                                       (static_cast<float>(y) + 0.5f) / 32 - 1);
            dab->SetPixel(x, y, Color(1, 1, 1, std::clamp(1.5f - 1.5f * d, 0.0f, 1.0f)));
        }
    dab->Apply();
    auto wave = [](float x0, float x1, float y, float height, float turns) {
        std::vector<PointData> points;
        for (int i = 0; i <= 60; ++i) {
            const float t = static_cast<float>(i) / 60;
            points.push_back({{x0 + (x1 - x0) * t, y + height * std::sin(t * turns)},
                              0.6f + 0.8f * std::abs(std::sin(t * 5))});
        }
        return points;
    };
    auto hash = [](const std::vector<std::uint32_t>& pixels) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t p : pixels) h = (h ^ p) * 1099511628211ull;
        return h;
    };
    struct Restore {
        bool wide = engine::span_lanes::Wide();
        ~Restore() { engine::span_lanes::SetWide(wide); }
    } restore;
    // The back ends turn the projection over and the rows with it: the same bytes.
    const std::pair<engine::GraphicsDeviceType, std::uint64_t> devices[] = {
        {engine::GraphicsDeviceType::OpenGLES3, 0x098ddd42f8496e68ull},
        {engine::GraphicsDeviceType::Vulkan, 0x098ddd42f8496e68ull},
    };
    for (const auto& [device, expected] : devices) {
        engine::SystemInfo::SetGraphicsDeviceType(device);
        std::vector<std::uint32_t> bytes[2];
        for (const bool lanes : {true, false}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(device) << " " << lanes);
            engine::span_lanes::SetWide(lanes && restore.wide);
            Init(regions.get());
            const auto white = Snapshot();
            LayerData tool = Tool(LayerType::Brush, 40, 5);
            tool.texture = dab.get();
            tool.pressureModifier = 0.5f;
            Paint(tool, wave(0.1f, 0.9f, 0.5f, 0.3f, 7), {0.2f, 0.4f, 0.8f, 1});
            Paint(tool, wave(-0.05f, 1.05f, 0.45f, 0.6f, 4), {0.9f, 0.3f, 0.1f, 0.7f});
            tool.strokeRotates = true;
            tool.size = 90;
            Paint(tool, wave(0.2f, 0.8f, 0.3f, 0.2f, 9), {0.1f, 0.8f, 0.3f, 0.8f});
            bytes[lanes] = Snapshot();
            int changed = 0;
            for (std::size_t i = 0; i < white.size(); ++i) changed += bytes[lanes][i] != white[i];
            EXPECT_GT(changed, static_cast<int>(white.size()) / 5);
            EXPECT_EQ(hash(bytes[lanes]), expected) << std::hex << hash(bytes[lanes]);
        }
        EXPECT_EQ(bytes[0], bytes[1]);
    }
}
