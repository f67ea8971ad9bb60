// The round-3 panel's two layouts: which one a screen's aspect ratio picks, and the areas each
// gives the hint button and the picture.
#include <gtest/gtest.h>

#include "activities/shapes_counting/shapes/hidden_object_panel_layout.h"

namespace hos = Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen;
using hos::HiddenObjectPanelType;

namespace {

TEST(HiddenObjectLayout, TheRoundedAspectRatioPicksThePanel) {
    struct Case {
        float aspect;
        HiddenObjectPanelType type;
    };
    const Case cases[] = {
        {4.0f / 3.0f, HiddenObjectPanelType::High},   // 1.33 rounds to 1
        {16.0f / 9.0f, HiddenObjectPanelType::Wide},  // 1.78 rounds to 2
        {1.5f, HiddenObjectPanelType::Wide},          // a half goes to the even 2
        {1.49f, HiddenObjectPanelType::High},
        {0.75f, HiddenObjectPanelType::High},  // a tall screen rounds to 1 too
        {0.5f, HiddenObjectPanelType::Wide},   // to the even 0
        {2.5f, HiddenObjectPanelType::Wide},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hos::PanelTypeForAspect(c.aspect), c.type) << "aspect " << c.aspect;
}

TEST(HiddenObjectLayout, AreasOfTheHighAndTheWidePanel) {
    engine::RectOffset padding;
    padding.m_Left = 10;
    padding.m_Right = 20;
    padding.m_Top = 5;
    padding.m_Bottom = 15;
    // High: the hint area spans the width at its own height; the picture takes the rest below.
    auto high = hos::PanelAreas(HiddenObjectPanelType::High, {1200, 900}, {300, 200}, padding);
    EXPECT_EQ(high.hints, engine::Vector2(1200, 200));
    EXPECT_EQ(high.picture, engine::Vector2(1200, 700));
    // Wide: the hint area keeps its width at the full height; the picture loses the reserve of
    // 200, the paddings and 30 across, the paddings and 30 down.
    auto wide = hos::PanelAreas(HiddenObjectPanelType::Wide, {1920, 1080}, {300, 200}, padding);
    EXPECT_EQ(wide.hints, engine::Vector2(300, 1080));
    EXPECT_EQ(wide.picture, engine::Vector2(1920 - 300 - 200 - 30 - 30, 1080 - 20 - 30));
}

}  // namespace
