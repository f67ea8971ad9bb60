/*
 * Works out the cell size once, at start, from the height the grid's rectangle has at that moment;
 * a later change of height does not resize the cells.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/dynamic_grid.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Jigsaw {

void DynamicGrid::Start() {
    if (!gridLayoutGroup || !gridRectTransform || rowCount <= 0) return;
    const float rows = static_cast<float>(rowCount);
    // One spacing is taken off per row. Height 630, spacing 10 and 3 rows give (630 - 30) / 3 =
    // 200, and a ratio of 1.2 makes the cell 240 wide.
    const float height = (gridRectTransform->rect().height - baseSpacing.y * rows) / rows;
    gridLayoutGroup->SetCellSize({cellSizeRatio * height, height});
    gridLayoutGroup->SetSpacing(baseSpacing);
}

ENGINE_REGISTER(DynamicGrid, engine::GameBehaviour, "Tamblin.Activities.Jigsaw.DynamicGrid",
                t.Field("gridLayoutGroup", &DynamicGrid::gridLayoutGroup);
                t.Field("gridRectTransform", &DynamicGrid::gridRectTransform);
                t.Field("baseSpacing", &DynamicGrid::baseSpacing);
                t.Field("cellSizeRatio", &DynamicGrid::cellSizeRatio);
                t.Field("rowCount", &DynamicGrid::rowCount))

}  // namespace Tamblin::Activities::Jigsaw
