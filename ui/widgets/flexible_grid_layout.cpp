/*
 * Works out the cell size from the rectangle, then lets the base grid place the children. Both
 * layout overrides call FitCells first, so each pass uses the rectangle and the settings as they
 * are at that moment.
 */
#include "ui/widgets/flexible_grid_layout.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

void FlexibleGridLayout::FitCells() {
    const int c = std::max(columns, 1);
    const int r = std::max(rows, 1);
    // Written straight into the grid's settings: inside a pass they must not mark it again.
    m_Constraint = Constraint::FixedColumnCount;
    m_ConstraintCount = c;
    const engine::RectTransform* rect = rectTransform();
    const engine::Rect area = rect ? rect->rect() : engine::Rect{};
    // For a width of 340 with 20 of horizontal padding, 10 of spacing and 3 columns, two gaps are
    // taken off: (340 - 20 - 20) / 3 = 100.
    m_CellSize = {(area.width - static_cast<float>(padding().horizontal()) -
                   m_Spacing.x * static_cast<float>(c - 1)) /
                      static_cast<float>(c),
                  (area.height - static_cast<float>(padding().vertical()) -
                   m_Spacing.y * static_cast<float>(r - 1)) /
                      static_cast<float>(r)};
}

void FlexibleGridLayout::SetLayoutHorizontal() {
    FitCells();
    GridLayoutGroup::SetLayoutHorizontal();
}

void FlexibleGridLayout::SetLayoutVertical() {
    FitCells();
    GridLayoutGroup::SetLayoutVertical();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::FlexibleGridLayout, engine::GridLayoutGroup,
                "Tamblin.UI.FlexibleGridLayout",
                t.Field("columns", &Tamblin::UI::FlexibleGridLayout::columns);
                t.Field("rows", &Tamblin::UI::FlexibleGridLayout::rows))
