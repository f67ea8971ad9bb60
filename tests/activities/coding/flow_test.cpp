// The coding game's flow through its windows and activities, on the game's own container.
#include <gmock/gmock.h>

#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using ::testing::ElementsAre;
using Levels = vc::Ui::Selection::LevelsSelectionWindow;
using Heroes = vc::Ui::Selection::CharactersSelectionWindow;
using Curtain = vc::Ui::Selection::LoadingWindow;
using Editor = vc::Ui::Coding::CodingCanvas;
using Completed = vc::Ui::LevelCompletedWindow;

class CodingFlowTest : public CodingGameTest {
protected:
    std::shared_ptr<vc::SelectedInfoHolder> Info() {
        return game->Resolve<vc::SelectedInfoHolder>();
    }
    int Boards() const { return static_cast<int>(boardRoot->transform()->childCount()); }
    // What the run cycle does when a challenge is won.
    void Win() {
        game->Resolve<vc::LevelsUnlocker>()->UpdateCompletedLevelNumber();
        game->Resolve<vc::ChallengeController>()->OnChallengeFinishing.Invoke();
        Frames(1);
    }
};

TEST_F(CodingFlowTest, TheEagerThreeAreBuiltAndTheFlowStartsAtTheLevelSelection) {
    Compose();
    EXPECT_TRUE(ui->Windows().empty());  // Initialize only subscribes
    Start();
    EXPECT_THAT(WindowNames(), ElementsAre("LevelsSelectionWindow"));
    EXPECT_THROW(game->Resolve<vc::ActivitiesSwitcher>(),
                 engine::InjectionException);        // bound by its interfaces
    EXPECT_TRUE(level->activationRequests.empty());  // the scene starts there
}

TEST_F(CodingFlowTest, AFirstRunPlaysTheOnboardingWhateverLevelIsPicked) {
    Compose();
    Start();
    PlayTo(2);
    EXPECT_THAT(analytics->events, ElementsAre("GCoding_Onboarding_start"));
    EXPECT_THAT(level->activationRequests, ElementsAre("activity_coding"));
    EXPECT_TRUE(log.Has("Loading challenge Level_onboarding_1(Clone)"));
    EXPECT_THAT(WindowNames(), ElementsAre("LoadingWindow", "CodingCanvas"));
    Seconds(2.5);  // the delay and the fade: the curtain closes itself
    EXPECT_THAT(WindowNames(), ElementsAre("CodingCanvas"));
}

TEST_F(CodingFlowTest, TheReturnButtonLeavesTheBoardAndKeepsTheCodingActivity) {
    Compose();
    Start();
    PlayTo(1);
    Seconds(3);
    ASSERT_EQ(Boards(), 1);
    returnButton->onClick().Invoke();
    Frames(1);
    EXPECT_EQ(Boards(), 0);
    EXPECT_THAT(WindowNames(), ElementsAre("LevelsSelectionWindow"));
    EXPECT_THAT(level->activationRequests, ElementsAre("activity_coding"));
    // Only the hero selection after the coding activity activates the selection again.
    Window<Levels>()->Choose(1);
    Seconds(1);
    EXPECT_THAT(level->activationRequests, ElementsAre("activity_coding", "activity_selection"));
}

TEST_F(CodingFlowTest, WinsLoadTheNextChallengeThenTheLevelCompletedScreen) {
    engine::PlayerPrefs::SetInt("VorboCoding_FirstPlayTime", 0);
    Compose({2, 1});
    Start();
    PlayTo(1);
    analytics->events.clear();
    Win();  // not the last of its level: the next one, behind the curtain, no hero selection
    EXPECT_EQ(Window<Heroes>(), nullptr);
    ASSERT_NE(Window<Curtain>(), nullptr);
    Seconds(1);
    EXPECT_TRUE(log.Has("Loading challenge Level_1_2(Clone)"));
    Win();  // the last: the level-completed screen with its next button
    EXPECT_THAT(analytics->events, ElementsAre("GCoding_L1_complete"));
    auto* completed = Window<Completed>();
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(Boards(), 0);
    EXPECT_EQ(Info()->CurrentLevelNumber(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VorboCoding_LastUnlockedLevelNumber", 1), 2);
}

TEST_F(CodingFlowTest, AMissingLevelIsAnErrorAndTheLevelSelectionStaysUsable) {
    engine::PlayerPrefs::SetInt("VorboCoding_FirstPlayTime", 0);
    Compose({1});
    Start();
    PlayTo(5);
    EXPECT_TRUE(log.Matches("No level 5 in the order \\(challenge 1\\)"));
    EXPECT_EQ(Boards(), 0);
    EXPECT_THAT(WindowNames(), ElementsAre("LevelsSelectionWindow"));
    PlayTo(1);
    EXPECT_EQ(Boards(), 1);
}

TEST_F(CodingFlowTest, LeavingTheSceneInAnyStateCallsNoWindowBack) {
    for (int stage = 0; stage < 3; ++stage) {
        Compose();
        Start();
        if (stage > 0) PlayTo(1);
        if (stage == 1) Frames(10);  // mid-curtain
        engine::Object::Destroy(scene);
        Seconds(3);
        EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << stage;
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << stage;
    }
}

}  // namespace
