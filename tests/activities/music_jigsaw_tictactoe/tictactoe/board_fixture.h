#pragma once
// A tic-tac-toe park and board built in code as the content builds them: the three kit heroes
// with voice sets, the heroes' object "pfb_ttt_level_tictactoe" with its characters and props
// controllers, the two music loops, a home button and hidden scenery by tag, the UI camera, and
// a board of nine tiles with the opponent, referee, spinner and buttons.
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_ai.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_board_parts.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_game.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_heroes.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_tile.h"
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_win_check.h"
#include "engine/audio/playlist_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "tests/kit/levels/level_kit.h"

namespace TicTacToeTests {

namespace ttt = Tamblin::Activities::TicTacToe;
using STATE = ttt::TicTacToe_Tile::STATE;

class BoardFixture : public testkit::levels::LevelFixture {
protected:
    BoardFixture();
    ~BoardFixture() override;

    // The park: heroes placed, the characters controller started (its first placement runs).
    void MakePark(const std::string& leader = "actor_character_pibbo",
                  const engine::Vector3& tablePlace = {0, 0, 4});
    // The board, started one frame later; the robot waits `robotPause` seconds.
    void MakeBoard(float robotPause = 1);
    // The board's spinner has opened: the robot or the child to begin; one frame runs.
    void Open(bool robotStarts);
    // A tap on tile `id` as the child's finger makes it.
    void Tap(int id) { board.tiles[id]->Button()->onClick().Invoke(); }
    // Marks as given ("XO.X....."; X the robot's, O the child's), in cell order, each on the
    // turn it needs, with the change pause after each cross; the robot's own moves never come.
    void Place(std::string_view cells);

    int PlaysOf(std::string_view key) const;
    std::vector<STATE> States() const;
    // Tiles in that state.
    int Count(STATE state) const;
    engine::PlaylistController& Music(std::string_view name) const;

    engine::SceneObject* levelObject = nullptr;
    ttt::TicTacToe_CharactersController* characters = nullptr;
    ttt::TicTacToe_PropsController* props = nullptr;
    std::vector<ttt::TicTacToe_Character*> heroes;
    engine::Transform* table = nullptr;
    engine::SceneObject* tableProp = nullptr;
    engine::Image* homeImage = nullptr;
    engine::Camera* uiCamera = nullptr;

    struct Board {
        engine::SceneObject* root = nullptr;
        ttt::TicTacToe_Game* game = nullptr;
        ttt::TicTacToe_AI* ai = nullptr;
        ttt::TicTacToe_WinCheck* referee = nullptr;
        ttt::TicTacToe_SpinnerSelectCharacter* spinner = nullptr;
        ttt::TicTacToe_ResetButton* reset = nullptr;
        ttt::TicTacToe_BackButton* back = nullptr;
        engine::SceneObject* cells = nullptr;
        std::vector<ttt::TicTacToe_Tile*> tiles;
        std::vector<engine::RawImage*> strikes;
        engine::ParticleSystem* particles = nullptr;
    } board;
    engine::SceneObject* selectTemplate = nullptr;
    engine::Sprite* resetSprite = nullptr;
    engine::Sprite* blueSprite = nullptr;

    engine::ColorBlock red;
    engine::Color playerColor{0, 1, 0, 1};
};

}  // namespace TicTacToeTests
