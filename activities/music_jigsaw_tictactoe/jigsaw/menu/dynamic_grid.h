#pragma once
// Sizes the grid's cells from its height when it starts: rowCount rows with the base spacing,
// each cell cellSizeRatio times as wide as high.
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Jigsaw {

class DynamicGrid : public engine::GameBehaviour {
    ENGINE_OBJECT(DynamicGrid, engine::GameBehaviour)
public:
    void Start() override;

    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::RectTransform> gridRectTransform;
    engine::Vector2 baseSpacing;
    float cellSizeRatio = 1.2f;
    int rowCount = 3;
};

}  // namespace Tamblin::Activities::Jigsaw
