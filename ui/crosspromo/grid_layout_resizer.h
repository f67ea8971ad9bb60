#pragma once
// Grows the tile grid's cells to use the width of its rectangle, by at most a factor, when few
// tiles leave room. The engine has no grid layout group yet, so this component is also the grid
// in its least form: it keeps the cell size and spacing and places its object's children in
// rows from the upper-left corner, left to right.
#include <cstddef>
#include <optional>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Quillmoth::CrossPromoUI {

class GridLayoutResizer : public engine::GameBehaviour {
    ENGINE_OBJECT(GridLayoutResizer, engine::GameBehaviour)
public:
    void RecalculateCellSize();
    // How many cells of width `cellWidth` fit across, as a fraction: whole cells with spacing
    // between them, then the share of one more that the rest holds.
    float GetMaximumCellCount(float cellWidth);
    // Puts the children in rows with the current cell size.
    void PlaceChildren();

    // The grid's values: the cell size the designer set (grown by RecalculateCellSize) and the
    // spacing between cells.
    engine::Vector2 cellSize{100.0f, 100.0f};
    engine::Vector2 spacing{0.0f, 0.0f};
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
