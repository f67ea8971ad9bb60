#pragma once
// A tangram board's slots (on every board template of a shape): each slot's target with its
// finished picture and its picture with the gap.
#include <vector>

#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Shapes::Scripts::Data {

class TangramData : public engine::GameBehaviour {
    ENGINE_OBJECT(TangramData, engine::GameBehaviour)
public:
    struct TangramItem {
        ENGINE_STRUCT(TangramItem)
    public:
        engine::Ref<engine::SceneObject> _tangramCompleteBackground;
        engine::Ref<engine::SceneObject> _tangramIncompleteBackground;
        engine::Ref<DropTarget> target;
    };

    std::vector<TangramItem> Items;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Data
