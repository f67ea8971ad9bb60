// The game's screens: the ball selection, the back and view buttons with the pulse, and the
// hint hand's timer, turn and pause.
#include <gmock/gmock.h>

#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;

class GravityCubesScreensTest : public GravityCubesTest {
protected:
    bool HandShown() const { return hand->sceneObject()->activeSelf(); }
    float HandTurn() const { return hand->transform()->eulerAngles().y; }
};

TEST_F(GravityCubesScreensTest, TheBallSelectionCompletesAtItsFirstStartAndKeepsNoListeners) {
    Compose();
    auto* button = engine::SceneObject::Create("Bouncy")->AddComponent<engine::Button>();
    selection->SetButtons({{gc::Bounciness::Bouncy, button}});
    int completions = 0;
    auto hook = selection->OnComplete.Subscribe([&] { ++completions; });
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Info()->SelectedBallBounciness(), gc::Bounciness::Regular);
    button->onClick().Invoke();
    EXPECT_EQ(completions, 1);

    ui->ShowBallSelectionScreen();  // shown again, it does not start again
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(GravityCubesScreensTest, TheBackButtonHidesItselfOnlyAndStopsTheGame) {
    Compose();
    Frames(1);
    provider->StartPlaying();
    leave->BackButton()->onClick().Invoke();
    EXPECT_FALSE(leave->BackButton()->sceneObject()->activeSelf());
    EXPECT_TRUE(leave->ViewButton()->sceneObject()->activeSelf());
    EXPECT_FALSE(Info()->isPlaying());
    leave->SetButtonActive(false);
    EXPECT_FALSE(leave->ViewButton()->sceneObject()->activeSelf());
}

TEST_F(GravityCubesScreensTest, TheViewButtonPulsesEveryEightSecondsOnlyWhileItShows) {
    Compose();
    Frames(1);
    const std::string signal = "qxv_all_general_sfx_interact_object_signal";
    Seconds(8.5);
    EXPECT_EQ(PlaysOf(signal), 0);  // hidden at the first check
    leave->ShowButton();
    Seconds(8.5);
    EXPECT_EQ(PlaysOf(signal), 4);  // once a loop
    EXPECT_NEAR(leave->ViewButton()->transform()->localScale().x, 1, 1e-4);
}

TEST_F(GravityCubesScreensTest, TheHintComesAfterTheDelayOnlyWhileTheGameIsOn) {
    Compose();
    Frames(1);
    Info()->SetIsPlaying(false);
    tutorial->OnStart(-1);
    EXPECT_TRUE(HandShown());
    EXPECT_NEAR(HandTurn(), 0, 1e-3);
    Seconds(4.2);
    EXPECT_NEAR(HandTurn(), 0, 1e-3);  // the game is off: no hint, the same wait again
    EXPECT_TRUE(tutorial->HasTimer());
    Info()->SetIsPlaying(true);
    Seconds(4.2);
    EXPECT_NEAR(HandTurn(), 180, 1e-3);
    EXPECT_TRUE(tutorial->HasTimer());  // the next one after the extra delay
}

TEST_F(GravityCubesScreensTest, ADragStartHidesTheHandUntilTheNextStart) {
    Compose();
    Frames(1);
    touch->DragStart({0, 0}, {5, 5});  // before any start: nothing listens
    tutorial->OnStart(0);
    touch->DragStart({0, 0}, {5, 5});
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(tutorial->HasTimer());
    tutorial->ShowHint();  // as the board preview does: the timer again, the hand still hidden
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(tutorial->HasTimer());
    tutorial->OnStart(0);
    EXPECT_TRUE(HandShown());
}

TEST_F(GravityCubesScreensTest, OneHintTimerAtATime) {
    Compose();
    Frames(1);
    Info()->SetIsPlaying(true);
    tutorial->OnStart(0);
    Seconds(2);
    tutorial->OnStart(0);  // replaces the held timer: nothing fires at the first one's time
    hand->transform()->SetEulerAngles({0, 90, 0});
    Seconds(2.5);
    EXPECT_NEAR(HandTurn(), 90, 1e-3);
    Seconds(2);
    EXPECT_NEAR(HandTurn(), 0, 1e-3);  // the second one's hint
}

}  // namespace
