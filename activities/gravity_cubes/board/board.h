#pragma once
// A board of cubes: its tiles, its walls, the start and destination tiles, and the tile the next
// throw starts from. A hit on any of its barriers flashes all of them.
#include <vector>

#include "activities/gravity_cubes/board/playable_surface.h"
#include "engine/events/subscription.h"

namespace Tamblin::Activities::GravityCubes::Board {

class Board : public engine::GameBehaviour {
    ENGINE_OBJECT(Board, engine::GameBehaviour)
public:
    void Start() override;
    void OnDestroy() override;

    // Also to none.
    void UpdateCurrentPosition(Tile* tile) { _currentPosition = tile; }
    // Every barrier of the walls, in list order.
    void ShowForceField();

    Tile* InitialPosition() const { return _initialPosition.get(); }
    Tile* DestinationPosition() const { return _destinationPosition.get(); }
    Tile* CurrentPosition() const { return _currentPosition.get(); }
    const std::vector<engine::Ref<Tile>>& Tiles() const { return _tiles; }
    const std::vector<engine::Ref<PlayableSurface>>& Walls() const { return _walls; }

    void SetTiles(std::vector<engine::Ref<Tile>> tiles) { _tiles = std::move(tiles); }
    void SetWalls(std::vector<engine::Ref<PlayableSurface>> walls) { _walls = std::move(walls); }
    void SetInitialPosition(Tile* tile) { _initialPosition = tile; }
    void SetDestinationPosition(Tile* tile) { _destinationPosition = tile; }

private:
    std::vector<engine::Ref<Tile>> _tiles;
    std::vector<engine::Ref<PlayableSurface>> _walls;
    engine::Ref<Tile> _initialPosition;
    engine::Ref<Tile> _destinationPosition;
    engine::Ref<Tile> _currentPosition;
    std::vector<engine::Subscription> barrierHits_;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
