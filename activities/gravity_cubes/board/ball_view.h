#pragma once
// The tile-mode ball's hub: it hops from tile to tile along its path and reports the tile it
// landed on. In 360 mode it is made and kept hidden.
#include "activities/gravity_cubes/board/board.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board {

class BallView : public engine::GameBehaviour {
    ENGINE_OBJECT(BallView, engine::GameBehaviour)
public:
    engine::Event<Tile*> OnLanded;

    void SetBoard(Board* board) { board_ = board; }
    Board* board() const { return board_.get(); }
    // Under the parent; with reset at its origin, unrotated and of scale one.
    void SetParent(engine::Transform* parent, bool reset);
    void OnReset() {}
    void OnGameStarted(ThrowDistance distance, TileDirection direction) {
        static_cast<void>(distance);
        static_cast<void>(direction);
    }
    void Rotate(TileDirection direction) { static_cast<void>(direction); }

private:
    engine::Ref<Board> board_;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
