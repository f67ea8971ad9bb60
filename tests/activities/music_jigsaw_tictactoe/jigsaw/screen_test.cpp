// The jigsaw game screen in the shipped scene: one board per enabling, the stack button's rule,
// the eye, the heap, completion, the next puzzle (one per board, wrapping, waiting for a late
// picture), a template missing its parts, and the picture's release.
#include <gmock/gmock.h>

#include <algorithm>

#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_controller.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/screen/jigsaw_puzzle_controller.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/prefs/player_prefs.h"
#include "tests/activities/music_jigsaw_tictactoe/jigsaw/jigsaw_scene.h"

using namespace jigsawtest;
using ::testing::ElementsAre;

namespace {

constexpr const char* kMenu = "Canvas/LevelUI";
constexpr const char* kGame = "JigsawGame/GameCanvas";

// screen and board stay null until Play has gone through the menu, so Land and the checks on
// either come after it. A test that needs the game object earlier, for instance to change its
// template before a board is cut, takes it from panel->JigsawGame itself.
class JigsawScreenTest : public JigsawSceneTest {
protected:
    // The menu's way in: a collection, the puzzle at `cell`, a difficulty.
    void Play(int collection, int cell, int pieces) {
        // Cells() is read only after the collection has been pressed and five frames have run, so
        // the index applies to the grid then on screen. Play(1, 2, 12) presses Collection1,
        // invokes cell 2, then presses Twelve; a count other than 12 takes the Six button.
        Press(std::string(kMenu) + "/Collections/Collection" + std::to_string(collection));
        Frames(5);
        Cells()[static_cast<std::size_t>(cell)]->Button->onClick().Invoke();
        Press(std::string(kMenu) + (pieces == 12 ? "/Difficulty/Twelve" : "/Difficulty/Six"));
        Frames(3);
        screen = panel->JigsawGame->GetComponent<jg::JigsawPuzzleController>();
        // The board is fetched once here and the tests keep the pointer through Back, a second
        // choice and Next, so they depend on one controller instance being refilled rather than
        // replaced.
        board = jg::PuzzleController::Instance();
    }
    void Land() {
        // A board counts as landed when the fly-in counter reaches the number of pieces.
        // ASSERT_TRUE in a helper leaves only the helper, so after a timeout the test itself still
        // runs on with the failure recorded.
        ASSERT_TRUE(RunUntil([&] { return board->animatedInCount == board->PuzzleCount(); }, 5));
        Frames(2);
    }
    bool Shown(const std::string& name) const {
        return Find(std::string(kGame) + "/" + name) != nullptr;
    }
    // rfind(prefix, 0) == 0 is a starts-with test. The endings p, c and f let through the page
    // turn, the stack, the celebration and the final connection; other sounds are dropped and the
    // order of playing is kept, which lets the tests compare exact lists.
    static std::vector<std::string> JigsawSounds() {
        std::vector<std::string> out;
        for (const auto& play : engine::AudioMiddleware::plays())
            if (play.key.rfind("qxv_jigsaws_sfx_p", 0) == 0 ||
                play.key.rfind("qxv_jigsaws_sfx_c", 0) == 0 ||
                play.key.rfind("qxv_jigsaws_sfx_f", 0) == 0)
                out.push_back(play.key);
        return out;
    }

    jg::JigsawPuzzleController* screen = nullptr;
    jg::PuzzleController* board = nullptr;
};

TEST_F(JigsawScreenTest, EachEnablingLaysOutOneBoardOfTheChosenSize) {
    LoadJigsaw();
    Play(1, 2, 12);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Compounds().size(), 12u);
    EXPECT_EQ(screen->puzzleSetting.rows, 4);
    EXPECT_EQ(screen->puzzleSetting.cols, 3);
    EXPECT_EQ(screen->puzzleSetting.ImageThumbnail.get(), Settings().ThumbnailInEditor.get());
    EXPECT_EQ(screen->PuzzleImage->overrideSprite(), Settings().ThumbnailInEditor.get());
    EXPECT_TRUE(screen->PuzzleImage->preserveAspect());
    EXPECT_TRUE(engine::Camera::main()->orthographic());
    EXPECT_TRUE(Shown("Back"));
    EXPECT_TRUE(Shown("Eye"));
    EXPECT_TRUE(Shown("Stack"));
    EXPECT_FALSE(Shown("Next"));
    EXPECT_FALSE(Shown("PuzzlePanel"));
    Land();

    // Back to the grid, the cat at 6: one new board of 6, the old one gone.
    Press(std::string(kGame) + "/Back");
    EXPECT_TRUE(panel->LevelUI->activeSelf());
    EXPECT_FALSE(panel->difficultySelectionScreen->activeSelf());
    EXPECT_TRUE(board->Compounds().empty());  // nothing left behind the menu
    Cells()[0]->Button->onClick().Invoke();
    Press(std::string(kMenu) + "/Difficulty/Six");
    Frames(3);
    EXPECT_EQ(board->Compounds().size(), 6u);
    EXPECT_EQ(screen->puzzleSetting.rows, 3);
    EXPECT_EQ(screen->puzzleSetting.cols, 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

TEST_F(JigsawScreenTest, OnSixPiecesTheStackButtonWaitsForTheEyeToHideThePicture) {
    LoadJigsaw();
    Play(1, 0, 6);
    // With 12 pieces the stack button is there from the start; with 6 it is hidden until the eye
    // has opened the picture and closed it again, so one press is not enough.
    EXPECT_FALSE(Shown("Stack"));
    auto* eyeImage = Find(std::string(kGame) + "/Eye")->GetComponent<engine::Image>();
    EXPECT_EQ(eyeImage->sprite(), screen->EyeButtonClose.get());

    Press(std::string(kGame) + "/Eye");
    EXPECT_TRUE(Shown("PuzzlePanel"));
    EXPECT_FALSE(Shown("Stack"));
    EXPECT_EQ(eyeImage->sprite(), screen->EyeButtonReveal.get());
    Press(std::string(kGame) + "/Eye");
    EXPECT_FALSE(Shown("PuzzlePanel"));
    EXPECT_TRUE(Shown("Stack"));
    EXPECT_EQ(eyeImage->sprite(), screen->EyeButtonClose.get());

    Press(std::string(kGame) + "/Stack");
    Frames(1);
    for (auto* compound : board->Compounds()) EXPECT_TRUE(compound->stackedOnHeap);
    // Two page turns, one for opening the picture and one for closing it, then the stack. The list
    // is exact, so the choice in the menu must add no sound with these prefixes.
    EXPECT_THAT(JigsawSounds(),
                ElementsAre("qxv_jigsaws_sfx_paper_page_turn", "qxv_jigsaws_sfx_paper_page_turn",
                            "qxv_jigsaws_sfx_pieces_move_to_stack_pile"));
}

TEST_F(JigsawScreenTest, CompletionShowsNextAndBackWithConfettiAndTheCheer) {
    LoadJigsaw();
    Play(1, 0, 6);
    Land();
    board->OnPuzzleComplete.Invoke();
    EXPECT_FALSE(Shown("Eye"));
    EXPECT_FALSE(Shown("Stack"));
    EXPECT_TRUE(Shown("Back"));
    EXPECT_TRUE(Shown("Next"));
    EXPECT_TRUE(screen->LeftConfetti->isPlaying());
    EXPECT_TRUE(screen->RightConfetti->isPlaying());
    EXPECT_THAT(JigsawSounds(),
                ElementsAre("qxv_jigsaws_sfx_final_piece_connect", "qxv_jigsaws_sfx_celebration"));
}

TEST_F(JigsawScreenTest, NextTakesOneTapPerBoardAndWrapsAtTheEnd) {
    LoadJigsaw();
    Play(1, 1, 6);  // the dog
    Land();
    board->OnPuzzleComplete.Invoke();
    Press(std::string(kGame) + "/Next");
    // The dog is index 1 of three. A second tap that counted would move past the fox at 2 and wrap
    // to the cat, so the ID check below tells one step from two.
    Press(std::string(kGame) + "/Next");  // taken already
    EXPECT_EQ(Settings().puzzleContentData()->ID(), "jigsaw_fox");
    // 0.4 s falls before the delayed change and 0.6 s after it, so the new board is expected
    // between the two.
    Seconds(0.4);
    EXPECT_EQ(board->Compounds().size(), 6u);  // the dog's board until the delay has passed
    Seconds(0.2);
    EXPECT_EQ(screen->ImageThumbnail.get(), Settings().ThumbnailInEditor.get());
    EXPECT_EQ(Settings().GetCurrentIndex(), 2);
    EXPECT_FALSE(Shown("Next"));
    // Reached by Next, the fox keeps its new badge.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("JigsawCollection_jigsaw_fox_Selected"));
    Land();

    // After the last puzzle, the first.
    board->OnPuzzleComplete.Invoke();
    Press(std::string(kGame) + "/Next");
    Seconds(0.6);
    EXPECT_EQ(Settings().puzzleContentData()->ID(), "jigsaw_cat");
    EXPECT_EQ(Settings().GetCurrentIndex(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(JigsawScreenTest, ABoardWhosePictureIsStillOnItsWayWaitsForIt) {
    LoadJigsaw();
    Play(1, 0, 6);
    Land();
    // Kept for comparing addresses only: the cat's picture is released before the test ends, so
    // the pointer must not be followed.
    engine::Sprite* cat = Settings().ThumbnailInEditor.get();
    auto* dog = dynamic_cast<jg::ContentData*>(Settings().GetPuzzleOnIndex(1)->Asset());
    Settings().ChoosePuzzle(dog);
    // No frame may run between ChoosePuzzle and this call, or the picture could arrive first and
    // the wait would go untested.
    screen->LoadPlayArea();  // as the next button's delay would, before the dog has arrived
    EXPECT_EQ(screen->puzzleSetting.ImageThumbnail.get(), cat);
    EXPECT_EQ(board->animatedInCount, 6);  // the cat's board stays meanwhile
    Frames(3);
    EXPECT_NE(screen->puzzleSetting.ImageThumbnail.get(), cat);
    EXPECT_EQ(screen->puzzleSetting.ImageThumbnail.get(), dog->PuzzleImage().Asset());
    // The cat's board had all 6 landed; a lower count after three frames shows that a new fly-in
    // has begun.
    EXPECT_LT(board->animatedInCount, 6);
    // The cat's picture went with its board.
    auto* catPuzzle = dynamic_cast<jg::ContentData*>(Settings().GetFirstPuzzle()->Asset());
    EXPECT_FALSE(catPuzzle->PuzzleImage().IsValid());
}

TEST_F(JigsawScreenTest, ATemplateMissingItsPartsCutsNoBoardAndLeavesTheWayBack) {
    LoadJigsaw();
    auto* game = panel->JigsawGame->GetComponent<jg::JigsawPuzzleController>();
    auto* bare = engine::SceneObject::Create("Bare Template");
    bare->SetActive(false);
    game->PiecePrefab = bare;
    Play(1, 0, 6);
    EXPECT_TRUE(board->Compounds().empty());
    EXPECT_TRUE(log.Matches("Bare Template")) << log.Dump();
    EXPECT_TRUE(Shown("Back"));
    Press(std::string(kGame) + "/Back");
    EXPECT_TRUE(panel->LevelUI->activeSelf());
}

}  // namespace
