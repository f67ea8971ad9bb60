#pragma once
// Grows the tile grid's cells to use the width of its rectangle, by at most a factor, when few
// tiles leave room: on creation, when the grid's child count changes (checked each frame) and
// when its rectangle's size changes.
#include <cstddef>
#include <optional>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Quillmoth::CrossPromoUI {

class GridLayoutResizer : public engine::GameBehaviour {
    ENGINE_OBJECT(GridLayoutResizer, engine::GameBehaviour)
public:
    void RecalculateCellSize();
    // How many cells of width `cellWidth` fit across, as a fraction: whole cells with the grid's
    // spacing between them, then the share of one more that the rest holds. A cell of no width
    // fits none.
    float GetMaximumCellCount(float cellWidth);

    engine::Ref<engine::GridLayoutGroup> target;
    float maximumGrowthFactor = 1.2f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::RectTransform* TargetRect();

    std::optional<engine::Vector2> originalCellSize;
    engine::Ref<engine::RectTransform> targetRect;
    std::size_t childCount = 0;
    std::optional<engine::Vector2> lastSize;
};

}  // namespace Quillmoth::CrossPromoUI
