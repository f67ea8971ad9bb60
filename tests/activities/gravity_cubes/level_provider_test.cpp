// Levels, challenges and progress: made views by the order list, variants, the saved level,
// hints, and the launcher game's start and stop.
#include <gmock/gmock.h>

#include "engine/prefs/player_prefs.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;
using engine::PlayerPrefs;

class LevelProviderTest : public GravityCubesTest {
protected:
    // Made views of two levels (two challenges, then one), no scene-placed view.
    void ComposeMade() {
        GameOptions options;
        options.hardcodedView = false;
        Compose(options);
    }
    // Gives the template's name with the copy's ending, such as Level_1_Challenge_2(Clone), so one
    // string tells both level and challenge.
    std::string Loaded() const {
        auto* view = provider->levelView();
        return view ? view->sceneObject()->name() : "none";
    }
};

// With two challenges and then one, the wins walk through 1-1, 1-2, 2-1 and back to 1-1. Next on
// the window stands for the player going on after a win.
TEST_F(LevelProviderTest, MadeViewsStepThroughTheChallengesAndTheLevelIsKept) {
    ComposeMade();
    // Compose only builds the objects; the view is loaded once a frame has run.
    Frames(1);
    EXPECT_EQ(Loaded(), "Level_1_Challenge_1(Clone)");
    EXPECT_FALSE(PlayerPrefs::HasKey(gcl::LevelProvider::kLevelKey));  // reading writes nothing
    EXPECT_FALSE(PlayerPrefs::HasKey(gcl::LevelProvider::kOnboardingKey));

    window->Next();
    Frames(1);
    EXPECT_EQ(Loaded(), "Level_1_Challenge_2(Clone)");
    EXPECT_EQ(provider->ChallengeNumber(), 1);
    window->Next();
    Frames(1);
    EXPECT_EQ(Loaded(), "Level_2_Challenge_1(Clone)");
    // The saved number counts from 1 while LevelNumber counts from 0, so the second level is kept
    // as 2. Moving between challenges of one level is not what is saved here.
    EXPECT_EQ(PlayerPrefs::GetInt(gcl::LevelProvider::kLevelKey), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(gcl::LevelProvider::kOnboardingKey), 1);
    // One view at a time: the finished ones are gone.
    EXPECT_EQ(engine::SceneObject::Find("Level_1_Challenge_1(Clone)"), nullptr);
    window->Next();  // the last level wraps to the first
    Frames(1);
    EXPECT_EQ(Loaded(), "Level_1_Challenge_1(Clone)");
    // The wrap is saved as well: 1 is written, not 3.
    EXPECT_EQ(PlayerPrefs::GetInt(gcl::LevelProvider::kLevelKey), 1);
}

// Checks the injection by its effect: a drag on the fake service can stop the arrows' timer only
// if the made view was given that service.
TEST_F(LevelProviderTest, MadeViewsAreInjectedThroughTheScenesContainer) {
    GameOptions options;
    options.hardcodedView = false;
    options.container = true;
    Compose(options);
    Frames(1);
    ASSERT_NE(provider->levelView(), nullptr);
    // The argument lets the search include inactive objects, which is needed because the first
    // load has hidden the launcher and the arrows under it.
    auto* arrows =
        provider->levelView()->sceneObject()->GetComponentInChildren<gcb::DirectionalArrows>(true);
    ASSERT_NE(arrows, nullptr);
    provider->StartPlaying();  // the launcher, and its arrows, show
    Frames(1);
    arrows->StartTimer();
    // The timer has to be seen running first, or its absence after the drag would prove nothing.
    EXPECT_TRUE(arrows->HasTimer());
    touch->DragStart({0, 0}, {5, 5});  // heard through the injected touch service
    EXPECT_FALSE(arrows->HasTimer());
}

TEST_F(LevelProviderTest, TheSavedLevelIsReadOneBasedAndAnOutOfRangeOneFallsBackToTheFirst) {
    // Saved before the game is composed, so that the first load already reads it: 2 means index 1.
    PlayerPrefs::SetInt(gcl::LevelProvider::kLevelKey, 2);
    ComposeMade();
    Frames(1);
    EXPECT_EQ(Loaded(), "Level_2_Challenge_1(Clone)");
    EXPECT_EQ(provider->LevelNumber(), 1);

    // Only two levels exist, so 9 points at none and the number goes back to 0. LoadSaves is
    // called directly, as a new load is not needed to see this.
    PlayerPrefs::SetInt(gcl::LevelProvider::kLevelKey, 9);
    provider->LoadSaves();
    EXPECT_EQ(provider->LevelNumber(), 0);
}

TEST_F(LevelProviderTest, LevelsAreFoundByTheOrderListNotByTheirPlaceInTheList) {
    ComposeMade();
    std::reverse(levels->levels.begin(), levels->levels.end());
    levels->levelsOrderIds = {"Level_2", "Level_1", "Level_2"};
    ASSERT_NE(provider->GetLevelConfig(0), nullptr);
    EXPECT_EQ(provider->GetLevelConfig(0)->id, "Level_2");
    EXPECT_EQ(provider->GetLevelConfig(1)->id, "Level_1");
    EXPECT_EQ(provider->GetLevelConfig(2), nullptr);  // an id named again is found at its first
    // Position 5 is past the end of the three ids; it gives null as well instead of failing.
    EXPECT_EQ(provider->GetLevelConfig(5), nullptr);
}

// Works on a config of its own, without a composed game, since the choice of a variant needs
// nothing else.
TEST_F(LevelProviderTest, AChallengeOfOneVariantAlwaysGivesItAndOfTwoEitherOne) {
    gcl::LevelConfig config;
    auto* a = engine::SceneObject::Create("A");
    auto* b = engine::SceneObject::Create("B");
    config.listOfChallenges.push_back({{a}, false});
    config.listOfChallenges.push_back({{a, b}, false});
    config.listOfChallenges.push_back({{}, false});
    std::set<engine::SceneObject*> seen;
    // The choice varies, so it is drawn many times. If both variants are equally likely, 40 draws
    // that show only one of them have a chance of 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(config.Challenge(0), a);
        seen.insert(config.Challenge(1));
    }
    EXPECT_EQ(seen, (std::set<engine::SceneObject*>{a, b}));
    // Challenge 2 exists but has no variants, and 3 is past the end of the list; both give null.
    EXPECT_EQ(config.Challenge(2), nullptr);
    EXPECT_EQ(config.Challenge(3), nullptr);
}

// The placed view is used for every challenge, so two wins leave both numbers at 0, keep the same
// view and save nothing.
TEST_F(LevelProviderTest, WithTheSceneViewWinsChangeNeitherNumber) {
    Compose();
    Frames(1);
    window->Next();
    window->Next();
    EXPECT_EQ(provider->LevelNumber(), 0);
    EXPECT_EQ(provider->ChallengeNumber(), 0);
    EXPECT_EQ(provider->levelView(), scene.view);
    EXPECT_FALSE(PlayerPrefs::HasKey(gcl::LevelProvider::kLevelKey));
}

// One thing taken out of a complete game: change edits the options before Compose, error is the
// message expected in the log, and name becomes the ending of the test's name.
struct MissingCase {
    const char* name;
    std::function<void(GameOptions&)> change;
    const char* error;
};

class LevelProviderMissingTest : public LevelProviderTest,
                                 public ::testing::WithParamInterface<MissingCase> {};

// Whatever is missing, the load has to end with a logged error and a null view, and must not leave
// the loading screen up.
TEST_P(LevelProviderMissingTest, IsAnErrorNamingItAndNoView) {
    GameOptions options;
    options.hardcodedView = false;
    GetParam().change(options);
    Compose(options);
    Frames(1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, GetParam().error))
        << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(provider->levelView(), nullptr);
    EXPECT_FALSE(loading->activeSelf());  // the level's Home stays reachable
}

// Each change leaves the rest of the defaults in place, so the load gets as far as the missing
// thing. An empty level list fails at level 0, {0} makes a Level_1 without challenges, and only
// Bouncy leaves the Regular ball without a template.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelProviderMissingTest,
    ::testing::Values(MissingCase{"Level", [](GameOptions& o) { o.levels.clear(); },
                                  "[LevelProvider] No level at 0"},
                      MissingCase{"Variant", [](GameOptions& o) { o.levels = {0}; },
                                  "[LevelProvider] No variant of challenge 0 in level Level_1"},
                      MissingCase{"Hint", [](GameOptions& o) { o.directions.clear(); },
                                  "[LevelProvider] No hint direction for challenge 0"},
                      MissingCase{"TileBall",
                                  [](GameOptions& o) { o.kinds = {gc::Bounciness::Bouncy}; },
                                  "[LevelProvider] No ball template of bounciness Regular"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelProviderTest, AMissingFreeBallTemplateLeavesNoView) {
    GameOptions options;
    Compose(options);
    // Emptied after Compose but before the first frame. The view looks its template up while
    // loading, so the change still counts, and the provider drops even a view that is placed in
    // the scene.
    freeBalls->ballPrefabs.clear();
    Frames(1);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "[LevelView] No free ball template of bounciness Regular"));
    EXPECT_EQ(provider->levelView(), nullptr);
}

TEST_F(LevelProviderTest, StartPlayingShowsTheButtonsTheLauncherAndAHintForABallNotThrown) {
    Compose();
    Frames(1);
    provider->StartPlaying();
    EXPECT_TRUE(tutorial->HasTimer());
    EXPECT_TRUE(leave->BackButton()->sceneObject()->activeSelf());
    EXPECT_TRUE(leave->ViewButton()->sceneObject()->activeSelf());
    EXPECT_TRUE(scene.launcher->sceneObject()->activeSelf());

    // Calls the view's release step directly, in place of a real pull on the launcher. The hint is
    // then stopped by hand, so a timer seen afterwards could only come from the second
    // StartPlaying.
    scene.view->OnLauncherRelease360(gc::ThrowDistance::Short);
    tutorial->StopTimer();
    provider->StartPlaying();  // a ball in flight gets no hint
    EXPECT_FALSE(tutorial->HasTimer());
}

TEST_F(LevelProviderTest, StopPlayingResetsTheViewAndBringsTheColliderBackAfterAQuarterSecond) {
    Compose();
    Frames(1);
    provider->StartPlaying();
    // The robot and collider are hidden and the launcher is moved off x 0, so that each thing the
    // stop puts back shows as a change.
    walkingRobot->SetActive(false);
    levelCollider->SetActive(false);
    scene.view->OnLauncherRelease360(gc::ThrowDistance::Short);
    scene.launcher->transform()->SetPosition({3, 0.5f, 0});
    // Both tweens last 5 seconds, far longer than the test, so one that is no longer active was
    // killed and did not just finish. Only the one with the game's id may be.
    auto other = engine::TweenFloat(0, 1, 5, [](float) {});  // not the game's
    auto own = engine::TweenFloat(0, 1, 5, [](float) {});
    own->SetId(gc::kGameTweenId);

    // Leaves through the button screen's own exit, so the path from there to the provider's stop
    // is tested too.
    leave->QuitGame();
    EXPECT_FALSE(Info()->isPlaying());
    EXPECT_TRUE(walkingRobot->activeSelf());
    EXPECT_FALSE(tutorial->HasTimer());
    EXPECT_EQ(Modes()->CurrentMode(), gc::GameMode::Prepared);
    EXPECT_FLOAT_EQ(scene.launcher->transform()->position().x, 0);
    EXPECT_EQ(scene.view->newBall()->transform()->parent(), scene.launcher->BallRoot());
    EXPECT_FALSE(scene.view->freeBall()->IsReleased());
    EXPECT_TRUE(other->IsActive());
    EXPECT_FALSE(own->IsActive());
    EXPECT_FALSE(leave->BackButton()->sceneObject()->activeSelf());

    // The two waits lie on either side of the quarter second: still hidden at 0.2, back by 0.3.
    Seconds(0.2);
    EXPECT_FALSE(levelCollider->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(levelCollider->activeSelf());
}

}  // namespace
