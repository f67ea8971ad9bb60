// Layout widgets: safe-area paddings, the tabbed pane, the filling grid, the
// height cap and the image-driven parent height.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "tests/ui/widgets_test.h"
#include "ui/widgets/flexible_grid_layout.h"
#include "ui/widgets/image_parent_height_adjuster.h"
#include "ui/widgets/qxv_side_panel_safe_area_padding.h"
#include "ui/widgets/tabbed_pane_layout_group.h"
#include "ui/widgets/tamblin_safe_area_scroll_padding.h"
#include "ui/widgets/ui_max_size.h"

namespace {

using engine::RectOffset;
using engine::RectTransform;
using engine::Vector2;

// The rectangle starts at x 90 and y 60 and runs to 1920 and 1080, so the left inset is 90, the
// bottom inset is 60, and the right and top ones are nothing. The two differ so that a test can
// tell which inset a padding took.
constexpr engine::Rect kNotched{90, 60, 1920 - 90, 1080 - 60};

class LayoutWidgetsTest : public uitest::WidgetsTest {
protected:
    // A vertical layout with paddings of 10 and the component T on its object, waking after.
    template <class T>
    T* Padded(Tamblin::UI::SafeArea::AffectedDimension dimension = {}) {
        engine::SceneObject* go = engine::SceneObject::CreateWith<RectTransform>("List");
        // The object stays inactive while it is built, so that T first wakes with the paddings and
        // the chosen dimension already in place.
        go->SetActive(false);
        go->AddComponent<engine::VerticalLayoutGroup>()->SetPadding(RectOffset{10, 10, 10, 10});
        auto* c = go->AddComponent<T>();
        // The assignment is compiled just for the scroll padding; with another T the argument is
        // ignored, so that type needs no such field.
        if constexpr (std::is_same_v<T, Tamblin::UI::SafeAreaScrollPadding>)
            c->dimension = dimension;
        go->SetActive(true);
        return c;
    }
    // Looks the group up by its base type, so it works for whatever layout group sits beside the
    // component.
    static RectOffset PaddingOf(engine::Component* c) {
        return c->sceneObject()->GetComponent<engine::LayoutGroup>()->padding();
    }
};

TEST_F(LayoutWidgetsTest, ScrollPaddingGrowsByTheInsetsOnTheChosenAxes) {
    using D = Tamblin::UI::SafeArea::AffectedDimension;
    // No unsafe margin: the configured padding stays.
    EXPECT_EQ(PaddingOf(Padded<Tamblin::UI::SafeAreaScrollPadding>(D::All)),
              (RectOffset{10, 10, 10, 10}));

    engine::Screen::SetSafeArea(kNotched);
    // Left by the left inset, top by the bottom inset (not the top one).
    EXPECT_EQ(PaddingOf(Padded<Tamblin::UI::SafeAreaScrollPadding>(D::All)),
              (RectOffset{100, 10, 70, 10}));
    // With one axis chosen the other keeps its 10: here the left side becomes 10 + 90 and the top
    // stays.
    EXPECT_EQ(PaddingOf(Padded<Tamblin::UI::SafeAreaScrollPadding>(D::Horizontal)),
              (RectOffset{100, 10, 10, 10}));
    EXPECT_EQ(PaddingOf(Padded<Tamblin::UI::SafeAreaScrollPadding>(D::Vertical)),
              (RectOffset{10, 10, 70, 10}));

    // Fractions of a pixel are cut, from the configured padding each time.
    auto* padding = Padded<Tamblin::UI::SafeAreaScrollPadding>(D::All);
    // 10 + 30.7 is 40.7, cut to 40. The component had already woken under the notched area with a
    // left padding of 100, so adding to the current value would give 130. The top goes back from
    // 70 to 10, as the bottom inset is now nothing.
    engine::Screen::SetSafeArea(engine::Rect{30.7f, 0, 1920 - 30.7f, 1080});
    Frames(1);
    EXPECT_EQ(PaddingOf(padding), (RectOffset{40, 10, 10, 10}));
}

TEST_F(LayoutWidgetsTest, SidePanelsGetABottomPaddingOnlyOnScreensWithMargins) {
    auto* plain = Padded<QXV::UI::Layout::SidePanelSafeAreaPadding>();
    EXPECT_EQ(PaddingOf(plain), (RectOffset{10, 10, 10, 10}));
    engine::Screen::SetSafeArea(kNotched);
    Frames(1);
    // The bottom rises by 90, not by the bottom inset of 60, and the other three sides stay. The
    // panel was awake before the area changed, so it follows a change within a frame and does not
    // read the area at waking alone.
    EXPECT_EQ(PaddingOf(plain), (RectOffset{10, 10, 10, 100}));
}

TEST_F(LayoutWidgetsTest, TheTabbedPanePutsAHeaderStripAboveTheBody) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* pane = Rectangle("Pane", canvas, {960, 540}, {800, 600});
    auto* layout = pane->sceneObject()->AddComponent<TabbedPaneLayoutGroup>();
    layout->headerHeight = 50;
    RectTransform* header = Rectangle("Header", pane, {100, 100});
    RectTransform* body = Rectangle("Body", pane, {300, 300});
    // Lays the pane out at once, so the checks below need no frame to pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(pane);
    EXPECT_TRUE(layout->isValidChildCount);
    EXPECT_EQ(header->rect().size(), Vector2(800, 50));
    EXPECT_EQ(header->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(header->anchorMin(), Vector2(0, 1));
    // The body gets what the header leaves, 600 - 50 = 550, and its top edge lies 50 below the
    // pane's.
    EXPECT_EQ(body->rect().size(), Vector2(800, 550));
    EXPECT_EQ(body->offsetMax(), Vector2(0, -50));
    EXPECT_EQ(layout->minHeight(), 50.0f);

    // A third child: nothing moves.
    RectTransform* extra = Rectangle("Extra", pane, {500, 500});
    // A size no layout would give: had the rebuild placed the header again, it would not still be
    // 10 by 10.
    header->SetSizeDelta({10, 10});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(pane);
    EXPECT_FALSE(layout->isValidChildCount);
    EXPECT_EQ(header->sizeDelta(), Vector2(10, 10));
    EXPECT_EQ(extra->sizeDelta(), Vector2(100, 100));
}

// A cell is the rectangle less the paddings and the gaps, divided by the count. For two columns
// that is (800 - 20 - 10) / 2 = 385, for three (800 - 20 - 20) / 3. A count of 0 is taken as 1,
// which gives the whole 780 by 580.
TEST_F(LayoutWidgetsTest, TheFlexibleGridFillsItsRectangleWithItsCells) {
    struct Case {
        int columns, rows;
        Vector2 cell;
    } cases[] = {{2, 2, {385, 285}}, {3, 1, {760.0f / 3, 580}}, {0, 0, {780, 580}}};
    for (const Case& c : cases) {
        engine::Canvas* canvas = MakeCanvas();
        RectTransform* rect = Rectangle("Grid", canvas, {960, 540}, {800, 600});
        auto* grid = rect->sceneObject()->AddComponent<Tamblin::UI::FlexibleGridLayout>();
        grid->SetPadding(RectOffset{10, 10, 10, 10});
        grid->SetSpacing({10, 10});
        grid->columns = c.columns;
        grid->rows = c.rows;
        // There are four children in each case, also for the 3 x 1 grid. Its cells still get the
        // full height of 580, so the rows come from the field and not from the number of children.
        for (int i = 0; i < 4; ++i) Rectangle("Cell" + std::to_string(i), rect, {0, 0});
        Frames(1);  // the frame's layout pass
        EXPECT_EQ(grid->cellSize(), c.cell) << c.columns << " x " << c.rows;
        EXPECT_EQ(grid->constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
        EXPECT_EQ(grid->constraintCount(), std::max(c.columns, 1));
        // Destroyed at once, not at the end of a frame, so the next case's layout pass does not
        // meet this grid.
        engine::Object::DestroyImmediate(canvas->sceneObject());
    }
}

TEST_F(LayoutWidgetsTest, TheHeightCapTakesTheContentUpToTheReferenceLessPadding) {
    engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->sceneObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({2048, 1536});
    struct Case {
        float content, height;
    } cases[] = {{1000, 1000}, {1600, 1456}};
    for (const Case& c : cases) {
        RectTransform* content = Rectangle("Content", canvas, {960, 540}, {300, c.content});
        RectTransform* box = Rectangle("Box", canvas, {960, 540}, {320, 10});
        // The cap must not wake before its scaler and content are set below.
        box->sceneObject()->SetActive(false);
        auto* cap = box->sceneObject()->AddComponent<Tamblin::UI::UIMaxSize>();
        cap->canvasScaler = scaler;
        cap->contentRect = content;
        box->sceneObject()->SetActive(true);
        Frames(1);
        EXPECT_EQ(box->sizeDelta(), Vector2(320, c.height));
    }
}

TEST_F(LayoutWidgetsTest, TheParentTakesTheHeightOfItsChildsSpriteAtItsWidth) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* parent = Rectangle("Parent", canvas, {960, 540}, {500, 50});
    RectTransform* child = Rectangle("Child", parent, {960, 540}, {400, 50});
    auto* image = child->sceneObject()->AddComponent<engine::Image>();
    auto* adjuster = Spawn<Tamblin::UI::ImageParentHeightAdjuster>("Adjuster");
    adjuster->parentRectTransform = parent;
    adjuster->childRectTransform = child;
    // Five frames are more than the adjuster's wait, so an unchanged height means that it found no
    // sprite, not that it is still waiting.
    Frames(5);
    EXPECT_EQ(parent->rect().height, 50.0f);  // no sprite yet: unchanged

    image->SetSprite(engine::Sprite::Create(nullptr, {0, 0, 512, 256}));
    // A second adjuster starts its own wait now that the sprite is there. The first one is still
    // alive, yet the height stays 50 for three more frames, so it does not return to a sprite that
    // comes after its wait.
    auto* later = Spawn<Tamblin::UI::ImageParentHeightAdjuster>("Later");
    later->parentRectTransform = parent;
    later->childRectTransform = child;
    Frames(3);
    EXPECT_EQ(parent->rect().height, 50.0f);  // waits out the end of its first frame and three more
    Frames(1);
    // The sprite is twice as wide as high, so at the child's width of 400 it is 200 high. The
    // parent's own width of 500 would have given 250.
    EXPECT_EQ(parent->rect().height, 200.0f);
}

}  // namespace
