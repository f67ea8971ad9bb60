#pragma once
// A jigsaw game screen built in code: an orthographic main camera, the cut-piece template (a
// carrier over a four-vertex quad), the board-piece template (main box, a trigger circle on the
// ray casts' ignored layer with the repelling effector), the cutter with three connector masks,
// the board controller and the audio manager.
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/jigsaw/compound_puzzle_part.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_audio_manager.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_part_manager.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_controller.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_part.h"
#include "engine/camera/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "tests/kit/world_test.h"

namespace jigsaw_test {

using namespace Tamblin::Activities::Jigsaw;

class JigsawFixture : public testkit::WorldTest {
protected:
    void SetUp() override;

    // A picture of the size, as a sprite of its whole texture.
    engine::Sprite* Picture(int width, int height);
    // Cuts a board of `across` x `down` from a picture of the size.
    void Cut(int across, int down, int width = 400, int height = 300);
    // Cuts and steps until every compound has flown in.
    void CutAndLand(int across, int down, int width = 400, int height = 300);

    CompoundPuzzlePiece* CompoundAt(int row, int column) const;
    // The compound holding that piece now.
    CompoundPuzzlePiece* CompoundOf(int row, int column) const;
    PuzzlePiece* PieceAt(int row, int column) const;
    std::vector<CompoundPuzzlePiece*> Compounds() const { return board->Compounds(); }

    // A press at, a drag to and a release at world points (x, y), sent to the compound.
    void Press(CompoundPuzzlePiece* compound, float x, float y);
    void DragTo(CompoundPuzzlePiece* compound, float x, float y);
    void Release(CompoundPuzzlePiece* compound, float x, float y);
    // Picks the compound up at its pivot, drops it with its pivot at (x, y).
    void Move(CompoundPuzzlePiece* compound, float x, float y);
    // Where a piece of that row and column sits exactly beside the piece at (row0, column0)
    // lying at `pivot`.
    engine::Vector3 PlaceOf(int row, int column, int row0, int column0,
                            const engine::Vector3& pivot) const;
    int SoundCount(std::string_view key) const;

    engine::Camera* camera = nullptr;
    engine::SceneObject* pieceTemplate = nullptr;
    engine::SceneObject* boardTemplate = nullptr;
    JigsawPieceManager* cutter = nullptr;
    PuzzleController* board = nullptr;
    std::vector<engine::Texture2D*> knobs, hollows;
    engine::Texture2D* straight = nullptr;
};

}  // namespace jigsaw_test
