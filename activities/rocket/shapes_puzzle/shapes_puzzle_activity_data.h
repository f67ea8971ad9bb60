#pragma once
// The shapes puzzle's catalogue: each puzzle's piece templates, silhouette and error allowance,
// and the piece count of every round. A round's puzzle is a new one of its piece count while any
// is left; after that they replay in the order of their first play.
#include <stdexcept>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class PuzzleData : public engine::ConfigAsset {
    ENGINE_OBJECT(PuzzleData, engine::ConfigAsset)
public:
    // Each carries a PieceController, a 2D box collider and a child "Visuals" with an image.
    std::vector<engine::Ref<engine::SceneObject>> Pieces;
    // The silhouette: every direct child is a slot.
    engine::Ref<engine::SceneObject> PuzzleSlots;
    int MaxNumberOfErrors = 0;
};

class ShapesPuzzleActivityData : public engine::ConfigAsset {
    ENGINE_OBJECT(ShapesPuzzleActivityData, engine::ConfigAsset)
public:
    // No puzzle of the asked piece count.
    class NoPuzzles : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // In array order.
    std::vector<PuzzleData*> FilterPuzzlesByNumberOfPieces(int numberOfPieces) const;
    // Throws NoPuzzles ("No {0} pieces puzzles found").
    PuzzleData* GetRandomPuzzle(int numberOfPieces, const std::vector<PuzzleData*>& previousPuzzles,
                                int roundPuzzleNumber) const;

    std::vector<int> PuzzlePiecesPerRound;
    std::vector<engine::Ref<PuzzleData>> AvailablePuzzles;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
