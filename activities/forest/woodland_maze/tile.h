#pragma once
// One square of the maze grid: its row and column, its kind from the chosen layout, and whether
// the token may stand on it and what its item is. At its first frame it places its kind's item.
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class DiContainer;
class SceneObject;
}  // namespace engine

namespace Tamblin::Activities::Forest::WoodlandMaze {

class TileConfig;

class Tile : public engine::GameBehaviour {
    ENGINE_OBJECT(Tile, engine::GameBehaviour)
public:
    // Space between the item and the tile's edge, on each side.
    static constexpr int kItemMargin = 5;

    void Awake() override;
    void Start() override;

    int TileDimension() const { return tileDimension; }
    void SetTileDimension(int value) { tileDimension = value; }
    TileConfig* Config() const;
    void SetConfig(TileConfig* config);
    // The item placed at the first frame; none for an open path tile.
    engine::SceneObject* Item() const { return item_.get(); }
    // Items are made through it (so the token gets its touch service), when there is one.
    void SetContainer(std::shared_ptr<engine::DiContainer> container) {
        _container = std::move(container);
    }

    bool IsWalkable = true;
    bool IsFinishDistractor = false;
    bool IsDistractor = false;
    int PositionX = 0;  // row
    int PositionY = 0;  // column

private:
    void Dress();

    int tileDimension = 100;
    engine::Ref<TileConfig> tileConfig_;
    engine::Ref<engine::SceneObject> item_;
    std::shared_ptr<engine::DiContainer> _container;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
