/*
 * Starts the board at its initial tile and links its barriers, so that a hit on one shows them
 * all.
 */
#include "activities/gravity_cubes/board/board.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::GravityCubes::Board {

void Board::Start() {
    // Copied once: a new initial tile set after this does not move the current position.
    _currentPosition = _initialPosition;
    for (const auto& wall : _walls) {
        // The list holds surfaces of any type; empty entries and those that are not barriers come
        // out null and are skipped.
        auto* barrier = dynamic_cast<Barrier*>(wall.get());
        if (!barrier) continue;
        barrierHits_.push_back(barrier->OnBarrierHit.Subscribe([this] { ShowForceField(); }));
    }
}

void Board::OnDestroy() {
    // The handlers capture this board by raw pointer, so the subscriptions must not outlive it.
    barrierHits_.clear();
}

void Board::ShowForceField() {
    for (const auto& wall : _walls)
        if (auto* barrier = dynamic_cast<Barrier*>(wall.get())) barrier->Show();
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

ENGINE_REGISTER(gcb::Board, engine::GameBehaviour, "Tamblin.Activities.GravityCubes.Board.Board",
                t.Field("Tiles", &gcb::Board::_tiles);
                t.Field("Walls", &gcb::Board::_walls);
                t.Field("InitialPosition", &gcb::Board::_initialPosition);
                t.Field("DestinationPosition", &gcb::Board::_destinationPosition))
