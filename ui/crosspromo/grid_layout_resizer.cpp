/*
 * Widens grid cells to fill spare width. Update compares the child count and rectangle size with
 * the values it last saw and calls RecalculateCellSize on a change. That always scales from the
 * stored original size, so repeated growth does not compound: 100 becomes 120, never 144.
 */
#include "ui/crosspromo/grid_layout_resizer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.h"

namespace Quillmoth::CrossPromoUI {

engine::RectTransform* GridLayoutResizer::TargetRect() {
    if (!targetRect && target) targetRect = target->rectTransform();
    return targetRect.get();
}

void GridLayoutResizer::Awake() {
    if (!originalCellSize && target) originalCellSize = target->cellSize();
    // The starting count for Update: children added after this point trigger a recalculation.
    if (auto* rect = TargetRect()) childCount = rect->childCount();
}

void GridLayoutResizer::Update() {
    engine::RectTransform* rect = TargetRect();
    if (!rect) return;
    const engine::Rect r = rect->rect();
    const engine::Vector2 size{r.width, r.height};
    // The first frame has no earlier size, so it only records one.
    const bool resized = lastSize && !(*lastSize == size);
    lastSize = size;
    if (rect->childCount() != childCount) {
        childCount = rect->childCount();
        RecalculateCellSize();
    } else if (resized) {
        RecalculateCellSize();
    }
}

void GridLayoutResizer::RecalculateCellSize() {
    if (!target) return;
    if (!originalCellSize) originalCellSize = target->cellSize();
    engine::RectTransform* rect = TargetRect();
    if (!rect) return;
    const float n = GetMaximumCellCount(originalCellSize->x);
    // Only whole cells count. With n = 4.64 and 4 children, growth is 4.64 / 4 = 1.16; with 2
    // children, 2.32 is capped at the default 1.2.
    const float k = std::min(static_cast<float>(rect->childCount()), std::floor(n));
    // k is zero with no children or when not one whole cell fits; the cap then replaces a division
    // by zero.
    const float g = k == 0 ? maximumGrowthFactor : std::min(n / k, maximumGrowthFactor);
    target->SetCellSize(g > 1 ? *originalCellSize * g : *originalCellSize);
}

float GridLayoutResizer::GetMaximumCellCount(float cellWidth) {
    engine::RectTransform* rect = TargetRect();
    if (!rect) return 0;
    const float width = rect->rect().width;
    const float step = cellWidth + target->spacing().x;
    // A step of nothing would fit cells without end.
    if (!(cellWidth > 0) || !(step > 0)) return 0;
    float used = 0;
    int count = 0;
    while (true) {
        // Width 500, cells 100, spacing 10: the rests are 400, 290, 180 and 70. The last is under
        // the step of 110, so the result is 4 + 70/110, about 4.64.
        const float rest = width - (used + cellWidth);
        if (rest <= 0) return static_cast<float>(count);
        used += step;
        ++count;
        if (rest < step) return static_cast<float>(count) + rest / step;
    }
}

}  // namespace Quillmoth::CrossPromoUI

ENGINE_REGISTER(Quillmoth::CrossPromoUI::GridLayoutResizer, engine::GameBehaviour,
                "Quillmoth.CrossPromoUI.GridLayoutResizer",
                t.Field("target", &Quillmoth::CrossPromoUI::GridLayoutResizer::target);
                t.Field("maximumGrowthFactor",
                        &Quillmoth::CrossPromoUI::GridLayoutResizer::maximumGrowthFactor))
