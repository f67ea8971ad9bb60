// The dispenser's grid: fitting the cells to the rectangle and the last line aligned on its own.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "tests/activities/shapes_counting/kit/test_games.h"
#include "tests/kit/world_test.h"

namespace kittest {
namespace {

using Grid = kit::ProjectGridLayoutGroup<ShapesGame>;

// Make builds a grid of 1x1 children and lays it out at once; the tests then read the children's
// sizes directly and their positions through Cell.
class GridLayoutTest : public testkit::WorldTest {
protected:
    engine::RectTransform* root = nullptr;
    Grid* grid = nullptr;
    std::vector<engine::RectTransform*> children;

    // Appends to `children` without clearing it, so a test that calls this twice has to empty the
    // list first. The children start at 1x1, a size no test uses for its cells, so a child that is
    // still 1x1 was not laid out.
    void Make(engine::Vector2 size, int n, engine::Vector2 cell) {
        root = dynamic_cast<engine::RectTransform*>(
            engine::SceneObject::CreateWith<engine::RectTransform>("Grid")->transform());
        root->SetSizeDelta(size);
        grid = root->sceneObject()->AddComponent<Grid>();
        grid->SetCellSize(cell);
        grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        for (int i = 0; i < n; ++i) {
            auto* c = dynamic_cast<engine::RectTransform*>(
                engine::SceneObject::CreateWith<engine::RectTransform>("Item")->transform());
            c->SetParent(root, false);
            c->SetSizeDelta({1, 1});
            children.push_back(c);
        }
        // Lays out synchronously, so the tests can read positions without running a frame.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    }
    // The child's left edge and top (downwards) in the grid.
    engine::Vector2 Cell(int i) const {
        // Takes the anchored position as the child's centre, measured from the grid's top left
        // with y upwards. A 150 cell centred at (275, -75) gives (275 - 75, 75 - 75) = (200, 0).
        auto* c = children[static_cast<std::size_t>(i)];
        const engine::Vector2 p = c->anchoredPosition();
        const engine::Vector2 s = c->sizeDelta();
        return {p.x - s.x * 0.5f, -p.y - s.y * 0.5f};
    }
};

TEST_F(GridLayoutTest, AFlexibleGridShrinksItsCellsUntilEveryChildFits) {
    Make({1000, 300}, 7, {200, 200});
    // At 200 a line holds five, so seven children need two rows, 400 high in a grid of 300. At 150
    // the two rows take exactly 300.
    EXPECT_EQ(grid->effectiveCellSize(), engine::Vector2(150, 150));
    EXPECT_EQ(grid->effectiveConstraintCount(), 4);
    EXPECT_EQ(grid->effectiveConstraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns of 150 centred from 200, the second row's three centred on their own.
    const float firstRow[] = {200, 350, 500, 650};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cell(i), engine::Vector2(firstRow[i], 0)) << i;
        EXPECT_EQ(children[static_cast<std::size_t>(i)]->sizeDelta(), engine::Vector2(150, 150));
    }
    // Three cells take 450 of the 1000, which leaves 275 on each side; the full row takes 600 and
    // leaves 200.
    const float secondRow[] = {275, 425, 575};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(4 + i), engine::Vector2(secondRow[i], 150)) << i;
}

TEST_F(GridLayoutTest, FullLinesKeepTheNormalOffsetsAndAFixedCountIsKept) {
    Make({1000, 300}, 8, {100, 100});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_EQ(grid->effectiveCellSize(), engine::Vector2(100, 100));
    // Four columns of 100 leave 300 on each side and two rows leave 50 above, so child 4, first in
    // the second row, sits at (300, 50 + 100).
    EXPECT_EQ(Cell(4), engine::Vector2(300, 150));
    EXPECT_EQ(Cell(7), engine::Vector2(600, 150));
    // The upper-right corner mirrors the columns.
    grid->SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // Child 0 moves to the last column, 300 + 3 * 100 = 600, and stays in the top row.
    EXPECT_EQ(Cell(0), engine::Vector2(600, 50));
}

TEST_F(GridLayoutTest, NoSizeOrAZeroCellLaysNothingOut) {
    struct Case {
        engine::Vector2 size, cell;
    } cases[] = {{{0, 0}, {100, 100}}, {{500, 0}, {100, 100}}, {{500, 500}, {0, 100}}};
    for (const auto& c : cases) {
        // Without this the loop below would also check the children of the earlier cases.
        children.clear();
        Make(c.size, 3, c.cell);
        for (auto* child : children) EXPECT_EQ(child->sizeDelta(), engine::Vector2(1, 1));
    }
}

}  // namespace
}  // namespace kittest
