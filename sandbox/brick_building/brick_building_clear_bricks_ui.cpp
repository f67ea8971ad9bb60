#include "sandbox/brick_building/brick_building_clear_bricks_ui.h"

#include "engine/content/field_codec.h"

namespace Tamblin::BrickBuilding {

ENGINE_REGISTER(BrickBuildingClearBricksUI, engine::GameBehaviour,
                "Tamblin.BrickBuilding.BrickBuildingClearBricksUI")

}  // namespace Tamblin::BrickBuilding
