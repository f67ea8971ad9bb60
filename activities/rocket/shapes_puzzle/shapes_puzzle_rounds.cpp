/*
 * Keeps score of the shapes puzzle's rounds and lays pieces out in the box's cells. Reset comes
 * first, then BeginRound before the placements and errors of each round are counted. The placement
 * that solves the puzzle settles whether the next BeginRound stays on this piece count or takes
 * the next one.
 */
#include "activities/rocket/shapes_puzzle/shapes_puzzle_rounds.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

void ShapesPuzzleRounds::Reset(const ShapesPuzzleActivityData* data) {
    _data = data;
    _roundPuzzleNumber = 0;
    _currentRound = 0;
    // Holds the index of the last round, not a count: three entries give 2, and no data gives -1.
    _totalNumberOfRounds = data ? static_cast<int>(data->PuzzlePiecesPerRound.size()) - 1 : -1;
    _previousPuzzles.clear();
}

PuzzleData* ShapesPuzzleRounds::BeginRound() {
    _currentNumberOfErrors = 0;
    _currentCorrectPlacedPieces = 0;
    _repeatRound = false;
    // Cleared before anything can throw, so after a failed start no placement can count as solving
    // the previous puzzle.
    _puzzleData = nullptr;
    if (!_data || _data->PuzzlePiecesPerRound.empty()) {
        throw ShapesPuzzleActivityData::NoPuzzles("No rounds in the shapes puzzle's data");
    }
    _pieceCount = _data->PuzzlePiecesPerRound.at(static_cast<size_t>(_currentRound));
    _totalNumberOfPuzzles =
        static_cast<int>(_data->FilterPuzzlesByNumberOfPieces(_pieceCount).size());
    _puzzleData = _data->GetRandomPuzzle(_pieceCount, _previousPuzzles, _roundPuzzleNumber);
    _totalNumberOfCorrectPlacedPieces = static_cast<int>(_puzzleData->Pieces.size());
    // With puzzles A and B, two rounds record them at index 0; the third replays A and moves the
    // index to 1, the fourth replays B and wraps it to 0.
    if (static_cast<int>(_previousPuzzles.size()) < _totalNumberOfPuzzles) {
        _previousPuzzles.push_back(_puzzleData);
        _roundPuzzleNumber = 0;
    } else if (++_roundPuzzleNumber >= _totalNumberOfPuzzles) {
        _roundPuzzleNumber = 0;
    }
    return _puzzleData;
}

void ShapesPuzzleRounds::CountError() {
    ++_currentNumberOfErrors;
    // The allowance itself is still fine: with 2 allowed, the third error makes the round repeat.
    if (_puzzleData && _currentNumberOfErrors > _puzzleData->MaxNumberOfErrors) {
        _repeatRound = true;
    }
}

bool ShapesPuzzleRounds::CountCorrectPlacement() {
    ++_currentCorrectPlacedPieces;
    if (!_puzzleData || _currentCorrectPlacedPieces != _totalNumberOfCorrectPlacedPieces) {
        return false;
    }
    // Staying on the last index keeps the lookup in BeginRound within range.
    if (_currentRound == _totalNumberOfRounds) {
        _repeatRound = true;
    } else if (!_repeatRound) {
        ++_currentRound;
        _previousPuzzles.clear();
    }
    return true;
}

std::vector<int> ShapesPuzzleRounds::PackIntoCells(const std::vector<PieceSize>& sizes) {
    std::vector<int> cells;
    float w = 0, h = 0;
    int n = 0;
    for (const PieceSize& size : sizes) {
        // Stepping back reuses the row's cell, and the height taken off here is added again below,
        // so a row counts only its first piece's height.
        if (w != 0 && w + size.x <= MaxSizeX) {
            --n;
            h -= size.y;
        } else {
            w = 0;
        }
        // Sizes 60x100, 80x100, 100x250 and 120x100 get cells 0, 0, 1 and 5: the last would bring
        // the height to 450. Past cell 4 the height no longer matters, so the jump is not
        // repeated.
        if (!(h + size.y <= MaxSizeY || n > AmountOfCellsPerColumn - 1)) {
            n = AmountOfCellsPerColumn;
            h = 0;
        }
        cells.push_back(n);
        ++n;
        w += size.x;
        h += size.y;
    }
    return cells;
}

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
