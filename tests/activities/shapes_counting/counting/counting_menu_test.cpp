// The number menu: which buttons open, the minigame button and its one signal, the tap
// reaction, the menu and the game background, the heroes' answers; the canvas menu's label.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/playlist_controller.h"
#include "tests/activities/shapes_counting/counting/counting_canvas.h"

namespace countingtest {
namespace {

using CountingMenuTest = CountingCanvasTest;

// The shipped range is 1 to 3 with the minigame threshold at 1; here 1 to 5 with 5, as a
// designer could set it.
void FiveNumbers(nlohmann::json& ui, nlohmann::json& area) {
    // Called as Load's `edit`. The data and the controller must change together, since the range
    // comes from one and the threshold and buttons from the other.
    for (auto& child : ui["children"])
        if (child["name"] == "Data") {
            auto& f = child["components"][0]["fields"];
            f["_maxNumberToShow"] = 5;
            // Numerals 4 and 5 are copies of the first entry; these tests need them to exist, not
            // to look right.
            for (int n = 4; n <= 5; ++n) f["_numberSymbols"].push_back(f["_numberSymbols"][0]);
        }
    auto& f = area["components"][0]["fields"];
    f["minigameThreshold"] = 5;
    // The button list is stretched in the same way, so that it has an entry for each number of the
    // wider range.
    for (int n = 4; n <= 5; ++n) f["numberButtons"].push_back(f["numberButtons"][0]);
}

TEST_F(CountingMenuTest, NumbersOpenUpToTheFirstOneNotComplete) {
    struct Case {
        std::string stored;
        std::vector<int> open;
        bool minigame;
    };
    // The first gap decides what opens: with "2" stored, 1 is still missing, so only 1 is open.
    // With "1" stored, 2 is the first gap and opens too. The threshold is 1 here, so the minigame
    // opens in just those cases that include 1.
    const std::vector<Case> cases = {
        {"", {1}, false},         {"2", {1}, false},          {"1", {1, 2}, true},
        {"1,2", {1, 2, 3}, true}, {"3,1,2", {1, 2, 3}, true}, {"x,,2,1", {1, 2, 3}, true},
    };
    for (const auto& c : cases) {
        Load(c.stored);
        EXPECT_EQ(OpenNumbers(), c.open) << "stored \"" << c.stored << "\"";
        EXPECT_EQ(MinigameButton()->interactable(), c.minigame) << "stored \"" << c.stored << "\"";
    }
}

TEST_F(CountingMenuTest, TheThresholdNumberOrAWholeRangeOpensTheMinigame) {
    // With 1 to 4 complete, 5 is the first gap and so its button is open, but the threshold number
    // itself is not complete yet and the minigame stays shut.
    Load("1,2,3,4", FiveNumbers);
    EXPECT_EQ(OpenNumbers(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(MinigameButton()->interactable());
    save->SetNumberComplete(5);
    // Called by hand to work out the buttons again from the new progress, as this test never
    // leaves the menu.
    controller->ActivateAccessibleNumbers();
    EXPECT_TRUE(MinigameButton()->interactable());
}

TEST_F(CountingMenuTest, AWholeRangeOpensEverythingWhateverTheThreshold) {
    Load("1,2,3", [](nlohmann::json&, nlohmann::json& area) {
        // 9 lies outside the range of 1 to 3, so the threshold cannot be what opens the minigame
        // here.
        area["components"][0]["fields"]["minigameThreshold"] = 9;
    });
    EXPECT_EQ(OpenNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(MinigameButton()->interactable());
}

TEST_F(CountingMenuTest, ButtonsStartAtTheRangesFirstNumber) {
    // A range of 3 to 5: its first button is 3, and with 3 complete the second (4) opens too.
    Load("3", [](nlohmann::json& ui, nlohmann::json&) {
        for (auto& child : ui["children"])
            if (child["name"] == "Data") {
                auto& f = child["components"][0]["fields"];
                f["_minNumberToShow"] = 3;
                f["_maxNumberToShow"] = 5;
            }
    });
    // These are button positions: the first and second buttons stand for 3 and 4.
    EXPECT_EQ(OpenNumbers(), (std::vector<int>{1, 2}));
}

TEST_F(CountingMenuTest, TheMinigameButtonIsSignalledOnceAfterItOpens) {
    // The threshold is 5, so the minigame button is still shut when the canvas loads and can open
    // during the test.
    Load("1,2,3", FiveNumbers);
    engine::Transform* button = MinigameButton()->transform();
    // Number 5 finished: back to the menu with success, the cheer, then the signal.
    save->SetNumberComplete(4);
    save->SetNumberComplete(5);
    flow->GoToCountingSubMenu(true);
    Seconds(0.3);
    EXPECT_EQ(party->celebrations.size(), 1u);
    // The flag is set already at 0.3 s, before the signal is heard. Sounds up to this point are
    // dropped, so the list taken 0.8 s later must hold the signal and nothing else.
    EXPECT_TRUE(controller->HasMinigameDoneInitialSignal());
    TakePlays();
    Seconds(0.8);
    EXPECT_EQ(TakePlays(), (std::vector<std::string>{"qxv_counting_sfx_symbol_signal"}));
    // A scale other than one shows that the button is still moving when its sound has been played.
    EXPECT_NE(button->localScale(), engine::Vector3::one());
    // Lets the first signal run out, so that whatever follows belongs to the second return.
    Seconds(1.5);
    // A later return signals nothing more.
    TakePlays();
    flow->GoToCountingSubMenu(false);
    Seconds(2);
    const auto later = TakePlays();
    EXPECT_EQ(std::count(later.begin(), later.end(), "qxv_counting_sfx_symbol_signal"), 0);
    EXPECT_EQ(party->celebrations.size(), 1u);
}

TEST_F(CountingMenuTest, NoSignalAfterLeavingMinigameTwo) {
    // 3 and 4 stay incomplete, so the threshold number 5 alone opens the minigame. The button has
    // not been signalled before, which leaves the return from the minigame as the reason for the
    // silence.
    Load("1,2", FiveNumbers);
    save->SetNumberComplete(5);
    flow->StartMinigame2();
    Frames(2);
    flow->GoToCountingSubMenu(false);
    EXPECT_TRUE(flow->HasReturnedFromMinigame());
    Seconds(1.5);
    EXPECT_FALSE(controller->HasMinigameDoneInitialSignal());
}

TEST_F(CountingMenuTest, ANumberButtonStartsItsRoundAfterTheTapReaction) {
    Load("1");
    // The tap is passed as the button's scene object. With 1 complete, button 2 is open.
    controller->OpenActivity1(NumberButton(2)->sceneObject());
    EXPECT_TRUE(controller->IsButtonAnimating());
    EXPECT_EQ(TakePlays(), (std::vector<std::string>{"qxv_counting_sfx_button_press"}));
    // A second tap during the punch is ignored.
    controller->OpenActivity1(NumberButton(1)->sceneObject());
    controller->OpenMinigame(MinigameButton()->sceneObject());
    EXPECT_TRUE(TakePlays().empty());
    // Long enough for the punch to end and for the release sound, which follows the press by a
    // fifth of a second.
    Seconds(0.55);
    EXPECT_FALSE(controller->IsButtonAnimating());
    EXPECT_EQ(flow->activeScreen(), round1);
    EXPECT_EQ(round1->_pNumSymbolsToCount(), 2);
    EXPECT_FALSE(controller->menu->activeSelf());
    EXPECT_TRUE(controller->gameBackground->activeSelf());
    EXPECT_TRUE(controller->backButton->activeSelf());
    // Taken once and searched twice, because a second TakePlays would come back empty. The keys
    // are searched for and not compared as a list, so other sounds of the starting round do no
    // harm.
    const auto plays = TakePlays();
    EXPECT_NE(std::find(plays.begin(), plays.end(), "qxv_counting_sfx_button_release"),
              plays.end());
    EXPECT_NE(std::find(plays.begin(), plays.end(), "qxv_counting_sfx_game_transition"),
              plays.end());
}

TEST_F(CountingMenuTest, AButtonNotNamedByANumberDoesNothing) {
    Load("");
    // The minigame button's name carries no number, so the tap must stop before the press sound
    // and the punch.
    controller->OpenActivity1(MinigameButton()->sceneObject());
    EXPECT_FALSE(controller->IsButtonAnimating());
    EXPECT_TRUE(TakePlays().empty());
}

TEST_F(CountingMenuTest, TheMenuShowsAtFirstAndTheMusicPlaysOnlyThere) {
    Load("");
    EXPECT_TRUE(controller->menu->activeSelf());
    EXPECT_FALSE(controller->gameBackground->activeSelf());
    EXPECT_FALSE(controller->progressbar->activeSelf());
    auto* music = engine::PlaylistController::FindByName(engine::PlaylistController::Music);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    // Music is checked straight after each screen change, with no frame in between, so it has to
    // stop and start within the call itself.
    flow->StartMinigame1_Round1(1);
    EXPECT_FALSE(music->isPlaying());
    flow->GoToCountingSubMenu(false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->currentPlaylist(), "MUS_Counting_Menu");
}

TEST_F(CountingMenuTest, TheCanvasMenuCountsTowardsMinigameTwo) {
    // The unlock count is raised to 3, so the stored 2 and the added 1 give the label "[2/3]".
    Load("2", [](nlohmann::json& ui, nlohmann::json&) {
        for (auto& child : ui["children"])
            if (child["name"] == "Data")
                child["components"][0]["fields"]["_numMinigame1RoundsToCompleteToUnlockMinigame2"] =
                    3;
    });
    save->SetNumberComplete(1);
    // The screen is switched off and on so that it is shown anew with the changed progress.
    menu->sceneObject()->SetActive(false);
    menu->sceneObject()->SetActive(true);
    EXPECT_EQ(menu->_txtMinigame2UnlockMessage->text(),
              "Complete 3 \"Count Number\" minigames to unlock\n[2/3]");
    EXPECT_TRUE(menu->_txtMinigame2UnlockMessage->sceneObject()->activeSelf());
    EXPECT_FALSE(menu->_btnMinigame2->interactable());
    // The third number reaches the count: the message goes away and the button opens in the same
    // refresh.
    save->SetNumberComplete(3);
    menu->sceneObject()->SetActive(false);
    menu->sceneObject()->SetActive(true);
    EXPECT_FALSE(menu->_txtMinigame2UnlockMessage->sceneObject()->activeSelf());
    EXPECT_TRUE(menu->_btnMinigame2->interactable());
}

}  // namespace
}  // namespace countingtest
