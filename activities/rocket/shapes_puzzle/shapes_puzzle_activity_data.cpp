/*
 * Picks a round's puzzle from the catalogue and registers both asset types. A pick first narrows
 * the catalogue to the puzzles with the asked number of pieces, then goes by how many of them were
 * already played. The caller keeps that history and the replay index; nothing is remembered here
 * between calls.
 */
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_data.h"

#include <algorithm>
#include <string>

#include "engine/content/field_codec.h"
#include "engine/random/random.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

std::vector<PuzzleData*> ShapesPuzzleActivityData::FilterPuzzlesByNumberOfPieces(
    int numberOfPieces) const {
    std::vector<PuzzleData*> found;
    for (const auto& puzzle : AvailablePuzzles) {
        // An empty reference in the catalogue is passed over, since reading its pieces would
        // dereference null.
        if (puzzle && static_cast<int>(puzzle->Pieces.size()) == numberOfPieces) {
            found.push_back(puzzle.get());
        }
    }
    return found;
}

PuzzleData* ShapesPuzzleActivityData::GetRandomPuzzle(
    int numberOfPieces, const std::vector<PuzzleData*>& previousPuzzles,
    int roundPuzzleNumber) const {
    const std::vector<PuzzleData*> candidates = FilterPuzzlesByNumberOfPieces(numberOfPieces);
    if (candidates.empty()) {
        throw NoPuzzles("No " + std::to_string(numberOfPieces) + " pieces puzzles found");
    }
    // The history must hold only puzzles of this piece count: equal sizes then mean none is left
    // to draw, and the loop below would never end. With A then B played out of two, index 0 gives
    // A and index 1 gives B; at() throws for an index outside the history.
    if (candidates.size() == previousPuzzles.size()) {
        return previousPuzzles.at(static_cast<size_t>(roundPuzzleNumber));
    }
    if (candidates.size() == 1) return candidates.front();
    const int count = static_cast<int>(candidates.size());
    for (;;) {
        // A puzzle already played is thrown away and drawn again: with A played out of A, B and C,
        // the loop goes on until B or C comes up.
        PuzzleData* drawn = candidates[static_cast<size_t>(engine::Random::Range(0, count))];
        if (std::find(previousPuzzles.begin(), previousPuzzles.end(), drawn) ==
            previousPuzzles.end()) {
            return drawn;
        }
    }
}

ENGINE_REGISTER(PuzzleData, engine::ConfigAsset,
                "Tamblin.Activities.Rocket.ShapesPuzzle.PuzzleData",
                t.Field("Pieces", &PuzzleData::Pieces);
                t.Field("PuzzleSlots", &PuzzleData::PuzzleSlots);
                t.Field("MaxNumberOfErrors", &PuzzleData::MaxNumberOfErrors))

ENGINE_REGISTER(ShapesPuzzleActivityData, engine::ConfigAsset,
                "Tamblin.Activities.Rocket.ShapesPuzzle.ShapesPuzzleActivityData",
                t.Field("PuzzlePiecesPerRound", &ShapesPuzzleActivityData::PuzzlePiecesPerRound);
                t.Field("AvailablePuzzles", &ShapesPuzzleActivityData::AvailablePuzzles))

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
