#pragma once
// The shapes puzzle's round state, kept as long as the board: the round's piece count and
// puzzle, its errors and placed pieces, and the advance. A round solved with no more errors than
// its puzzle allows moves on (forgetting the puzzles played); more errors repeat its piece count
// with a puzzle not yet played; the last round always repeats. Box packing sits here too.
#include <vector>

#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_data.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class ShapesPuzzleRounds {
public:
    static constexpr int AmountOfCellsPerColumn = 5;
    static constexpr float MaxSizeX = 150;
    static constexpr float MaxSizeY = 400;

    struct PieceSize {
        float x = 0, y = 0;
    };

    // The board's creation: round 0, nothing played.
    void Reset(const ShapesPuzzleActivityData* data);
    // Clears the counts and picks the round's puzzle; throws ShapesPuzzleActivityData::NoPuzzles
    // (then nothing of the round is set up).
    PuzzleData* BeginRound();
    // A piece the box could not take: the round is solved without it.
    void LeaveOutPiece() { --_totalNumberOfCorrectPlacedPieces; }
    void CountError();
    // True when this placement solves the puzzle; the advance is then decided.
    bool CountCorrectPlacement();

    // The cell of each piece, the pieces in box order (narrowest first): a piece joins the row
    // before while the row stays within MaxSizeX, and the first column holds MaxSizeY of height
    // before the rest go to the second column from cell AmountOfCellsPerColumn on.
    static std::vector<int> PackIntoCells(const std::vector<PieceSize>& sizes);

    int CurrentRound() const { return _currentRound; }
    int PieceCount() const { return _pieceCount; }
    bool RepeatRound() const { return _repeatRound; }
    int Errors() const { return _currentNumberOfErrors; }
    PuzzleData* Puzzle() const { return _puzzleData; }
    const std::vector<PuzzleData*>& PreviousPuzzles() const { return _previousPuzzles; }

private:
    const ShapesPuzzleActivityData* _data = nullptr;
    int _currentRound = 0;
    int _totalNumberOfRounds = 0;
    int _pieceCount = 0;
    int _currentCorrectPlacedPieces = 0;
    int _totalNumberOfCorrectPlacedPieces = 0;
    int _currentNumberOfErrors = 0;
    bool _repeatRound = false;
    PuzzleData* _puzzleData = nullptr;
    std::vector<PuzzleData*> _previousPuzzles;
    int _roundPuzzleNumber = 0;
    int _totalNumberOfPuzzles = 0;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
