/*
 * Runs the robot's turn on two boards: the model, where a move is written at once, and the visible
 * one, where a coroutine selects the tile after a pause. Until that pause ends, the model is one
 * move ahead. A single pending coroutine carries the move, and a reset must drop it along with the
 * model.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_ai.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_game.h"
#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::TicTacToe {

void TicTacToe_AI::SetGame(TicTacToe_Game* game) {
    _gameLogic = game;
}

void TicTacToe_AI::Awake() {
    // One draw from the shared source; the search's many draws never touch it again.
    random_ = std::make_shared<engine::SystemRandom>(static_cast<int>(engine::Random::NextUInt()));
}

void TicTacToe_AI::Start() {
    _ticTacToe.emplace(random_);
}

TicTacToeModel& TicTacToe_AI::Model() {
    if (!random_) Awake();
    if (!_ticTacToe) _ticTacToe.emplace(random_);
    return *_ticTacToe;
}

void TicTacToe_AI::AITurn(int mostRecentPlayerTile, bool boardIsEmpty) {
    if (boardIsEmpty) {
        SelectRandomTile();
        return;
    }
    // Skips the -1 that stands for no tile yet; valid tiles run from 0 to 8.
    if (mostRecentPlayerTile >= 0 && mostRecentPlayerTile <= 8)
        Model().AddChip(TicTacToeModel::Player, mostRecentPlayerTile);
    SelectBestTile();
}

// Does not check whether the cell is taken, so it is only fit for an empty board.
void TicTacToe_AI::SelectRandomTile() {
    if (_gameLogic && _gameLogic->GameOver()) return;
    TicTacToeModel& model = Model();
    const int index = random_->Next(0, 9);
    model.AddChip(TicTacToeModel::AI, index);
    PlayLater(index);
}

void TicTacToe_AI::SelectBestTile() {
    TicTacToeModel& model = Model();
    const auto [row, column] = model.GetBestMove(randomnessFactor);
    if (row < 0) return;  // a full board; the game asks only before a draw
    model.AddChip(TicTacToeModel::AI, row, column);
    PlayLater(TicTacToeModel::BoardToIndex(row, column));
}

void TicTacToe_AI::PlayLater(int tileID) {
    // At most one move waits at a time; a newer one replaces it.
    if (pending_.running()) StopCoroutine(pending_);
    pending_ = StartCoroutine(WaitThenSelectTile(_selectTimeToWait, tileID));
}

engine::Routine TicTacToe_AI::WaitThenSelectTile(float duration, int tileID) {
    co_await engine::WaitForSeconds(duration);
    // The game and tile are looked up after the wait, not before, so a board that went away or was
    // disabled meanwhile simply gets no move.
    TicTacToe_Game* game = _gameLogic.get();
    TicTacToe_Tile* tile = game ? game->TileAt(tileID) : nullptr;
    if (tile && tile->isActiveAndEnabled()) tile->SelectTile();
}

void TicTacToe_AI::OnGameReset() {
    // Stopped before the model is replaced, so a move chosen for the old game cannot land on the
    // new board. The new model goes on with the same generator instead of reseeding it.
    if (pending_.running()) StopCoroutine(pending_);
    pending_ = {};
    if (!random_) Awake();
    _ticTacToe.emplace(random_);
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
ENGINE_REGISTER(ttt::TicTacToe_AI, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_AI",
                t.Field("_gameLogic", &ttt::TicTacToe_AI::_gameLogic);
                t.Field("randomnessFactor", &ttt::TicTacToe_AI::randomnessFactor);
                t.Field("_selectTimeToWait", &ttt::TicTacToe_AI::_selectTimeToWait))
