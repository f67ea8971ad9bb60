/*
 * Sizes the children of a grid and places them, with each further row or column shifted along the
 * skew axis. The horizontal pass only fixes anchors and cell size; the vertical pass computes both
 * coordinates, since the skew depends on the row and column counts together. It derives those
 * counts first, then the shift per step, the start offset and each child's place.
 */
#include "coloring/screen/painting_custom_grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/ui/rect_transform.h"

namespace QXV::UI::Coloring {

namespace {
// Rounds up so that a partly filled line counts: 7 cells in lines of 3 give 3 lines. b must not be
// 0.
int CeilDiv(int a, int b) {
    return static_cast<int>(std::ceil(static_cast<float>(a) / static_cast<float>(b)));
}
// Cells of `cell` with `spacing` that fit `length` (the largest int when they take no room).
int FittingCells(float length, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // A row of k cells has only k - 1 gaps, hence the extra spacing. Length 100, cell 30 and
    // spacing 5 give 105.001 / 35, so 3; the 0.001 keeps rounding from turning an exact fit into
    // 2. One cell is returned even when none fits.
    return std::max(1,
                    static_cast<int>(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void PaintingCustomGridLayoutGroup::SetLayoutHorizontal() {
    for (engine::RectTransform* child : rectChildren()) {
        m_Tracker.Add(this, child,
                      engine::DrivenTransformProperties::Anchors |
                          engine::DrivenTransformProperties::AnchoredPosition |
                          engine::DrivenTransformProperties::SizeDelta);
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(m_CellSize);
    }
}

void PaintingCustomGridLayoutGroup::SetLayoutVertical() {
    engine::RectTransform* rect = rectTransform();
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (!rect || n == 0) return;
    const engine::Rect r = rect->rect();
    const auto ph = static_cast<float>(m_Padding.horizontal());
    const auto pv = static_cast<float>(m_Padding.vertical());
    const engine::Vector2 cell = m_CellSize;
    const engine::Vector2 spacing = m_Spacing;

    int cx = 1, cy = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cx = m_ConstraintCount;
        cy = CeilDiv(n, cx);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cy = m_ConstraintCount;
        cx = CeilDiv(n, cy);
    } else {
        cx = FittingCells(r.width - ph, cell.x, spacing.x);
        cy = FittingCells(r.height - pv, cell.y, spacing.y);
    }

    // Odd corner values count columns from the far side; values 2 and 3 do the same for rows.
    const bool mirrorX = static_cast<int>(m_StartCorner) % 2 == 1;
    const bool mirrorY = static_cast<int>(m_StartCorner) / 2 == 1;
    int perLine = 0, ax = 0, ay = 0;
    if (m_StartAxis == Axis::Horizontal) {
        perLine = cx;
        // Only lines that hold children count towards the size: with room for 10 columns and 4
        // children ax is 4, so alignment ignores the empty ones. perLine stays 10 for the index
        // arithmetic.
        ax = std::clamp(cx, 1, n);
        ay = std::clamp(cy, 1, CeilDiv(n, cx));
    } else {
        perLine = cy;
        ay = std::clamp(cy, 1, n);
        ax = std::clamp(cx, 1, CeilDiv(n, cy));
    }

    const float rx = static_cast<float>(ax) * cell.x + static_cast<float>(ax - 1) * spacing.x;
    const float ry = static_cast<float>(ay) * cell.y + static_cast<float>(ay - 1) * spacing.y;
    // The staircase never needs more room than the rectangle has left.
    const float kx =
        std::min(_maxSkewDistance.x, (r.width - ph - rx) / static_cast<float>(std::max(ay - 1, 1)));
    const float ky = std::min(_maxSkewDistance.y,
                              (r.height - pv - ry) / static_cast<float>(std::max(ax - 1, 1)));
    const bool horizontal = _skewAxis == Axis::Horizontal;
    // The total shift is part of the aligned size. With 3 rows, 60 of width left and a maximum of
    // 20, kx is min(20, 60 / 2) = 20, and 40 is added.
    const float x0 = GetStartOffset(0, rx + (horizontal ? kx * static_cast<float>(ay - 1) : 0.0f));
    const float y0 = GetStartOffset(1, ry + (horizontal ? 0.0f : ky * static_cast<float>(ax - 1)));

    for (int i = 0; i < n; ++i) {
        int px = m_StartAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int py = m_StartAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirroring comes before the shift, so the skew follows the row or column where the cell
        // ends up, not the child's index.
        if (mirrorX) px = ax - 1 - px;
        if (mirrorY) py = ay - 1 - py;
        const float dx = horizontal ? kx * static_cast<float>(py) : 0.0f;
        const float dy = horizontal ? 0.0f : ky * static_cast<float>(px);
        engine::RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, x0 + (cell.x + spacing.x) * static_cast<float>(px) + dx,
                          cell.x);
        SetChildAlongAxis(
            child, 1, y0 + (cell.y + spacing.y) * static_cast<float>(py) + (_invertY ? -dy : dy),
            cell.y);
    }
}

}  // namespace QXV::UI::Coloring

ENGINE_REGISTER(QXV::UI::Coloring::PaintingCustomGridLayoutGroup, engine::GridLayoutGroup,
                "QXV.UI.Coloring.PaintingCustomGridLayoutGroup",
                t.Field("skewAxis", &QXV::UI::Coloring::PaintingCustomGridLayoutGroup::_skewAxis);
                t.Field("maxSkewDistance",
                        &QXV::UI::Coloring::PaintingCustomGridLayoutGroup::_maxSkewDistance);
                t.Field("invertY", &QXV::UI::Coloring::PaintingCustomGridLayoutGroup::_invertY))
