#pragma once
// The board the robot opponent searches: a 3 x 3 grid of chips, the child's noughts against the
// robot's crosses, scored by a depth-complete minimax that, with probability `randomnessFactor`
// at each undecided position, stops and scores it at random, so the robot sometimes misjudges.
// Cells are numbered row by row: index = row * 3 + column (0 top left, 8 bottom right).
// The random draws come from the generator the model is given, never the engine's shared source.
#include <array>
#include <memory>
#include <utility>

namespace engine {
class SystemRandom;
}

namespace Tamblin::Activities::TicTacToe {

enum class TicTacToeTile : int { Empty = 0, X = 1, O = 2 };

class TicTacToeModel {
public:
    using Row = std::array<TicTacToeTile, 3>;
    using Grid = std::array<Row, 3>;
    // (row, column); (-1, -1) for no cell.
    using Cell = std::pair<int, int>;

    static constexpr TicTacToeTile Player = TicTacToeTile::O;
    static constexpr TicTacToeTile AI = TicTacToeTile::X;
    static constexpr int kWinScore = 10;
    // Random scores lie in [kRandomScoreMin, kRandomScoreMax].
    static constexpr int kRandomScoreMin = -10;
    static constexpr int kRandomScoreMax = 9;

    explicit TicTacToeModel(std::shared_ptr<engine::SystemRandom> random);

    static Cell IndexToBoard(int index) { return {index / 3, index % 3}; }
    static int BoardToIndex(int row, int column) { return column + row * 3; }

    Grid& Board() { return Board_; }
    const Grid& Board() const { return Board_; }

    void InitializeBoard();
    // No checks: an index or cell off the board is std::out_of_range.
    void AddChip(TicTacToeTile chip, int index);
    void AddChip(TicTacToeTile chip, int row, int column);
    // Some row, column or diagonal holds `player` in all three cells.
    bool CheckWin(TicTacToeTile player) const { return HasLine(Board_, player); }
    // No cell is empty; a win is not looked for.
    bool CheckDraw() const { return IsFull(Board_); }

    // The score of `board` for the robot, `depth` moves below the move being judged: 10 - depth
    // for a robot line, depth - 10 for a child's, 0 for a full board; else, with probability
    // `randomnessFactor`, a random score in [-10, 9], otherwise the best (maximizing: the robot
    // to move) or worst of the empty cells' scores one level deeper. Cells are written and
    // cleared in place; the board is as it was on return.
    int Minimax(Grid& board, int depth, bool isMaximizing, double randomnessFactor);
    // The robot's move: the empty cell of the highest score in row-major order, the first of
    // equal scores; (-1, -1) when no cell is empty.
    Cell GetBestMove(double randomnessFactor);

    static bool HasLine(const Grid& board, TicTacToeTile player);
    static bool IsFull(const Grid& board);

private:
    Grid Board_{};
    std::shared_ptr<engine::SystemRandom> random_;
};

}  // namespace Tamblin::Activities::TicTacToe
