/*
 * Registers the three nested asset types of a maze layout and ties their field names to members.
 * GridManager::ApplyLayout walks them from the outside in: Columns[2]->Rows[3] is the tile kind
 * for grid row 2, column 3, even though the outer list is named Columns.
 */
#include "activities/forest/woodland_maze/maze_configs.h"

#include "engine/content/field_codec.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

ENGINE_REGISTER(TileConfig, engine::ConfigAsset,
                "Tamblin.Activities.Forest.WoodlandMaze.TileConfig",
                t.Field("tileSprites", &TileConfig::tileSprites);
                t.Field("IsWalkable", &TileConfig::IsWalkable);
                t.Field("IsFinishDistractor", &TileConfig::IsFinishDistractor);
                t.Field("IsDistractor", &TileConfig::IsDistractor);
                t.Field("TilePrefab", &TileConfig::TilePrefab))

ENGINE_REGISTER(RowConfig, engine::ConfigAsset, "Tamblin.Activities.Forest.WoodlandMaze.RowConfig",
                t.Field("Rows", &RowConfig::Rows))

ENGINE_REGISTER(MazeConfig, engine::ConfigAsset,
                "Tamblin.Activities.Forest.WoodlandMaze.MazeConfig",
                t.Field("Columns", &MazeConfig::Columns))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
