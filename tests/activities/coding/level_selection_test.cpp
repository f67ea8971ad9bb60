// The level selection: pages up to the next level to unlock, locked and open buttons, page turns
// by arrow and swipe, and one choice with its bounce.
#include <gmock/gmock.h>

#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using Levels = vc::Ui::Selection::LevelsSelectionWindow;

// Starts the game with a chosen number of levels, unlocked levels and current level, then reads
// the selection window's pages and buttons back. Open sets all three before it starts the game,
// because the window takes its pages and its opening page from them. Clickable and Shown list
// level numbers page by page, and a level found in Shown but not in Clickable has a locked button.
// A page holds six buttons, so the limits lie at 6, 7 and 12.
class CodingLevelSelectionTest : public CodingGameTest {
protected:
    // `levels` levels after the onboarding, `unlocked` of them open (the onboarding still on,
    // so nothing unlocks them all).
    Levels* Open(int levels, int unlocked, int currentLevel = 1) {
        engine::PlayerPrefs::SetInt("VorboCoding_LastUnlockedLevelNumber", unlocked);
        Compose(std::vector<int>(static_cast<std::size_t>(levels), 1));
        game->Resolve<vc::SelectedInfoHolder>()->SetCurrentLevelNumber(currentLevel);
        Start();
        Seconds(3);
        return Window<Levels>();
    }
    static std::vector<int> Clickable(Levels* window) {
        std::vector<int> out;
        for (const auto& page : window->Pages())
            for (const auto& entry : page.levelButtons)
                if (entry.button->sceneObject()->activeSelf() && entry.button->interactable() &&
                    entry.button->enabled())
                    out.push_back(entry.level);
        return out;
    }
    static std::vector<int> Shown(Levels* window) {
        std::vector<int> out;
        for (const auto& page : window->Pages())
            for (const auto& entry : page.levelButtons)
                if (entry.button->sceneObject()->activeSelf()) out.push_back(entry.level);
        return out;
    }
    static bool Visible(engine::Button* b) { return b->sceneObject()->activeSelf(); }
};

// Level 4, the next to unlock, lies on the first page too, so no second page is needed, and
// buttons 4 to 6 are hidden instead of locked.
TEST_F(CodingLevelSelectionTest, AFewOpenLevelsShowOnePageWithoutArrows) {
    auto* window = Open(8, 3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Pages().size(), 1u);
    EXPECT_THAT(Shown(window), ::testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(Clickable(window), ::testing::ElementsAre(1, 2, 3));
    EXPECT_FALSE(Visible(window->NextButton()));
    EXPECT_FALSE(Visible(window->PreviousButton()));
}

// The next level to unlock is 7, which lies on page two. All six buttons of that page are shown,
// even those past level 8, which gives 12 shown and 6 clickable.
TEST_F(CodingLevelSelectionTest, SixOpenShowTheNextPageLocked) {
    auto* window = Open(8, 6);
    EXPECT_EQ(window->Pages().size(), 2u);
    EXPECT_THAT(Clickable(window), ::testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Shown(window).size(), 12u);
    EXPECT_TRUE(Visible(window->NextButton()));
    EXPECT_FALSE(Visible(window->PreviousButton()));
}

// Nothing is left to unlock here, so no page is added for a next level: 12 levels stay at two
// pages, 7 need a second page for one button, and 6 fit on one.
TEST_F(CodingLevelSelectionTest, WithEveryLevelOpenTheLastPageIsTheLastLevelsPage) {
    for (auto [levels, pages] : {std::pair{12, 2}, {7, 2}, {6, 1}}) {
        auto* window = Open(levels, levels);
        EXPECT_EQ(window->Pages().size(), static_cast<std::size_t>(pages)) << levels;
        EXPECT_EQ(window->MaxUnlockedPageIndex(), pages - 1) << levels;
        EXPECT_EQ(Clickable(window).size(), static_cast<std::size_t>(levels)) << levels;
        engine::Object::Destroy(scene);
        Frames(1);
    }
}

TEST_F(CodingLevelSelectionTest, TheWindowOpensOnThePageOfTheCurrentLevel) {
    // Level 7 gives page (7 - 1) / 6 = 1 and level 6 gives 5 / 6 = 0; all 12 are open so that both
    // pages exist.
    for (auto [current, page] : {std::pair{7, 1}, {6, 0}}) {
        auto* window = Open(12, 12, current);
        EXPECT_EQ(window->CurrentPageIndex(), page) << current;
        engine::Object::Destroy(scene);
        Frames(1);
    }
}

TEST_F(CodingLevelSelectionTest, PagesTurnBySwipeAndArrowOnlyWithinTheShownPages) {
    auto* window = Open(12, 12);
    Game::Interaction::Touch::TouchInfo swipe;
    // A drag to the left asks for the next page. The limit is 1920 / 15 = 128, so 100 turns
    // nothing and 300 turns one page.
    swipe.SetStartPos({1000, 500});
    swipe.SetCurrentPos({900, 500});  // below 1920 / 15
    touch->dragEnds.Invoke(swipe);
    EXPECT_EQ(window->CurrentPageIndex(), 0);
    swipe.SetCurrentPos({700, 500});
    touch->dragEnds.Invoke(swipe);
    EXPECT_EQ(window->CurrentPageIndex(), 1);
    window->NextPage();  // the last shown page
    EXPECT_EQ(window->CurrentPageIndex(), 1);
    Seconds(0.6);
    EXPECT_FALSE(Visible(window->NextButton()));
    EXPECT_TRUE(Visible(window->PreviousButton()));
    window->PreviousPage();
    window->PreviousPage();
    EXPECT_EQ(window->CurrentPageIndex(), 0);
}

TEST_F(CodingLevelSelectionTest, OneChoiceBouncesThenCallsBackOnce) {
    auto* window = Open(8, 8);
    int calls = 0;
    window->AddListener([&] { ++calls; });
    auto* second = window->Pages()[0].levelButtons[1].button.get();
    // The click starts the bounce and shuts the other choices out: the chosen button is disabled
    // and its neighbour is no longer interactable. Choose(3) has no effect, as the level stored at
    // the end is 2.
    second->onClick().Invoke();
    window->Choose(3);  // during the bounce: nothing
    EXPECT_FALSE(second->enabled());
    EXPECT_FALSE(window->Pages()[0].levelButtons[0].button->interactable());
    // The callback has to come between 0.7 and 0.9 seconds after the click, so it is checked on
    // both sides.
    Seconds(0.7);
    EXPECT_EQ(calls, 0);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game->Resolve<vc::SelectedInfoHolder>()->CurrentLevelNumber(), 2);
    EXPECT_EQ(game->Resolve<vc::SelectedInfoHolder>()->CurrentChallengeNumber(), 1);
}

TEST_F(CodingLevelSelectionTest, NoCellSettingsOrTooFewPagesAreErrorsAndThePagesThereStay) {
    engine::PlayerPrefs::SetInt("VorboCoding_LastUnlockedLevelNumber", 20);
    Compose(std::vector<int>(20, 1));
    auto* tpl = windows->windows[0]->GetComponent<Levels>();
    tpl->SetCellSettings({});
    Start();
    Seconds(3);
    EXPECT_TRUE(log.Matches("No cell settings for 20 unlocked levels"));
    // 20 levels at six a page need four pages, since three hold only 18. The window keeps the
    // three it has, so its last page index is 2.
    EXPECT_TRUE(log.Matches("3 pages for 4 to show"));
    auto* window = Window<Levels>();
    EXPECT_EQ(window->Pages().size(), 3u);
    EXPECT_EQ(window->MaxUnlockedPageIndex(), 2);
}

}  // namespace
