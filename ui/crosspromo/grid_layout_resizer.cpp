#include "ui/crosspromo/grid_layout_resizer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::CrossPromoUI {

engine::RectTransform* GridLayoutResizer::TargetRect() {
    if (!targetRect) targetRect = dynamic_cast<engine::RectTransform*>(transform());
    return targetRect.get();
}

void GridLayoutResizer::Awake() {
    if (!originalCellSize) originalCellSize = cellSize;
    if (auto* rect = TargetRect()) childCount = rect->childCount();
}

void GridLayoutResizer::Update() {
    engine::RectTransform* rect = TargetRect();
    if (!rect) return;
    const engine::Rect r = rect->rect();
    const engine::Vector2 size{r.width, r.height};
    const bool resized = !lastSize || !(*lastSize == size);
    lastSize = size;
    if (rect->childCount() != childCount || resized) {
        childCount = rect->childCount();
        RecalculateCellSize();
    }
}

void GridLayoutResizer::RecalculateCellSize() {
    if (!originalCellSize) originalCellSize = cellSize;
    engine::RectTransform* rect = TargetRect();
    if (!rect) return;
    const float n = GetMaximumCellCount(originalCellSize->x);
    const float k = std::min(static_cast<float>(rect->childCount()), std::floor(n));
    const float g = k == 0 ? maximumGrowthFactor : std::min(n / k, maximumGrowthFactor);
    cellSize = g > 1 ? *originalCellSize * g : *originalCellSize;
    PlaceChildren();
}

float GridLayoutResizer::GetMaximumCellCount(float cellWidth) {
    engine::RectTransform* rect = TargetRect();
    if (!rect) return 0;
    const float width = rect->rect().width;
    const float step = cellWidth + spacing.x;
    // A step of nothing would fit cells without end.
    if (!(cellWidth > 0) || !(step > 0)) return 0;
    float used = 0;
    int count = 0;
    while (true) {
        const float rest = width - (used + cellWidth);
        if (rest <= 0) return static_cast<float>(count);
        used += step;
        ++count;
        if (rest < step) return static_cast<float>(count) + rest / step;
    }
}

void GridLayoutResizer::PlaceChildren() {
    engine::RectTransform* rect = TargetRect();
    if (!rect) return;
    const float width = rect->rect().width;
    const float stepX = cellSize.x + spacing.x;
    const float stepY = cellSize.y + spacing.y;
    const std::size_t columns =
        stepX > 0 ? std::max<std::size_t>(
                        1, static_cast<std::size_t>(std::floor((width + spacing.x) / stepX)))
                  : 1;
    for (std::size_t i = 0; i < rect->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(rect->GetChild(i));
        if (!child) continue;
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetPivot({0, 1});
        child->SetSizeDelta(cellSize);
        child->SetAnchoredPosition(
            {static_cast<float>(i % columns) * stepX, -static_cast<float>(i / columns) * stepY});
    }
}

}  // namespace Quillmoth::CrossPromoUI

ENGINE_REGISTER(Quillmoth::CrossPromoUI::GridLayoutResizer, engine::GameBehaviour,
                "Quillmoth.CrossPromoUI.GridLayoutResizer",
                using G = Quillmoth::CrossPromoUI::GridLayoutResizer;
                t.Field("cellSize", &G::cellSize); t.Field("spacing", &G::spacing);
                t.Field("maximumGrowthFactor", &G::maximumGrowthFactor))
