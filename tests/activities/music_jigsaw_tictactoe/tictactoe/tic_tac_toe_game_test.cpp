// The board: who opens, the child's and the robot's turns with their pauses, the referee's
// verdicts and the hero's reactions, the invitations, the reset and the back button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "tests/activities/music_jigsaw_tictactoe/tictactoe/board_fixture.h"
#include "tests/kit/levels/heroes.h"

namespace TicTacToeTests {
namespace {

// Plays the tic-tac-toe board through simulated time and checks what a child would see and hear.
// The constructor leaves each test with a fresh board whose spinner is still turning; a test then
// either waits for the spinner or calls Open with true for the robot and false for the child.
// Marks arrive through Tap, Place or the robot itself, and Seconds moves the clock just short of a
// limit or just past it. Sound counts add up from the start of a test, so the order of moves and
// checks matters.
class TicTacToeGameTest : public BoardFixture {
protected:
    // The heroes must be through with their first placement before the board exists. The placement
    // locks them too, so without the wait a lock seen by a test could come from the walk and not
    // from the board.
    TicTacToeGameTest() {
        MakePark();
        Seconds(4);  // the first placement is over
        MakeBoard();
    }
};

TEST_F(TicTacToeGameTest, TheBoardStartsTheGameMusicLocksTheHeroesAndHidesTheLevelsParts) {
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_enter_game"), 1);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_spinning_wheel"), 1);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_spinner_open"), 1);
    EXPECT_FALSE(board.cells->activeSelf());  // hidden while the spinner turns
    for (auto* hero : {zinni.actor, bunjo.actor, pibbo.actor}) EXPECT_TRUE(hero->IsLocked());
    EXPECT_FALSE(homeImage->enabled());
    EXPECT_FALSE(tableProp->activeSelf());
    EXPECT_EQ(board.game->GetComponent<engine::Canvas>()->worldCamera(), uiCamera);
    // The volumes are read only after 1.1 s, so a crossfade has time to finish. The test pins the
    // end values, game loop at 1 and park loop at 0, not the curve between them.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Music("GameMusicLoop").volume(), 1);
    EXPECT_FLOAT_EQ(Music("ParkMusicLoop").volume(), 0);
    EXPECT_EQ(board.game->GetCharacterName(), "Pibbo");
}

// The spinner's result is left to chance, so the test reads the selection and checks the outcome
// that belongs to it. Both branches have to hold, whichever quadrant comes up.
TEST_F(TicTacToeGameTest, TheSpinnerOpensForTheRobotOnItsQuadrants) {
    // 2.5 s of turning, then 2 s before the board opens.
    Seconds(2.4);
    EXPECT_FALSE(board.cells->activeSelf());
    // 2.4 s and 2.2 s make 4.6 s, just past the 4.5 s of turning and waiting.
    Seconds(2.2);
    ASSERT_TRUE(board.cells->activeSelf());
    EXPECT_FALSE(board.spinner->sceneObject()->activeSelf());
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_game_board_open"), 1);
    const int q = board.spinner->LastSelection();
    // Quadrants 1 and 3 belong to the robot, the others to the child. The invitation timer follows
    // the same split: it runs only when the child is to move.
    const bool robot = q == 1 || q == 3;
    EXPECT_EQ(board.game->IsPlayerTurn(), !robot);
    EXPECT_EQ(board.game->InviteTimerRunning(), !robot);
    // The hand stops on the middle of its quadrant after at least a full clockwise turn.
    const float angle = board.spinner->Hand()->localEulerAngles().z;
    // Adding ten full turns keeps fmod's result positive when the angle is negative. An angle of
    // 225 gives 3825, which leaves 45 after 42 quarters; -45 gives 3555, which also leaves 45. A
    // hand on a border between quadrants would leave 0.
    EXPECT_NEAR(std::fmod(angle + 3600.0f, 90.0f), 45.0f, 0.1f);
    if (robot) {
        Seconds(1.1);
        EXPECT_EQ(Count(STATE::AI), 1);
    }
}

// Two pauses of about a second follow each other here: one before the robot's mark, one before the
// child may move. The waits of 0.9 s and 0.2 s bracket the first, and the later 1.1 s covers the
// second.
TEST_F(TicTacToeGameTest, TheRobotOpensWithARandomCellAfterItsPause) {
    Open(true);
    // With the robot to move, no tile may accept a tap, the empty ones included.
    for (auto* tile : board.tiles) EXPECT_FALSE(tile->Button()->interactable());
    Seconds(0.9);
    EXPECT_EQ(Count(STATE::None), 9);
    Seconds(0.2);
    EXPECT_EQ(Count(STATE::AI), 1);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_opponent_piece_placement"), 1);
    // The change pause, then the child's turn.
    EXPECT_TRUE(board.game->ChangingTurn());
    Seconds(1.1);
    EXPECT_FALSE(board.game->ChangingTurn());
    EXPECT_TRUE(board.game->IsPlayerTurn());
    for (auto* tile : board.tiles) EXPECT_TRUE(tile->Button()->interactable());
}

// Follows one whole exchange: the child's mark, the robot's pause, its mark, the change pause, and
// the child's next mark. Each wait of 1.1 s gets past exactly one of the two pauses.
TEST_F(TicTacToeGameTest, AChildsTapPassesTheTurnAndTheRobotAnswersAfterItsPause) {
    Open(false);
    Tap(0);
    EXPECT_EQ(board.tiles[0]->State(), STATE::Player);
    EXPECT_TRUE(board.tiles[0]->Mark()->sceneObject()->activeSelf());
    EXPECT_EQ(PlaysOf("SFX_Tile_Unlocked"), 1);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_player_piece_placement"), 1);
    EXPECT_FALSE(board.game->IsPlayerTurn());
    for (auto* tile : board.tiles) EXPECT_FALSE(tile->Button()->interactable());
    // The robot's choice is in the model at once, on the board after the pause: the centre.
    EXPECT_EQ(board.ai->Model().Board()[1][1], ttt::TicTacToeTile::X);
    // Tile 4 is row 1, column 1 (1 * 3 + 1), the cell the model already holds as X. Model and
    // tiles therefore disagree during the pause, and code that reads one must not assume the
    // other.
    EXPECT_EQ(board.tiles[4]->State(), STATE::None);
    Seconds(1.1);
    EXPECT_EQ(board.tiles[4]->State(), STATE::AI);
    // A tap in the change pause is ignored; then the turn comes back.
    Tap(8);
    EXPECT_EQ(board.tiles[8]->State(), STATE::None);
    // The ignored tap must leave no trace on the tile, or the same tap after the pause could not
    // place the child's mark.
    EXPECT_FALSE(board.tiles[8]->IsLocked());
    Seconds(1.1);
    Tap(8);
    EXPECT_EQ(board.tiles[8]->State(), STATE::Player);
}

TEST_F(TicTacToeGameTest, ATakenTileFlashesRedForASecondWithItsSoundAndTheTurnStays) {
    Open(false);
    Tap(0);
    // 2.2 s covers the robot's pause and the change pause together, so the child is to move again
    // and the centre is taken.
    Seconds(2.2);
    ASSERT_TRUE(board.game->IsPlayerTurn());
    Tap(4);  // the robot's
    EXPECT_EQ(PlaysOf("SFX_Tile_Locked"), 1);
    EXPECT_EQ(board.tiles[4]->Button()->colors().normalColor(), red.normalColor());
    // A refused tap costs nothing: the child keeps the turn and may try another tile.
    EXPECT_TRUE(board.game->IsPlayerTurn());
    Seconds(1.1);
    // The colour returns to the default block's normal colour, which tells the end of the flash
    // from a tile that merely stays red.
    EXPECT_EQ(board.tiles[4]->Button()->colors().normalColor(), engine::ColorBlock().normalColor());
}

// The idle time counts from the start of the child's turn, about 2 s after the tap. Some 0.2 s
// have thus passed before the long wait: 7.5 s more reaches about 7.7 s, still silent, and another
// 0.5 s about 8.2 s, past the limit.
TEST_F(TicTacToeGameTest, AfterEightIdleSecondsTheLeaderWavesAndOnlyEmptyTilesShake) {
    Open(false);
    Tap(0);
    Seconds(2.2);                          // the robot has the centre; the child's turn began
    // The trigger stays set in the animator until it is reset, so the earlier wave would satisfy
    // the check below without a new one.
    pibbo.animator->ResetTrigger("Wave");  // its wave at the table
    Seconds(7.5);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_idle_board_call_to_action"), 0);
    Seconds(0.5);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_idle_board_call_to_action"), 1);
    EXPECT_TRUE(pibbo.animator->IsTriggerSet("Wave"));
    // Tile 0 has the child's nought and tile 4 the robot's cross; the seven others are empty and
    // have to shake.
    for (int id = 0; id < 9; ++id)
        EXPECT_EQ(board.tiles[id]->IsShaking(), id != 0 && id != 4) << "tile " << id;
    // The invitation repeats: eight more seconds without a move bring the second one.
    Seconds(8);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_idle_board_call_to_action"), 2);
}

TEST_F(TicTacToeGameTest, AChildsWinLocksTheBoardStrikesTheLineAndDisappointsTheHero) {
    Open(false);
    // One character per tile in index order, with O for the child and X for the robot. Here tiles
    // 0, 1 and 2 make the top row, which is strike 0.
    Place("OOO......");
    ASSERT_TRUE(board.game->GameOver());
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_game_win"), 1);
    EXPECT_EQ(PlaysOf("SFX_Win"), 1);
    EXPECT_TRUE(board.particles->isPlaying());
    EXPECT_TRUE(board.strikes[0]->enabled());
    EXPECT_EQ(board.strikes[0]->color(), playerColor);
    for (int line = 1; line < 8; ++line) EXPECT_FALSE(board.strikes[line]->enabled());
    // Every tile is locked at the end, not just the three with marks, so that the empty ones
    // refuse taps as well.
    for (auto* tile : board.tiles) EXPECT_TRUE(tile->IsLocked());
    EXPECT_EQ(PlaysOf("VO_ReliefAhh"), 1);  // Pibbo's
    EXPECT_TRUE(pibbo.animator->IsTriggerSet("Negative"));
    // The invitation to move must stop with the game; the hero's prompt, on its own 8 s, takes
    // over.
    EXPECT_FALSE(board.game->InviteTimerRunning());
    // Every 8 s the hero prompts: Pibbo's special tap and greeting.
    Seconds(8.1);
    EXPECT_EQ(PlaysOf("VO_Greeting"), 1);
    EXPECT_TRUE(pibbo.animator->IsTriggerSet("SpecialTap"));
    // A tap now only flashes.
    Tap(5);
    EXPECT_EQ(board.tiles[5]->State(), STATE::None);
    EXPECT_EQ(PlaysOf("SFX_Tile_Locked"), 1);
}

// Runs the same lost game once for each leader. All three runs share one sound log, which decides
// how the counts below are compared.
TEST_F(TicTacToeGameTest, EachLeaderHasItsOwnDisappointmentAndAfterGamePrompt) {
    struct Case {
        const char* leader;
        const char* name;
        const char* disappointed;
        const char* prompt;
        // How many extra spring sounds the prompt brings: one for Bunjo, none for the two others.
        int springs;
    };
    const Case cases[] = {{"actor_character_pibbo", "Pibbo", "VO_ReliefAhh", "VO_Greeting", 0},
                          {"actor_character_bunjo", "Bunjo", "VO_DisappointedAw", "VO_Ugh", 1},
                          {"actor_character_zinni", "Zinni", "VO_Ahem", "VO_Weeee", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        // The old board goes first, then the leader changes and a frame passes, and only then is
        // the new board made. That way the new board starts with the new leader and two boards do
        // not run side by side.
        engine::Object::Destroy(board.root);
        party->SetLeader(c.leader);
        Frames(1);
        MakeBoard();
        Open(false);
        Place("OOO......");
        // Both counts are taken before the prompt and compared as differences, because sounds from
        // earlier cases stay in the log. The disappointment sounds need no such baseline: the
        // three keys differ, so each is expected exactly once.
        const int prompts = PlaysOf(c.prompt);
        const int springs = PlaysOf("SFX_Spring");
        EXPECT_EQ(PlaysOf(c.disappointed), 1);
        Seconds(8.1);
        EXPECT_EQ(PlaysOf(c.prompt), prompts + 1);
        EXPECT_EQ(PlaysOf("SFX_Spring"), springs + c.springs);
        EXPECT_EQ(board.game->GetCharacterName(), c.name);
    }
}

TEST_F(TicTacToeGameTest, ARobotsWinTakesTheHerosColourAndADoubleLineTheFirstOfTheTable) {
    Open(false);
    // Crosses on tiles 1, 2, 3 and 6 make no line yet. Tile 0 is missing from both 0-1-2 and
    // 0-3-6, so a single mark there completes two lines.
    Place(".XXX..X..");
    ASSERT_FALSE(board.game->GameOver());
    // The last cross completes the top row and the left column at once.
    board.game->SetPlayerTurn(false);
    // SelectTile is called straight on the tile, since the buttons are not interactable in the
    // robot's turn. The turn set before it makes the mark a cross.
    board.tiles[0]->SelectTile();
    ASSERT_TRUE(board.game->GameOver());
    EXPECT_TRUE(board.strikes[0]->enabled());
    // Strike 3 is the left column. Only the first matching line is struck, even though the column
    // is complete as well.
    EXPECT_FALSE(board.strikes[3]->enabled());
    EXPECT_EQ(board.strikes[0]->color(), engine::Color(225 / 255.0f, 0, 0, 0.86f));  // Pibbo's
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_game_lose"), 1);
    EXPECT_TRUE(pibbo.animator->IsTriggerSet("Laugh"));
    EXPECT_EQ(PlaysOf("VO_ReliefAhh"), 0);
}

// The final board is XOX, XOO, OXO: no row, column or diagonal has three alike. The hero reacts to
// a draw as it does to a loss, but there is neither a strike nor a win or lose sound.
TEST_F(TicTacToeGameTest, ADrawStrikesNothingAndDisappointsTheHero) {
    Open(false);
    Place("XOXXOOOXO");  // the last, a nought, fills the board
    ASSERT_TRUE(board.game->GameOver());
    for (auto* strike : board.strikes) EXPECT_FALSE(strike->enabled());
    EXPECT_FALSE(board.particles->isPlaying());
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_game_win") + PlaysOf("qxv_tictactoe_sfx_game_lose"), 0);
    EXPECT_EQ(PlaysOf("VO_ReliefAhh"), 1);
    EXPECT_TRUE(pibbo.animator->IsTriggerSet("Negative"));
}

TEST_F(TicTacToeGameTest, ResetStartsANewSpinAndTheLateHighlightOnlyAfterFourSeconds) {
    Open(false);
    Place("OOO......");
    // The reset button learns of the end on a frame of its own, not in the call that ends the
    // game; the same holds for the new game further down.
    Frames(1);
    EXPECT_TRUE(board.reset->HasGameEnded());
    // Two seconds is half of the four before the highlight. The 5 s wait after the click runs past
    // the moment at which the old countdown would have ended, so a countdown left running would
    // show up as a wiggle.
    Seconds(2);
    board.reset->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(board.game->GameOver());
    EXPECT_TRUE(board.game->GameStarted());
    EXPECT_EQ(Count(STATE::None), 9);
    for (auto* strike : board.strikes) EXPECT_FALSE(strike->enabled());
    EXPECT_FALSE(board.cells->activeSelf());
    // One spin came with the board, the second with the reset.
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_spinning_wheel"), 2);
    Frames(1);
    EXPECT_FALSE(board.reset->HasGameEnded());
    Seconds(5);
    EXPECT_FALSE(board.reset->Wiggling());
    EXPECT_EQ(PlaysOf("VO_Greeting"), 0);  // the prompts ended with the game
}

TEST_F(TicTacToeGameTest, TheResetButtonLightsUpFourSecondsAfterTheEndAndDimsForANewGame) {
    auto* image = board.reset->GetComponent<engine::Image>();
    Open(false);
    Place("OOO......");
    // 3.9 s and 0.2 s bracket the four seconds: the plain sprite just before, the blue one just
    // after.
    Seconds(3.9);
    EXPECT_EQ(image->sprite(), resetSprite);
    Seconds(0.2);
    EXPECT_EQ(image->sprite(), blueSprite);
    EXPECT_TRUE(board.reset->Wiggling());
    board.game->ResetTiles();
    Frames(1);
    EXPECT_EQ(image->sprite(), resetSprite);
    EXPECT_FALSE(board.reset->Wiggling());
    // Stopping the wiggle has to put the rotation back as well, or the button would stay tilted at
    // whatever angle it had reached.
    EXPECT_EQ(board.reset->transform()->localEulerAngles(), engine::Vector3());
}

TEST_F(TicTacToeGameTest, TheWaveButtonMakesTheLeaderLaughOrWaveThenRests) {
    auto* object = engine::SceneObject::Create("Wave");
    auto* wave = object->AddComponent<ttt::TicTacToe_VorboWaveButton>();
    // The last argument is the rest in seconds. The waits below total 1.9 s and then 2.1 s, one
    // inside it and one past it.
    wave->SetParts(object->AddComponent<engine::Button>(), board.game, 2);
    // The reaction is either of two, so the lambda accepts both. It reads the triggers before it
    // clears them, which lets the next call see only what happened since.
    auto reacted = [&] {
        const bool any =
            pibbo.animator->IsTriggerSet("Laugh") || pibbo.animator->IsTriggerSet("Wave");
        pibbo.animator->ResetTrigger("Laugh");
        pibbo.animator->ResetTrigger("Wave");
        return any;
    };
    // Throws away triggers set before the test, such as the wave at the table.
    reacted();
    wave->OnWave();
    EXPECT_TRUE(reacted());
    EXPECT_TRUE(wave->IsLocked());
    Seconds(1.9);
    wave->OnWave();
    EXPECT_FALSE(reacted());
    Seconds(0.2);
    EXPECT_FALSE(wave->IsLocked());
    wave->OnWave();
    EXPECT_TRUE(reacted());
}

// The robot's move is already chosen when the reset comes. 1.5 s is longer than its pause and
// shorter than the new spin, so any mark found could only come from the old game.
TEST_F(TicTacToeGameTest, AResetInTheRobotsPauseDropsItsMove) {
    Open(false);
    Tap(0);
    board.game->ResetTiles();
    Seconds(1.5);
    EXPECT_EQ(Count(STATE::None), 9);
    EXPECT_FALSE(board.ai->HasPendingMove());
}

TEST_F(TicTacToeGameTest, BackInTheRobotsPauseLeavesNoMarkFreesTheHeroesAndBringsTheParkMusic) {
    Seconds(1.1);
    Open(false);
    Tap(0);
    // The reference tests false once the game object is destroyed, which the fixture's own pointer
    // could not tell.
    engine::Ref<ttt::TicTacToe_Game> game = board.game;
    board.back->OnBack();
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_exit_game"), 1);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_game_board_close"), 1);
    // The count is taken after leaving and compared later, so a late move by the robot would be
    // heard even though the board itself can no longer be inspected.
    const int robotMarks = PlaysOf("qxv_tictactoe_sfx_opponent_piece_placement");
    Seconds(1.5);
    EXPECT_EQ(PlaysOf("qxv_tictactoe_sfx_opponent_piece_placement"), robotMarks);
    EXPECT_FALSE(game);
    for (auto* hero : {zinni.actor, bunjo.actor, pibbo.actor}) EXPECT_FALSE(hero->IsLocked());
    EXPECT_TRUE(tableProp->activeSelf());
    EXPECT_FLOAT_EQ(Music("ParkMusicLoop").volume(), 1);
    EXPECT_FLOAT_EQ(Music("GameMusicLoop").volume(), 0);
    // The selection screen came back from its template.
    EXPECT_NE(engine::SceneObject::Find("CharacterSelect(Clone)"), nullptr);
}

TEST_F(TicTacToeGameTest, ALeaderNoneOfTheThreeGetsTheFallbackColourWithItsLogLine) {
    engine::Object::Destroy(board.root);
    Frames(1);
    // The name is written directly into the party and matches none of the three heroes, unlike the
    // SetLeader calls elsewhere. It has to be in place before MakeBoard.
    party->leader = "actor_character_visitor";
    MakeBoard();
    Open(false);
    // The robot has to win here, as its strike is the one that takes the leader's colour. The
    // fallback is black with the same 0.86 opacity as Pibbo's.
    Place("XXX......");
    EXPECT_EQ(board.strikes[0]->color(), engine::Color(0, 0, 0, 0.86f));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Failed to set strikethrough color."));
}

}  // namespace
}  // namespace TicTacToeTests
