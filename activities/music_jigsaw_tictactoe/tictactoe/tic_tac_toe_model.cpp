/*
 * Picks the robot's move by putting a cross in each empty cell of the grid in turn, letting
 * Minimax score the replies, and clearing the cell again. The search writes to Board_ itself
 * rather than to a copy, so the grid must not be read or changed elsewhere until GetBestMove
 * returns. The constructor needs a generator, because each undecided position may draw from it.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_model.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/random/random.h"

namespace Tamblin::Activities::TicTacToe {

namespace {
using T = TicTacToeTile;

// The eight lines, each three (row, column) cells.
struct Line {
    int r0, c0, r1, c1, r2, c2;
};
constexpr Line kLines[8] = {{0, 0, 0, 1, 0, 2}, {1, 0, 1, 1, 1, 2}, {2, 0, 2, 1, 2, 2},
                            {0, 0, 1, 0, 2, 0}, {0, 1, 1, 1, 2, 1}, {0, 2, 1, 2, 2, 2},
                            {0, 0, 1, 1, 2, 2}, {0, 2, 1, 1, 2, 0}};
}  // namespace

TicTacToeModel::TicTacToeModel(std::shared_ptr<engine::SystemRandom> random)
    : random_(std::move(random)) {
    if (!random_) throw std::invalid_argument("TicTacToeModel: no random generator");
    InitializeBoard();
}

void TicTacToeModel::InitializeBoard() {
    for (Row& row : Board_) row.fill(T::Empty);
}

void TicTacToeModel::AddChip(TicTacToeTile chip, int index) {
    // Board_[row][column] below is unchecked, so a bad index has to be stopped here. Index 5
    // becomes row 5 / 3 = 1, column 5 % 3 = 2. A chip already in the cell is overwritten.
    if (index < 0 || index > 8)
        throw std::out_of_range("TicTacToeModel::AddChip: no cell " + std::to_string(index));
    const auto [row, column] = IndexToBoard(index);
    Board_[row][column] = chip;
}

void TicTacToeModel::AddChip(TicTacToeTile chip, int row, int column) {
    Board_.at(row).at(column) = chip;
}

bool TicTacToeModel::HasLine(const Grid& b, TicTacToeTile p) {
    for (const Line& l : kLines)
        if (b[l.r0][l.c0] == p && b[l.r1][l.c1] == p && b[l.r2][l.c2] == p) return true;
    return false;
}

bool TicTacToeModel::IsFull(const Grid& board) {
    for (const Row& row : board)
        for (T cell : row)
            if (cell == T::Empty) return false;
    return true;
}

int TicTacToeModel::Minimax(Grid& board, int depth, bool isMaximizing, double randomnessFactor) {
    // Lines are tested before fullness, so a line made by the ninth chip counts as a win and not
    // as 0. Depth favours quick wins and late losses: a cross that wins at once scores 10 - 0 =
    // 10, one that wins two moves later 8, and a loss to the child's next chip 1 - 10 = -9.
    if (HasLine(board, AI)) return kWinScore - depth;
    if (HasLine(board, Player)) return depth - kWinScore;
    if (IsFull(board)) return 0;
    // No draw can fall below a factor of 0 or less, so none is made.
    if (randomnessFactor > 0 && randomnessFactor > random_->NextDouble())
        return random_->Next(kRandomScoreMin, kRandomScoreMax + 1);

    const int next = depth + 1;
    const T mark = isMaximizing ? AI : Player;
    int best = isMaximizing ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    for (Row& row : board)
        for (T& cell : row) {
            if (cell != T::Empty) continue;
            cell = mark;
            const int score = Minimax(board, next, !isMaximizing, randomnessFactor);
            // The trial chip is cleared before the next cell is tried; left in place, it would
            // falsify all later scores.
            cell = T::Empty;
            if (isMaximizing ? score > best : score < best) best = score;
        }
    return best;
}

TicTacToeModel::Cell TicTacToeModel::GetBestMove(double randomnessFactor) {
    Cell best{-1, -1};
    int bestScore = std::numeric_limits<int>::min();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            T& cell = Board_[row][column];
            if (cell != T::Empty) continue;
            cell = AI;
            // The cross is already placed, so the child moves next. An immediate win scores 10,
            // above the highest random score of 9, so it is chosen whatever the factor.
            const int score = Minimax(Board_, 0, false, randomnessFactor);
            cell = T::Empty;
            if (score > bestScore) {
                bestScore = score;
                best = {row, column};
            }
        }
    return best;
}

}  // namespace Tamblin::Activities::TicTacToe
