// The opponent's board: lines, draws, the search's scores and cut-offs, and its choices.
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random/random.h"

namespace {

using Tamblin::Activities::TicTacToe::TicTacToeModel;
using Tamblin::Activities::TicTacToe::TicTacToeTile;
using Cell = TicTacToeModel::Cell;
// Checks the robot's board and its search without any scene or clock. Positions are written as
// nine characters and turned into a model with a seeded generator, so runs repeat exactly. The
// tests go from numbering and lines to GetBestMove and to Minimax itself, whose last argument is
// the factor for random cut-offs: with 0 the search is exact, with more it may stop early and
// score by chance.
constexpr auto X = TicTacToeTile::X;
constexpr auto O = TicTacToeTile::O;

// "X.O......": one character per cell in index order.
TicTacToeModel Model(std::string_view cells, int seed = 7) {
    // Each model gets a generator of its own from the seed, so two models with equal cells and
    // seeds draw the same numbers.
    TicTacToeModel model(std::make_shared<engine::SystemRandom>(seed));
    for (int i = 0; i < 9; ++i) {
        // A character other than X or O adds nothing, so a dot leaves its cell empty. The text
        // must have at least nine characters.
        if (cells[i] == 'X') model.AddChip(X, i);
        if (cells[i] == 'O') model.AddChip(O, i);
    }
    return model;
}

TEST(TicTacToeModelTest, CellsAreNumberedRowByRow) {
    EXPECT_EQ(TicTacToeModel::IndexToBoard(0), (Cell{0, 0}));
    EXPECT_EQ(TicTacToeModel::IndexToBoard(2), (Cell{0, 2}));
    EXPECT_EQ(TicTacToeModel::IndexToBoard(6), (Cell{2, 0}));
    EXPECT_EQ(TicTacToeModel::IndexToBoard(8), (Cell{2, 2}));
    for (int i = 0; i < 9; ++i) {
        // The round trip holds for index = row * 3 + column: cell 5 is row 1, column 2, and 1 * 3
        // + 2 gives 5 again.
        const auto [row, column] = TicTacToeModel::IndexToBoard(i);
        EXPECT_EQ(TicTacToeModel::BoardToIndex(row, column), i);
    }
    auto model = Model(".....X...");
    EXPECT_EQ(model.Board()[1][2], X);
    // Nine is the first index past the board and has to throw, not wrap or be ignored.
    EXPECT_THROW(model.AddChip(O, 9), std::out_of_range);
}

TEST(TicTacToeModelTest, EveryLineWinsAndAFullBoardIsADrawWithoutLookingForAWin) {
    for (const char* cells : {"XXX......", "...XXX...", "......XXX", "X..X..X..", ".X..X..X.",
                              "..X..X..X", "X...X...X", "..X.X.X.."}) {
        SCOPED_TRACE(cells);
        EXPECT_TRUE(Model(cells).CheckWin(X));
        EXPECT_FALSE(Model(cells).CheckWin(O));
    }
    EXPECT_FALSE(Model("XX.X.....").CheckWin(X));
    EXPECT_TRUE(Model("XOXXOOOXX").CheckDraw());
    EXPECT_FALSE(Model("XOXXOOOXX").CheckWin(X));
    // CheckDraw asks only whether the board is full, so callers must look for a win first. Here
    // the top row is three crosses and the draw is still reported.
    EXPECT_TRUE(Model("XXXOOXOXO").CheckDraw());  // full, with a line: still "no cell empty"
    EXPECT_FALSE(Model("XOXXOOOX.").CheckDraw());
}

struct MoveCase {
    const char* name;
    const char* cells;
    Cell move;
};

// A factor of 0 switches the random cut-offs off, so each position has one expected answer. Equal
// scores go to the lowest index, and a full board gives {-1, -1}, which callers must not use as a
// cell.
TEST(TicTacToeModelTest, WithoutRandomnessTheRobotWinsBlocksAndTakesTheFirstOfEqualCells) {
    const std::vector<MoveCase> cases = {
        {"completes its row", "XX.OO....", {0, 2}},
        {"blocks the child's row", "OO..X....", {0, 2}},
        {"answers a corner with the centre", "O........", {1, 1}},
        {"answers the centre with the first corner", "....O....", {0, 0}},
        // Every opening draws with best play: the first cell wins the tie.
        {"opens in the first cell", ".........", {0, 0}},
        {"has nowhere to go", "XOXXOOOXX", {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Model(c.cells);
        const auto before = model.Board();
        EXPECT_EQ(model.GetBestMove(0), c.move);
        EXPECT_EQ(model.Board(), before);  // searched in place, left as it was
    }
}

TEST(TicTacToeModelTest, AfterACornerTheCentreDrawsAndEveryOtherCellLoses) {
    auto model = Model("O........");
    auto& board = model.Board();
    for (int i = 1; i < 9; ++i) {
        const auto [row, column] = TicTacToeModel::IndexToBoard(i);
        board[row][column] = X;
        // A child's win scores its depth minus 10. After any reply but the centre, the child needs
        // five more moves counting both sides (nought, cross, nought, cross, nought), so the score
        // is 5 - 10 = -5.
        EXPECT_EQ(model.Minimax(board, 0, false, 0), i == 4 ? 0 : -5) << "cell " << i;
        // board refers to the model's own cells, so the trial cross must be taken out before the
        // next cell is tried.
        board[row][column] = TicTacToeTile::Empty;
    }
    // Taking the winning cell scores 10 at depth 0.
    auto win = Model("XXXOO....");
    EXPECT_EQ(win.Minimax(win.Board(), 0, false, 0), 10);
}

// A win for the robot scores 10 minus the depth, one for the child the depth minus 10, and a draw
// 0: 10 - 3 = 7 and 4 - 10 = -6. The result is decided before chance comes in, so even a factor of
// 1 changes nothing.
TEST(TicTacToeModelTest, DecidedPositionsScoreExactlyWhateverTheFactor) {
    for (double factor : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE(factor);
        auto robot = Model("XXXOO....");
        EXPECT_EQ(robot.Minimax(robot.Board(), 3, true, factor), 7);
        auto child = Model("OOOXX.X..");
        EXPECT_EQ(child.Minimax(child.Board(), 4, false, factor), -6);
        auto draw = Model("XOXXOOOXX");
        EXPECT_EQ(draw.Minimax(draw.Board(), 2, true, factor), 0);
    }
}

TEST(TicTacToeModelTest, ACutOffScoresAtRandomFromItsOwnGeneratorAndLeavesTheSharedOneAlone) {
    engine::Random::InitState(42);
    const auto shared = engine::Random::GetState();
    std::vector<int> seen;
    for (int seed = 0; seed < 200; ++seed) {
        auto model = Model("O...X....", seed);
        // The position is undecided and the factor is 1, so the search is cut off at once and the
        // score comes from the generator.
        const int score = model.Minimax(model.Board(), 0, true, 1.0);
        EXPECT_GE(score, TicTacToeModel::kRandomScoreMin);
        EXPECT_LE(score, TicTacToeModel::kRandomScoreMax);
        seen.push_back(score);
    }
    // Both -10 and 9 have to appear among the 200 scores. The seeds are fixed, so the outcome is
    // the same on every run.
    EXPECT_NE(std::find(seen.begin(), seen.end(), -10), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 9), seen.end());
    EXPECT_EQ(engine::Random::GetState(), shared);

    // The same generator state gives the same choice; a factor of 0 draws nothing.
    auto a = Model("O........", 5);
    auto b = Model("O........", 5);
    EXPECT_EQ(a.GetBestMove(0.3), b.GetBestMove(0.3));
    auto random = std::make_shared<engine::SystemRandom>(9);
    TicTacToeModel model(random);
    model.AddChip(O, 0);
    model.GetBestMove(0);
    // The model shares this generator through the pointer. Had the exact search drawn even one
    // number, the next one would differ from the first of a fresh generator with the same seed.
    EXPECT_EQ(random->Next(), engine::SystemRandom(9).Next());
}

}  // namespace
