// The activity's wiring, preparation, intro, turns and wins, and the game's state holders.
#include <gmock/gmock.h>

#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;
using gc::GameMode;
using ::testing::ElementsAre;

class GravityCubesActivityTest : public GravityCubesTest {};

TEST_F(GravityCubesActivityTest, TheFirstFrameSelectsTheRegularBallAndLoadsTheSceneView) {
    Info()->SetIsPlaying(true);  // left over from an earlier scene
    Info()->SetSelectedBallBounciness(gc::Bounciness::Bouncy);
    Modes()->UpdateMode(GameMode::Finishing);
    touch->locked = true;
    Compose();
    EXPECT_FALSE(Info()->isPlaying());
    EXPECT_EQ(Modes()->CurrentMode(), GameMode::Prepared);
    EXPECT_FALSE(touch->locked);
    EXPECT_TRUE(loading->activeSelf());

    Frames(1);
    EXPECT_EQ(Info()->SelectedBallBounciness(), gc::Bounciness::Regular);
    EXPECT_FALSE(selection->sceneObject()->activeSelf());
    EXPECT_EQ(level->activationRequests, (std::vector<std::string>{"gravity_cubes"}));
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(provider->levelView(), scene.view);
    // No intro: the view plays at once, the robot and the free ball shown, the launcher hidden
    // until the walking robot reaches it.
    EXPECT_TRUE(Info()->isPlaying());
    ASSERT_NE(scene.view->newBall(), nullptr);
    EXPECT_TRUE(scene.view->newBall()->activeSelf());
    EXPECT_TRUE(scene.vorbo->GetVorbo()->activeSelf());
    EXPECT_FALSE(scene.launcher->sceneObject()->activeSelf());
    EXPECT_EQ(scene.view->newBall()->transform()->parent(), scene.launcher->BallRoot());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());
}

TEST_F(GravityCubesActivityTest, EveryPreparationAsksTheLevelToActivateTheActivity) {
    Compose();
    Frames(1);
    activity->OnGamePreparing();
    EXPECT_EQ(level->activationRequests,
              (std::vector<std::string>{"gravity_cubes", "gravity_cubes"}));
    EXPECT_EQ(provider->levelView(), scene.view);
}

TEST_F(GravityCubesActivityTest, TheIntroPlaysOnceWithTouchLockedAndItsEndOnlyUnlocks) {
    GameOptions options;
    options.introCutScene = true;
    Compose(options);
    Frames(1);
    EXPECT_TRUE(touch->locked);
    EXPECT_TRUE(activity->isStartOfLevel());
    EXPECT_FALSE(Info()->isPlaying());
    EXPECT_FALSE(scene.vorbo->GetVorbo()->activeSelf());

    Seconds(1.2);  // the cut-scene ends by itself
    EXPECT_FALSE(touch->locked);
    EXPECT_FALSE(activity->isStartOfLevel());
    EXPECT_FALSE(Info()->isPlaying());  // the walking robot starts the game

    activity->OnGamePreparing();  // a later load starts at once
    EXPECT_FALSE(touch->locked);
    EXPECT_TRUE(Info()->isPlaying());
}

TEST_F(GravityCubesActivityTest, ATurnThatMissesRaisesFinishingFinishedAndPrepared) {
    Compose();
    Frames(1);
    provider->StartPlaying();  // the walking robot has reached the launcher
    RecordModes();
    scene.view->OnLauncherRelease360(gc::ThrowDistance::Short);
    EXPECT_THAT(modes, ElementsAre(GameMode::Started));
    EXPECT_TRUE(scene.view->freeBall()->IsReleased());
    EXPECT_NE(scene.view->newBall()->transform()->parent(), scene.launcher->BallRoot());

    modes.clear();
    scene.view->freeBall()->OnLanded.Invoke(scene.middle);
    EXPECT_THAT(modes, ElementsAre(GameMode::Finishing));
    Seconds(0.6);  // the robot runs one tile at two a second
    Seconds(0.5);  // then the launcher's appearance
    EXPECT_THAT(modes, ElementsAre(GameMode::Finishing, GameMode::Finished, GameMode::Prepared));
    // The launcher stands on the resting tile at its own height, the ball back in its cup.
    EXPECT_FLOAT_EQ(scene.launcher->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(scene.launcher->transform()->position().y, 0.5f);
    EXPECT_EQ(scene.view->newBall()->transform()->parent(), scene.launcher->BallRoot());
    EXPECT_FALSE(scene.view->freeBall()->IsReleased());
    EXPECT_EQ(scene.vorbo->VorboTransform()->parent(), scene.launcher->VorboRoot());
}

TEST_F(GravityCubesActivityTest, AWinWaitsForNextThenLoadsTheSameSceneViewAgain) {
    Compose();
    Frames(1);
    provider->StartPlaying();
    RecordModes();
    scene.view->OnLauncherRelease360(gc::ThrowDistance::Long);
    Info()->SetSelectedBallBounciness(gc::Bounciness::Bouncy);
    modes.clear();
    scene.view->freeBall()->OnLanded.Invoke(scene.destination);
    Seconds(0.5);
    EXPECT_THAT(modes, ElementsAre(GameMode::Finishing));  // no movement event on a win
    EXPECT_EQ(Info()->SelectedBallBounciness(), gc::Bounciness::Regular);
    EXPECT_FLOAT_EQ(scene.launcher->transform()->position().x, 0);

    modes.clear();
    window->Next();
    EXPECT_THAT(modes, ElementsAre(GameMode::Finished, GameMode::Prepared, GameMode::Prepared));
    EXPECT_EQ(level->activationRequests.size(), 2u);
    EXPECT_EQ(provider->levelView(), scene.view);
    EXPECT_TRUE(ui->sceneObject()->activeSelf());
}

TEST_F(GravityCubesActivityTest, TheViewsHideUiHidesTheScreensAndNextShowsThemAgain) {
    Compose();
    Frames(1);
    scene.view->HideUI.Invoke();
    EXPECT_FALSE(ui->sceneObject()->activeSelf());
    window->Next();
    EXPECT_TRUE(ui->sceneObject()->activeSelf());
}

TEST_F(GravityCubesActivityTest, DestroyingTheActivityUnwiresEverything) {
    Compose();
    Frames(1);
    engine::Object::DestroyImmediate(activity->sceneObject());
    RecordModes();
    scene.view->OnRelease.Invoke();
    scene.view->OnMovementFinished.Invoke(false);
    window->OnNextButtonClicked.Invoke();
    selection->OnComplete.Invoke();
    EXPECT_TRUE(modes.empty());
    EXPECT_EQ(level->activationRequests.size(), 1u);
    leave->QuitGame();  // the provider no longer hears the back button
    EXPECT_TRUE(Info()->isPlaying());
}

TEST_F(GravityCubesActivityTest, AMissingReferenceIsNamedAndItsWiringSkipped) {
    GameOptions options;
    options.uiController = false;
    Compose(options);
    Frames(1);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[GravityCubesActivity] Missing uiController"));
    EXPECT_TRUE(level->activationRequests.empty());  // nothing heard the selection
    provider->StartPlaying();                        // the provider's own wiring still holds
    EXPECT_FALSE(leave->ViewButton()->sceneObject()->activeSelf());
}

TEST_F(GravityCubesActivityTest, UpdateModeRaisesAlsoForTheCurrentMode) {
    RecordModes();
    Modes()->UpdateMode(GameMode::Prepared);
    Modes()->UpdateMode(GameMode::Prepared);
    EXPECT_THAT(modes, ElementsAre(GameMode::Prepared, GameMode::Prepared));
    EXPECT_EQ(Modes()->CurrentMode(), GameMode::Prepared);
}

}  // namespace
