// Layers by name: the engine's own, the project's table from content, and bad tables.
#include "engine/scene/layer_mask.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/kit/world_test.h"

namespace {

using engine::LayerMask;

class LayerMaskTest : public testkit::WorldTest {};

TEST_F(LayerMaskTest, EngineAndProjectLayersByName) {
    // The mount has to come first, because layer 16 is read from the project's table in that
    // content and not built into the engine.
    MountContent("content");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Jigsaw/Guide"), 16);
    EXPECT_EQ(LayerMask::LayerToName(16), "Jigsaw/Guide");
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // An unknown name adds no bit; its -1 is never used as a shift. The two known names give 2 |
    // 65536 = 65538.
    EXPECT_EQ(LayerMask::GetMask({"TransparentFX", "Jigsaw/Guide", "No Such Layer"}),
              (1 << 1) | (1 << 16));
}

TEST(LayerTableTest, ATableNamingLayersWronglyIsRefused) {
    // Each string breaks a different rule, such as index 40 not fitting a 32-bit mask, two names
    // sharing 7, or UI being moved from 5.
    for (const char* bad :
         {R"({"layers": {"A": 3}})", R"({"layers": {"A": 40}})", R"({"layers": {"A": 7, "B": 7}})",
          R"({"layers": {"UI": 9}})", R"({"layer": {}})", R"({"layers": {"A": "7"}})", "[1]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(LayerMask::ParseTable(bad), std::invalid_argument);
    }
    EXPECT_NO_THROW(LayerMask::ParseTable(R"({"layers": {"A": 6, "B": 31}})"));
}

}  // namespace
