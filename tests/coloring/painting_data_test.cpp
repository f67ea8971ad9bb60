// The painting engine's small pieces: sub-images of a dab texture, the layers' seeded
// generators, pattern lists, tool clones and the touch helpers.
#include <gmock/gmock.h>

#include "coloring/painting/brush_tex_coords.h"
#include "coloring/painting/layer_descriptor.h"
#include "coloring/painting/painting_helpers.h"
#include "coloring/painting/pattern_texture_data.h"
#include "coloring/painting/random_instance.h"
#include "tests/kit/world_test.h"

using namespace QXV::Painting;

namespace {

// Adds nothing to the base; it gives these tests a world of their own, frames to run and a log to
// search.
class PaintingDataTest : public testkit::WorldTest {};

}  // namespace

TEST_F(PaintingDataTest, ADabTextureSplitsIntoEqualVerticalStrips) {
    // Strip i of n runs from i/n to (i + 1)/n at full height. With four, strip 1 covers 0.25 to
    // 0.5 and strip 3 ends exactly at 1.
    auto uvs = BrushTexCoords::GetTexCoordsForBrushCount(4);
    ASSERT_EQ(uvs.size(), 4u);
    EXPECT_FLOAT_EQ(uvs[1].l, 0.25f);
    EXPECT_FLOAT_EQ(uvs[1].r, 0.5f);
    EXPECT_FLOAT_EQ(uvs[3].r, 1.0f);
    EXPECT_FLOAT_EQ(uvs[2].t, 1.0f);
    EXPECT_FLOAT_EQ(uvs[2].b, 0.0f);
}

TEST_F(PaintingDataTest, GeneratorsTakeTheNextSeedAndReplayTheirSequenceAfterAReset) {
    // Seeds are handed out in order of construction, so no other generator may be made in this
    // world before these two.
    RandomInstance a, b;
    EXPECT_EQ(a.randomSeed(), 1);
    EXPECT_EQ(b.randomSeed(), 2);
    std::vector<int> first;
    // The upper bound is exclusive: Range(0, 5) yields 0 to 4.
    for (int i = 0; i < 20; ++i) first.push_back(a.Range(0, 5));
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 5);
    }
    // Reset returns to the generator's own seed and does not take a new one, which is what lets a
    // layer be redrawn with the same random choices.
    a.Reset();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 5), first[static_cast<std::size_t>(i)]);
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_GE(b.Next(), 0);
}

TEST(PaintingDataRunTest, EachRunCountsSeedsFromOne) {
    {
        // The generators and then this world are destroyed at the closing brace, before the second
        // world is made. If the count outlived its world, the next seed would be 3.
        engine::World first;
        RandomInstance a, b;
    }
    engine::World second;
    EXPECT_EQ(RandomInstance().randomSeed(), 1);
}

TEST_F(PaintingDataTest, PatternListsAreFixedAtTheFirstCallReversedWhenAsked) {
    auto value = [](const char* path) {
        PatternTextureValues v;
        v.texturePath = path;
        return v;
    };
    auto* data = engine::ConfigAsset::CreateInstance<PatternTextureData>();
    data->textureValues = {value("a"), value("b"), value("c")};
    data->invertList = true;
    // This first call builds the list from a, b, c and, with invertList set, stores it as c, b, a.
    const auto& list = data->GetPatternTextures();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].texturePath, "c");
    EXPECT_EQ(list[2].texturePath, "a");
    // An entry added after that call is not picked up, and references already handed out keep
    // pointing at the same list.
    data->textureValues.push_back(value("d"));
    EXPECT_EQ(&data->GetPatternTextures(), &list);
    EXPECT_EQ(data->GetPatternTextures().size(), 3u);
}

TEST_F(PaintingDataTest, AToolCloneIsEnabledWithItsOwnLayerData) {
    LayerDescriptor tool;
    tool.name = "Crayon";
    tool.enabled = false;
    tool.layerData.size = 40;
    tool.customToolIconHeight = 90;
    // The clone is switched on even though its source is off; the other settings are copied.
    LayerDescriptor clone = LayerDescriptor::CreateClone(tool);
    // Changing the clone's size must leave the source at 40, so layer data may not be shared
    // between them.
    clone.layerData.size = 10;
    EXPECT_TRUE(clone.enabled);
    EXPECT_EQ(clone.name, "Crayon");
    EXPECT_EQ(clone.customToolIconHeight, 90);
    EXPECT_FLOAT_EQ(tool.layerData.size, 40);
}

TEST_F(PaintingDataTest, PressureIsClampedToOneToTwoAndAMaximumOfOneMeansNoSensing) {
    struct Case {
        float pressure, maximum, expected;
    };
    // Above 1, the expected values fit 1 + (pressure - 1) / (maximum - 1), capped at 2: a pressure
    // of 2 with maximum 3 gives 1 + 1/2 = 1.5. Up to 1 the pressure passes unchanged. A maximum of
    // 1 would divide by zero, so 1 or less always gives 1.
    for (Case c : {Case{0.5f, 3, 0.5f}, Case{1, 3, 1}, Case{2, 3, 1.5f}, Case{3, 3, 2},
                   Case{6, 3, 2}, Case{1.7f, 1, 1}, Case{1.7f, 0.5f, 1}})
        EXPECT_FLOAT_EQ(PaintingHelpers::ClampPressure(c.pressure, c.maximum), c.expected)
            << c.pressure << " of " << c.maximum;
}

TEST_F(PaintingDataTest, ATouchLookUpFindsTheFingerOrLogsAndReadsAsCancelled) {
    engine::Input::SimulateTouch(4, engine::TouchPhase::Began, {30, 40});
    Frames(1);
    EXPECT_EQ(PaintingHelpers::GetTouchForId(4).position, (engine::Vector2{30, 40}));
    engine::Touch none = PaintingHelpers::GetTouchForId(9);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No valid touch for id '9'")) << log.Dump();
    // Id 0 is also a real finger's id, so a caller can tell a failed look-up only by the Canceled
    // phase.
    EXPECT_EQ(none.touchId, 0);
    EXPECT_EQ(none.phase, engine::TouchPhase::Canceled);
}
