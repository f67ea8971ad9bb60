#pragma once
// The referee: after each mark it reads the displayed tiles (not the model), ends the game on the
// first completed line of its table, locks every tile, and strikes the line through in the
// child's colour or the robot hero's; a full board without a line ends it as a draw.
#include <array>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace Tamblin::Activities::TicTacToe {

class TicTacToe_Game;

class TicTacToe_WinCheck : public engine::GameBehaviour {
    ENGINE_OBJECT(TicTacToe_WinCheck, engine::GameBehaviour)
public:
    static constexpr std::array<std::array<int, 3>, 8> _winningCombination{
        {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};
    static constexpr std::array<std::string_view, 8> _winningComboNames{
        "top_row",       "middle_row",   "bottom_row",    "left_column",
        "middle_column", "right_column", "down_diagonal", "up_diagonal"};
    static constexpr std::string_view kWinSound = "qxv_tictactoe_sfx_game_win";
    static constexpr std::string_view kLoseSound = "qxv_tictactoe_sfx_game_lose";

    void Start() override { HideWinStrikethrough(); }

    void checkForWin();
    void CheckForFilledBoard();
    void LockAllTiles();
    // Any name outside the table does nothing.
    void ShowWinStrikethrough(std::string_view name);
    void HideWinStrikethrough();

    engine::Color WinnerColor() const { return _winnerColor; }
    void SetParts(TicTacToe_Game* game, std::vector<engine::RawImage*> strikethroughs,
                  engine::Color playerColor);

private:
    engine::Ref<TicTacToe_Game> _gameLogic;
    std::vector<engine::Ref<engine::RawImage>> _strikethroughImages;
    engine::Color _playerColor{0, 0.6f, 0.2f, 0.86f};
    engine::Color _winnerColor;
};

}  // namespace Tamblin::Activities::TicTacToe
