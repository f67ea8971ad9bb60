#pragma once
// The maze layouts: a layout lists rows, a row lists tile kinds; a tile kind gives its item's
// pictures, whether the token may stand on it, whether its item is the goal or a pick-up, and
// the item's template.
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace Tamblin::Activities::Forest::WoodlandMaze {

class TileConfig : public engine::ConfigAsset {
    ENGINE_OBJECT(TileConfig, engine::ConfigAsset)
public:
    // One is chosen at random for each tile of this kind; an empty list places no item.
    std::vector<engine::Ref<engine::Sprite>> tileSprites;
    bool IsWalkable = true;
    bool IsFinishDistractor = false;
    bool IsDistractor = false;
    engine::Ref<engine::SceneObject> TilePrefab;
};

class RowConfig : public engine::ConfigAsset {
    ENGINE_OBJECT(RowConfig, engine::ConfigAsset)
public:
    // Entry j is the tile in column j.
    std::vector<engine::Ref<TileConfig>> Rows;
};

class MazeConfig : public engine::ConfigAsset {
    ENGINE_OBJECT(MazeConfig, engine::ConfigAsset)
public:
    // Entry i is grid row i.
    std::vector<engine::Ref<RowConfig>> Columns;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
