#pragma once
// The robot opponent: it learns the child's last mark, chooses its move on the model (a random
// cell when it opens, else the minimax move), writes it into the model at once and plays it on
// the board after a pause by selecting the tile as a finger would. Its random draws come from a
// generator of its own, seeded once from the engine's shared source when the component wakes.
#include <memory>
#include <optional>

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_model.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class SystemRandom;
}

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_Game;

class TicTacToe_AI : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_AI, engine::GameBehaviour)
public:
    void Awake() override;
    // A fresh model on the first frame.
    void Start() override;

    // The child's last tile (-1 before any) goes into the model, then the best move is chosen;
    // when the robot opens, a random one.
    void AITurn(int mostRecentPlayerTile, bool boardIsEmpty);
    void SelectRandomTile();
    void SelectBestTile();
    // The pending move is dropped and the model made anew.
    void OnGameReset();

    bool HasPendingMove() const { return pending_.running(); }
    // Made on first need when the first frame has not come yet.
    TicTacToeModel& Model();
    double RandomnessFactor() const { return randomnessFactor; }
    void SetRandomnessFactor(double value) { randomnessFactor = value; }
    float SelectTimeToWait() const { return _selectTimeToWait; }
    void SetSelectTimeToWait(float seconds) { _selectTimeToWait = seconds; }
    void SetGame(TicTacToe_Game* game);

private:
    engine::Routine WaitThenSelectTile(float duration, int tileID);
    void PlayLater(int tileID);

    engine::Ref<TicTacToe_Game> _gameLogic;
    double randomnessFactor = 0.3;
    float _selectTimeToWait = 1;
    std::shared_ptr<engine::SystemRandom> random_;
    std::optional<TicTacToeModel> _ticTacToe;
    engine::Coroutine pending_;
};

}  // namespace Tamblin::Activities::TicTacToe
