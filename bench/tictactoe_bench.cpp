// The robot's move after the child's first mark, without randomness: the whole search of
// `TicTacToeModel::GetBestMove`, against a bare recursive minimax over nine cells with the same
// scores and the same move order (goal: within 2x).
#include <benchmark/benchmark.h>

#include <array>
#include <limits>
#include <memory>

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_model.h"
#include "engine/random/random.h"

namespace {

using Tamblin::Activities::TicTacToe::TicTacToeModel;
using Tamblin::Activities::TicTacToe::TicTacToeTile;

// The floor: cells 0 empty, 1 robot, 2 child; eight lines checked by index.
constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                              {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

bool Won(const std::array<int, 9>& b, int p) {
    for (const auto& l : kLines)
        if (b[l[0]] == p && b[l[1]] == p && b[l[2]] == p) return true;
    return false;
}

int Bare(std::array<int, 9>& b, int depth, bool maximizing) {
    if (Won(b, 1)) return 10 - depth;
    if (Won(b, 2)) return depth - 10;
    int best = maximizing ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    bool any = false;
    for (int& cell : b) {
        if (cell != 0) continue;
        any = true;
        cell = maximizing ? 1 : 2;
        const int s = Bare(b, depth + 1, !maximizing);
        cell = 0;
        if (maximizing ? s > best : s < best) best = s;
    }
    return any ? best : 0;
}

int BareBestMove(std::array<int, 9>& b) {
    int best = -1;
    int bestScore = std::numeric_limits<int>::min();
    for (int i = 0; i < 9; ++i) {
        if (b[i] != 0) continue;
        b[i] = 1;
        const int s = Bare(b, 0, false);
        b[i] = 0;
        if (s > bestScore) {
            bestScore = s;
            best = i;
        }
    }
    return best;
}

void BM_TicTacToeBestMoveAfterCorner(benchmark::State& state) {
    TicTacToeModel model(std::make_shared<engine::SystemRandom>(1));
    model.AddChip(TicTacToeTile::O, 0);
    for (auto _ : state) benchmark::DoNotOptimize(model.GetBestMove(0));
}
BENCHMARK(BM_TicTacToeBestMoveAfterCorner)->Unit(benchmark::kMillisecond);

void BM_FloorMinimaxAfterCorner(benchmark::State& state) {
    std::array<int, 9> board{};
    board[0] = 2;
    for (auto _ : state) benchmark::DoNotOptimize(BareBestMove(board));
}
BENCHMARK(BM_FloorMinimaxAfterCorner)->Unit(benchmark::kMillisecond);

}  // namespace
