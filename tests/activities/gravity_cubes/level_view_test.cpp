// The challenge view's own steps: the first load hides the launcher once, the robot starts bound,
// a ball switch replaces the free ball by another kind that has a template, and leaving mid-throw
// or mid-run leaves nothing behind that fails.
#include <gmock/gmock.h>

#include <set>

#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;
using gc::Bounciness;

class LevelViewTest : public GravityCubesTest {};

// The launcher is hidden by the first load only. A later challenge reuses the view while the game
// is on, and hiding the launcher again would take it from the player.
TEST_F(LevelViewTest, OnlyTheFirstLoadHidesTheLauncherAndTheRobotStartsBoundWithItsPlaceReset) {
    Compose();
    Frames(1);
    EXPECT_FALSE(scene.launcher->sceneObject()->activeSelf());
    provider->StartPlaying();
    EXPECT_TRUE(scene.launcher->sceneObject()->activeSelf());
    // Moved off its place, so that the zero position after the next load shows a real reset.
    scene.vorbo->VorboTransform()->SetLocalPosition({1, 2, 3});
    window->Next();  // the next challenge: the same view again
    EXPECT_TRUE(scene.launcher->sceneObject()->activeSelf());
    EXPECT_EQ(scene.vorbo->VorboTransform()->parent(), scene.launcher->VorboRoot());
    EXPECT_EQ(scene.vorbo->VorboTransform()->localPosition(), engine::Vector3::zero());
}

// With three kinds there are two others to choose from at each switch, so the loop repeats the
// switch and checks every time that the kind has changed.
TEST_F(LevelViewTest, ABallSwitchMakesABallOfAnotherKindWithATemplateWhereTheOldOneWas) {
    GameOptions options;
    options.kinds = {Bounciness::None, Bounciness::Regular, Bounciness::Bouncy};
    Compose(options);
    Frames(1);
    provider->StartPlaying();
    std::set<Bounciness> seen;
    int switches = 0;
    hooks_.push_back(scene.view->SwitchCameraToNewBall.Subscribe([&] { ++switches; }));
    for (int i = 0; i < 12; ++i) {
        const Bounciness before = Info()->SelectedBallBounciness();
        // Held as a Ref because the object is destroyed during the loop; the Ref then reads as
        // null, which is checked after the frame, where a plain pointer would dangle.
        engine::Ref<gcb::FreeBall> old = scene.view->freeBall();
        // A place away from the origin, so the new ball can only be there by taking it over from
        // the old one.
        old->transform()->SetPosition({1, 2, 3});
        old->OnBallChange.Invoke(true);
        EXPECT_NE(Info()->SelectedBallBounciness(), before);
        seen.insert(Info()->SelectedBallBounciness());
        EXPECT_NE(scene.view->freeBall(), old.get());
        EXPECT_EQ(scene.view->freeBall()->transform()->position(), engine::Vector3(1, 2, 3));
        EXPECT_FALSE(old->sceneObject()->activeSelf());  // out of play, freed at the frame's end
        Frames(1);
        EXPECT_FALSE(old);
    }
    // One camera event per switch, neither missed nor doubled.
    EXPECT_EQ(switches, 12);
    // None counts as a kind like the others once it has a template, so it has to turn up too.
    EXPECT_TRUE(seen.count(Bounciness::None));
}

// Leaving out the current kind leaves nothing to choose, so the switch is given up: the same ball
// and the same kind stay, and the log gets a warning, not an error.
TEST_F(LevelViewTest, WithNoOtherKindOfTemplateTheBallGoesOnWithAWarning) {
    GameOptions options;
    options.kinds = {Bounciness::Regular};
    Compose(options);
    Frames(1);
    engine::Ref<gcb::FreeBall> ball = scene.view->freeBall();
    ball->OnBallChange.Invoke(true);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "[LevelView] No free ball template of another bounciness"));
    EXPECT_EQ(scene.view->freeBall(), ball.get());
    EXPECT_EQ(Info()->SelectedBallBounciness(), Bounciness::Regular);
}

TEST_F(LevelViewTest, LeavingMidThrowOrMidRunLeavesNothingThatFails) {
    Compose();
    Frames(1);
    provider->StartPlaying();
    scene.view->OnLauncherRelease360(gc::ThrowDistance::Short);
    // Landing on the middle tile sends the robot off, and five frames later it is still on its way
    // when the objects are destroyed.
    scene.view->freeBall()->OnLanded.Invoke(scene.middle);  // the robot runs
    Frames(5);
    // Home: the scene's objects go, the game's state stays for the next visit.
    for (auto* root : {scene.view->sceneObject(), activity->sceneObject(),
                       provider->transform()->root()->sceneObject()})
        engine::Object::Destroy(root);
    // Gives delayed steps and tweens of the destroyed game time to come due. One that still
    // touched a destroyed object would show up in the log, which is why the log is what gets
    // checked.
    Seconds(2);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    Compose();  // back again: a fresh game in the same run
    // Checked before another frame runs, so the game left in mid-run must already be back to its
    // starting state here.
    EXPECT_FALSE(Info()->isPlaying());
    EXPECT_EQ(Modes()->CurrentMode(), gc::GameMode::Prepared);
    Frames(1);
    EXPECT_EQ(provider->levelView(), scene.view);
}

}  // namespace

namespace {

using namespace gravitycubestest;

// Covers the mode in which the view works with Ball() on the board's tiles, and newBall() stays
// null.
class TileModeViewTest : public GravityCubesTest {
protected:
    // A tile-mode game composed and started; its ball.
    gcb::BallView* StartTileGame() {
        // Has to be set before the first frame, because the load in that frame goes by this flag.
        Info()->SetIs360Game(false);
        Compose();
        Frames(1);
        // A tile-mode load leaves the game on as it was; the walking robot starts it.
        provider->StartPlaying();
        Frames(1);
        return scene.view->Ball();
    }
};

TEST_F(TileModeViewTest, TheTileBallSitsOnTheLauncherAndItsLandingReachesTheViewBeforeTheBoard) {
    gcb::BallView* ball = StartTileGame();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(scene.view->newBall(), nullptr);
    EXPECT_EQ(ball->transform()->parent(), scene.launcher->BallRoot());
    EXPECT_EQ(ball->board(), scene.board);

    std::vector<std::string> order;
    // Notes where the board stands at the moment the mode turns to Finishing. The ball has landed
    // on the middle tile, but Tile_Start is still recorded, so the view acts first and the board
    // takes its new position after it.
    hooks_.push_back(Modes()->OnModeUpdated.Subscribe([&](gc::GameMode m) {
        if (m == gc::GameMode::Finishing)
            order.push_back("view sees " + scene.board->CurrentPosition()->sceneObject()->name());
    }));
    int releases = 0;
    hooks_.push_back(scene.view->OnRelease.Subscribe([&] { ++releases; }));
    // The distance is set by hand, since no pull came before the release.
    scene.launcher->SetCurrentDistance(gc::ThrowDistance::Short);
    scene.launcher->Release();
    EXPECT_EQ(releases, 1);
    // Once released, the ball belongs to the view and no longer moves with the launcher.
    EXPECT_EQ(ball->transform()->parent(), scene.view->transform());
    ball->OnLanded.Invoke(scene.middle);
    EXPECT_EQ(order, (std::vector<std::string>{"view sees Tile_Start"}));
    EXPECT_EQ(scene.board->CurrentPosition(), scene.middle);
    // Long enough for the robot to reach the ball's tile and for the ball to be put back on the
    // launcher, ready for the next throw.
    Seconds(1.2);
    EXPECT_EQ(ball->transform()->parent(), scene.launcher->BallRoot());
    EXPECT_EQ(Modes()->CurrentMode(), gc::GameMode::Prepared);
}

TEST_F(TileModeViewTest, ALandingOnTheGoalShowsTheCelebrationAsAFreeBallWinDoes) {
    gcb::BallView* ball = StartTileGame();
    ASSERT_NE(ball, nullptr);
    int hides = 0;
    hooks_.push_back(scene.view->HideUI.Subscribe([&] { ++hides; }));
    // A landing short of the goal comes first, to show that landing alone does not bring up the
    // celebration.
    ball->OnLanded.Invoke(scene.middle);
    EXPECT_FALSE(scene.view->celebractionCanvas()->activeSelf());
    Seconds(1.2);
    ball->OnLanded.Invoke(scene.destination);
    EXPECT_TRUE(scene.view->celebractionCanvas()->activeSelf());
    // The count covers both landings, so the screens were hidden for the goal only.
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(Modes()->CurrentMode(), gc::GameMode::Finishing);
}

}  // namespace
