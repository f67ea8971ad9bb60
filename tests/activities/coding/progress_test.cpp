// The coding game's progress: saves straight to the store, the challenge picked, advancing and
// unlocking, the records and the events.
#include <gmock/gmock.h>

#include "engine/prefs/player_prefs.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using ::testing::ElementsAre;

// Composes three levels of two, three and one challenges behind the onboarding and moves through
// them by calling the services directly, without starting the game. The tests set the level and
// challenge in info, let unlocker advance them or challenges pick a template, and read the outcome
// from info, saves, the log and the recorded events. The services share the state of one composed
// game, and the first play time in saves decides whether the onboarding or the picked level is in
// use.
class CodingProgressTest : public CodingGameTest {
protected:
    void SetUp() override {
        CodingGameTest::SetUp();
        Compose({2, 3, 1});
        info = game->Resolve<vc::SelectedInfoHolder>();
        saves = game->Resolve<vc::VorboCodingSaves>();
        unlocker = game->Resolve<vc::LevelsUnlocker>();
        challenges = game->Resolve<vc::IChallengePrefabProvider>();
    }
    std::shared_ptr<vc::SelectedInfoHolder> info;
    std::shared_ptr<vc::VorboCodingSaves> saves;
    std::shared_ptr<vc::LevelsUnlocker> unlocker;
    std::shared_ptr<vc::IChallengePrefabProvider> challenges;
};

TEST_F(CodingProgressTest, AFreshInstallReadsTheDefaultsAndWritesGoStraightToTheStore) {
    EXPECT_TRUE(saves->FirstPlayTime());
    EXPECT_EQ(saves->LastUnlockedLevelNumber(), 1);
    // Zero and a negative number both read as false, so a stored value does not count as true
    // merely for not being zero.
    for (int stored : {0, -3}) {
        engine::PlayerPrefs::SetInt("VorboCoding_FirstPlayTime", stored);
        EXPECT_FALSE(saves->FirstPlayTime()) << stored;
    }
    saves->SetFirstPlayTime(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VorboCoding_FirstPlayTime"), 1);
    saves->SetLastUnlockedLevelNumber(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VorboCoding_LastUnlockedLevelNumber"), 3);
}

TEST_F(CodingProgressTest, TheOnboardingIsPlayedWhateverLevelIsPicked) {
    info->SetCurrentLevelNumber(3);
    EXPECT_EQ(challenges->GetNextChallenge()->name(), "Level_onboarding_1");
    saves->SetFirstPlayTime(false);
    EXPECT_EQ(challenges->GetNextChallenge()->name(), "Level_3_1");
}

TEST_F(CodingProgressTest, EachLoadPicksAVariantAnew) {
    saves->SetFirstPlayTime(false);
    auto& variants = order->levels[1].listOfPossibleChallenges[0].challenges;
    variants.emplace_back(ChallengeTemplate("B"));
    variants.emplace_back(ChallengeTemplate("C"));
    std::set<std::string> seen;
    // If three variants are drawn evenly, 60 draws miss one of them with a chance of about 3 *
    // (2/3)^60, roughly one in twelve billion, so luck hardly matters here.
    for (int i = 0; i < 60; ++i) seen.insert(challenges->GetNextChallenge()->name());
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CodingProgressTest, ConfigurationFaultsAreErrorsNamingLevelAndChallenge) {
    saves->SetFirstPlayTime(false);
    struct Case {
        int level, challenge;
        const char* error;
    };
    order->levels[3].listOfPossibleChallenges[0].challenges.clear();
    // Level 9 is past the three levels, challenge 7 is past the two of level 1, and level 3 had
    // its templates cleared above. The parentheses are escaped because Matches takes a pattern.
    for (const Case& c : {Case{9, 1, "No level 9 in the order \\(challenge 1\\)"},
                          Case{1, 7, "Level Level_1 has no challenge 7"},
                          Case{3, 1, "Level Level_3 challenge 1 has no template"}}) {
        info->SetCurrentLevelNumber(c.level);
        info->SetCurrentChallengeNumber(c.challenge);
        EXPECT_EQ(challenges->GetNextChallenge(), nullptr) << c.error;
        EXPECT_TRUE(log.Matches(c.error)) << c.error;
    }
    // The onboarding is not in levelsOrderIds, so index 0 is level 1 here, while in levels index 0
    // is the onboarding.
    order->levelsOrderIds[0] = "Level_missing";
    info->SetCurrentLevelNumber(1);
    info->SetCurrentChallengeNumber(1);
    EXPECT_EQ(challenges->GetNextChallenge(), nullptr);
    EXPECT_TRUE(log.Has("<color=red>Level Level_missing does not exist</color>"));
}

TEST_F(CodingProgressTest, AdvancingWithinALevelThenOnToTheNextUnlocksIt) {
    saves->SetFirstPlayTime(false);
    // Level 2 has three challenges: the first update leads to challenge 2, the second to challenge
    // 3, and the third completes the level and moves on to challenge 1 of level 3.
    info->SetCurrentLevelNumber(2);
    unlocker->UpdateCompletedLevelNumber();
    auto record = info->GetLevelCompletionInfo();
    EXPECT_FALSE(record->LevelIsCompleted);
    EXPECT_EQ(info->CurrentChallengeNumber(), 2);
    unlocker->UpdateCompletedLevelNumber();
    unlocker->UpdateCompletedLevelNumber();
    EXPECT_THAT(analytics->events, ElementsAre("GCoding_L2_complete"));
    record = info->GetLevelCompletionInfo();
    EXPECT_TRUE(record->LevelIsCompleted);
    EXPECT_FALSE(record->FirstTimeUnlocked);  // level 2 was never the last unlocked
    EXPECT_EQ(info->CurrentLevelNumber(), 3);
    EXPECT_EQ(info->CurrentChallengeNumber(), 1);

    // Level 3 has a single challenge, so one update completes it. There is no level 4, so the
    // current and the last unlocked level both stay at 3.
    saves->SetLastUnlockedLevelNumber(3);
    unlocker->UpdateCompletedLevelNumber();  // the last challenge of the last level
    record = info->GetLevelCompletionInfo();
    EXPECT_TRUE(record->MaxLevelReached);
    EXPECT_EQ(info->CurrentLevelNumber(), 3);
    EXPECT_EQ(saves->LastUnlockedLevelNumber(), 3);
}

TEST_F(CodingProgressTest, WinningTheOnboardingEndsItAndUnlocksEveryLevel) {
    order->levels[0].listOfPossibleChallenges[0].afterCompletionShowCharacterSelectionScreen = true;
    // The onboarding has two challenges. This update finishes the first, which carries the flag,
    // and the next one finishes the onboarding itself.
    unlocker->UpdateCompletedLevelNumber();
    EXPECT_TRUE(info->GetLevelCompletionInfo()->ForceCharacterSelectionScreen);
    unlocker->TryUnlockAll();
    EXPECT_EQ(saves->LastUnlockedLevelNumber(), 1);  // still onboarding
    unlocker->UpdateCompletedLevelNumber();
    EXPECT_THAT(analytics->events, ElementsAre("GCoding_Onboarding_complete"));
    EXPECT_TRUE(info->GetLevelCompletionInfo()->LevelIsCompleted);
    EXPECT_FALSE(saves->FirstPlayTime());
    // The same call left the number at 1 while the first play time was on; now it raises it to the
    // last level, 3.
    unlocker->TryUnlockAll();
    EXPECT_EQ(saves->LastUnlockedLevelNumber(), 3);
}

TEST_F(CodingProgressTest, LevelStartEventsAndScreenViews) {
    auto events = game->Resolve<vc::VorboCodingAnalytics>();
    // With the first play time still on, the start is recorded as the onboarding; once it is off,
    // the event carries the level number.
    events->LevelStarted();
    saves->SetFirstPlayTime(false);
    info->SetCurrentLevelNumber(2);
    events->LevelStarted();
    events->GameStarted();
    events->GameExit();
    EXPECT_THAT(analytics->events, ElementsAre("GCoding_Onboarding_start", "GCoding_L2_start"));
    ASSERT_EQ(analytics->views.size(), 2u);
    EXPECT_THAT(analytics->views[0], ::testing::StartsWith("stem_coding_minigame"));
    EXPECT_THAT(analytics->views[1], ::testing::StartsWith("playpack_Coding"));
}

}  // namespace
