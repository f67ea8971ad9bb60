#pragma once
// A grid whose cells fill its rectangle: before each of the grid's layout set passes it fixes
// the column count to `columns` and sizes the cells so that `columns` x `rows` of them, with the
// padding and spacing, cover the rectangle. Counts below 1 count as 1.
#include "engine/ui/layout_group.h"

namespace Tamblin::UI {

class FlexibleGridLayout : public engine::GridLayoutGroup {
    ENGINE_OBJECT(FlexibleGridLayout, engine::GridLayoutGroup)
public:
    int columns = 2;
    int rows = 2;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void FitCells();
};

}  // namespace Tamblin::UI
