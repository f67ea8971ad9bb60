/*
 * Judges the board from the tiles' states, reports the result through the game's GameEnd and draws
 * the stroke over the winning line. The combinations, their names and the strikethrough images
 * share one order, so entry n of each must stand for the same line. The two checks are
 * independent: CheckForFilledBoard does not look for a line, so checkForWin has to come first, or
 * a win with the last chip would be reported as a draw.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_win_check.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_game.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"

namespace Tamblin::Activities::TicTacToe {

namespace {
using STATE = TicTacToe_Tile::STATE;
}

void TicTacToe_WinCheck::SetParts(TicTacToe_Game* game,
                                  std::vector<engine::RawImage*> strikethroughs,
                                  engine::Color playerColor) {
    _gameLogic = game;
    _strikethroughImages.assign(strikethroughs.begin(), strikethroughs.end());
    _playerColor = playerColor;
}

void TicTacToe_WinCheck::checkForWin() {
    TicTacToe_Game* game = _gameLogic.get();
    if (!game) return;
    for (std::size_t line = 0; line < _winningCombination.size(); ++line) {
        const auto& cells = _winningCombination[line];
        TicTacToe_Tile* a = game->TileAt(cells[0]);
        TicTacToe_Tile* b = game->TileAt(cells[1]);
        TicTacToe_Tile* c = game->TileAt(cells[2]);
        // A missing tile rules out only the lines that run through it.
        if (!a || !b || !c) continue;
        const STATE state = a->State();
        // Three unmarked tiles also match each other, so None has to be excluded explicitly.
        if (state == STATE::None || b->State() != state || c->State() != state) continue;
        // GameEnd runs before the lock and the stroke, so both are applied on top of whatever it
        // does to the board.
        game->GameEnd(state);
        LockAllTiles();
        if (state == STATE::Player) {
            _winnerColor = _playerColor;
            engine::AudioMiddleware::PlaySound(kWinSound);
        } else {
            _winnerColor = game->GetAIColor();
            engine::AudioMiddleware::PlaySound(kLoseSound);
        }
        // ShowWinStrikethrough reads _winnerColor, so the colour must be chosen before this call.
        // The return after it means that a chip completing two lines ends the game once and
        // strikes only the first in table order.
        ShowWinStrikethrough(_winningComboNames[line]);
        return;
    }
}

void TicTacToe_WinCheck::CheckForFilledBoard() {
    TicTacToe_Game* game = _gameLogic.get();
    if (!game) return;
    for (const auto& tile : game->Tiles())
        if (tile && tile->State() == STATE::None) return;
    // Reached when no present tile is unmarked; null tiles do not keep the game open. None as the
    // winner stands for a draw.
    game->GameEnd(STATE::None);
}

// Free tiles are locked too, so a press after a win only flashes red and cannot add a mark.
void TicTacToe_WinCheck::LockAllTiles() {
    if (!_gameLogic) return;
    for (const auto& tile : _gameLogic->Tiles())
        if (tile) tile->LockTile();
}

void TicTacToe_WinCheck::ShowWinStrikethrough(std::string_view name) {
    for (std::size_t line = 0; line < _winningComboNames.size(); ++line) {
        if (_winningComboNames[line] != name) continue;
        // A missing image costs only the stroke; the game has already been ended and the tiles
        // locked.
        if (line >= _strikethroughImages.size() || !_strikethroughImages[line]) return;
        engine::RawImage* image = _strikethroughImages[line].get();
        image->SetColor(_winnerColor);
        image->SetEnabled(true);
        return;
    }
}

// Clears all the images, since it is not recorded which one was shown.
void TicTacToe_WinCheck::HideWinStrikethrough() {
    for (const auto& image : _strikethroughImages)
        if (image) image->SetEnabled(false);
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
// _winnerColor is left out because each win sets it before it is read.
ENGINE_REGISTER(ttt::TicTacToe_WinCheck, engine::GameBehaviour,
                "Tamblin.Activities.TicTacToe.TicTacToe_WinCheck",
                t.Field("_gameLogic", &ttt::TicTacToe_WinCheck::_gameLogic);
                t.Field("_strikethroughImages", &ttt::TicTacToe_WinCheck::_strikethroughImages);
                t.Field("_playerColor", &ttt::TicTacToe_WinCheck::_playerColor))
