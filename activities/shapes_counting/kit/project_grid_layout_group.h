/*
 * Lays children out in a grid whose cell size may be reduced to fit the rectangle. Both layout
 * passes run SetCellsAlongAxis, which first has ComputeEffective refresh the effective constraint,
 * count and cell size. The horizontal pass then only sets the cell sizes, and the vertical pass
 * places the children on both axes. The configured settings are read but not changed, so a
 * rectangle that grows again gets larger cells back.
 */
#pragma once
// The dispenser's grid: with a flexible constraint it shrinks its cells (keeping their aspect)
// until every child fits its rectangle, and lays an incomplete last line out on its own, aligned
// by itself. A grid of no size or a zero cell lays nothing out.
#include <algorithm>
#include <cmath>

#include "activities/shapes_counting/kit/kit_game.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

template <class G>
class ProjectGridLayoutGroup : public engine::GridLayoutGroup {
    ENGINE_OBJECT(ProjectGridLayoutGroup, engine::GridLayoutGroup)
public:
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    engine::Vector2 effectiveCellSize() const { return m_EffectiveCellSize; }
    int effectiveConstraintCount() const { return m_EffectiveConstraintCount; }
    Constraint effectiveConstraint() const { return m_EffectiveConstraint; }

    static void Describe(engine::TypeBuilder<ProjectGridLayoutGroup>&) {}

    // The fitting alone: the effective constraint, count and cell size for `n` children in a
    // `size` rectangle; false (nothing to lay out) for no size or a zero cell.
    bool ComputeEffective(int n, const engine::Vector2& size);

protected:
    void SetCellsAlongAxis(int axis) override;

    engine::Vector2 m_EffectiveCellSize;
    int m_EffectiveConstraintCount = 0;
    Constraint m_EffectiveConstraint = Constraint::Flexible;
};

// --- definitions ---

CANVAS_KIT_TYPE(ProjectGridLayoutGroup, engine::GridLayoutGroup, "ProjectGridLayoutGroup")

template <class G>
bool ProjectGridLayoutGroup<G>::ComputeEffective(int n, const engine::Vector2& size) {
    // The configured values are copied before the checks, so the effective ones are fresh even
    // when the result is false.
    m_EffectiveConstraint = m_Constraint;
    m_EffectiveConstraintCount = m_ConstraintCount;
    m_EffectiveCellSize = m_CellSize;
    // Besides ending an empty layout, this keeps the divisions below away from zero.
    if (size.x <= 0 || size.y <= 0 || m_CellSize.x <= 0 || m_CellSize.y <= 0) return false;
    if (m_Constraint != Constraint::Flexible) return true;
    m_EffectiveConstraint = Constraint::FixedColumnCount;
    const float ratio = m_CellSize.x / m_CellSize.y;
    // Tries one row, then two, and so on, and stops at the first count that holds all children,
    // which gives the largest cells among those tried. For 10 children in 300 x 200 with 100 x 100
    // cells, one row holds 3 and two hold 6; three rows cut the cell to about 66.7, so 4 columns
    // fit and 12 places are enough.
    for (int rows = 1; rows <= 998; ++rows) {
        const float cellHeight = std::min(size.y / static_cast<float>(rows), m_CellSize.y);
        const float cellWidth = ratio * cellHeight;
        // This is 0 while a cell is wider than the rectangle; no child fits then, and the loop
        // goes on to smaller cells.
        const int columns = static_cast<int>(std::floor(size.x / cellWidth));
        m_EffectiveCellSize = {cellWidth, cellHeight};
        if (rows * columns >= n) {
            // Takes no more columns than the rows need: 4 children in two rows with room for 3
            // columns get 2, making a 2 x 2 block.
            m_EffectiveConstraintCount = std::min(columns, (n + rows - 1) / rows);
            break;
        }
    }
    return true;
}

template <class G>
void ProjectGridLayoutGroup<G>::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    engine::RectTransform* own = rectTransform();
    if (!own) return;
    const engine::Rect area = own->rect();
    if (!ComputeEffective(n, {area.width, area.height})) return;
    const engine::Vector2 cell = m_EffectiveCellSize;
    // Positions wait for the vertical pass, which sets both coordinates.
    if (axis == 0) {
        SetCellSizes(cell);
        return;
    }
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int columns = 1, rows = 1;
    // A count below 1 is raised to 1, as it becomes a divisor below.
    const int count = std::max(1, m_EffectiveConstraintCount);
    if (m_EffectiveConstraint == Constraint::FixedRowCount) {
        rows = count;
        columns = n <= rows ? 1 : ceilDiv(n, rows);
    } else {
        columns = count;
        rows = n <= columns ? 1 : ceilDiv(n, columns);
    }
    const bool horizontal = m_StartAxis == Axis::Horizontal;
    const int perLine = horizontal ? columns : rows;
    // The columns and rows that really hold children, so that alignment ignores empty ones. With 4
    // fixed columns, 5 children and a vertical start axis, a line holds 2 and only 3 columns are
    // used.
    int usedX, usedY;
    if (horizontal) {
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, ceilDiv(n, columns));
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, ceilDiv(n, rows));
    }
    // Spacing lies between cells only: 3 cells of 100 with spacing 10 take 320.
    auto block = [](int cells, float size, float spacing) {
        return static_cast<float>(cells) * size + static_cast<float>(cells - 1) * spacing;
    };
    const engine::Vector2 start(GetStartOffset(0, block(usedX, cell.x, m_Spacing.x)),
                                GetStartOffset(1, block(usedY, cell.y, m_Spacing.y)));
    // The number of children on the last line, where a remainder of 0 means a full line: 10
    // children at 4 per line leave 2, and 8 leave 4.
    const int last = n % perLine == 0 ? perLine : n % perLine;
    engine::Vector2 lastStart = start;
    if (horizontal)
        lastStart.x = GetStartOffset(0, block(last, cell.x, m_Spacing.x));
    else
        lastStart.y = GetStartOffset(1, block(last, cell.y, m_Spacing.y));
    // The corner's number is split into two flips: 3 gives 3 % 2 = 1 and 3 / 2 = 1, so both
    // columns and rows are mirrored.
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    for (int i = 0; i < n; ++i) {
        const int along = i % perLine, across = i / perLine;
        int column = horizontal ? along : across;
        int row = horizontal ? across : along;
        if (cornerX == 1) column = usedX - 1 - column;
        if (cornerY == 1) row = usedY - 1 - row;
        // With 10 children and 2 on the last line, indices 0 to 7 use the common origin, and 8 and
        // 9 use the last line's own.
        const engine::Vector2& origin = i < n - last ? start : lastStart;
        engine::RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, origin.x + static_cast<float>(column) * (cell.x + m_Spacing.x),
                          cell.x);
        SetChildAlongAxis(child, 1, origin.y + static_cast<float>(row) * (cell.y + m_Spacing.y),
                          cell.y);
    }
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit
