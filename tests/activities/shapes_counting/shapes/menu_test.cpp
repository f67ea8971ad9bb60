// The shapes menu: the heroes' greeting and cheer, the menu hidden behind a round with the
// heroes' taps locked, one press at a time, and the completed shapes' look.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "tests/activities/shapes_counting/shapes/shapes_rig.h"

namespace ShapesTests {
namespace {

// Tests here read the heroes' animators, the screens' active flags and the play log; each one
// wakes the game itself, so it can change prefs, data or buttons first.
class ShapesMenuTest : public ShapesFixture {
protected:
    // Reports whether all three heroes had the Wave trigger set, and clears it on each of them.
    // The reset sits outside the && chain, so it runs even after one hero was found not waving. A
    // second call therefore only sees waves raised since the first.
    bool AllWaving() {
        bool all = true;
        for (auto* hero : {&zinni, &bunjo, &pibbo}) {
            all = all && hero->animator->IsTriggerSet("Wave");
            hero->animator->ResetTrigger("Wave");
        }
        return all;
    }
};

TEST_F(ShapesMenuTest, FirstEntryShowsTheMenuAndTheHeroesGreet) {
    // The controller was made after the flow, so the flow starts first: the first entry is heard
    // because the controller subscribes when it wakes.
    Wake();
    Frames(1);
    EXPECT_TRUE(menu->menu->activeSelf());
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FALSE(background->activeSelf());
    EXPECT_FALSE(roundBar->activeSelf());
    EXPECT_FALSE(round1->sceneObject()->activeSelf());
    EXPECT_FALSE(TapLocked(bunjo));
    // The menu is already up but the greeting is delayed, so no full wave is set yet. The next
    // check, 0.25 s later, must find one.
    EXPECT_FALSE(AllWaving());
    Seconds(0.25);
    EXPECT_TRUE(AllWaving());
}

TEST_F(ShapesMenuTest, ARoundHidesTheMenuAndLocksHeroTapsUntilTheReturn) {
    Wake();
    Seconds(0.3);
    // Called for its side effect: it clears the greeting's triggers, so the checks after the
    // return see only new waves.
    AllWaving();
    menu->OpenActivity1(buttons[1]->sceneObject());
    // Long enough for the button's punch to end; the round opens only after it.
    Seconds(0.55);
    EXPECT_EQ(round1->shapeSymbol(), "Square");
    EXPECT_TRUE(round1->sceneObject()->activeSelf());
    EXPECT_FALSE(menu->menu->activeSelf());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_TRUE(background->activeSelf());
    EXPECT_TRUE(roundBar->activeSelf());
    for (auto* hero : {&zinni, &bunjo, &pibbo}) EXPECT_TRUE(TapLocked(*hero));

    flow->GoToShapesSubMenu(false);
    EXPECT_TRUE(menu->menu->activeSelf());
    for (auto* hero : {&zinni, &bunjo, &pibbo}) EXPECT_FALSE(TapLocked(*hero));
    // Two checks bracket the delay: nothing at 0.1 s, all three waving at 0.25 s.
    Seconds(0.1);
    EXPECT_FALSE(AllWaving());
    Seconds(0.15);
    EXPECT_TRUE(AllWaving()) << "a return without success: the heroes wave";
    EXPECT_TRUE(party->celebrations.empty());

    // The flow is already at the menu, and this entry reports success. The check above cleared the
    // triggers, so a false AllWaving below means the cheer replaced the wave.
    flow->GoToShapesSubMenu(true);
    Seconds(0.25);
    EXPECT_EQ(party->celebrations, std::vector<Tamblin::Levels::Activities::CelebrationKind>{
                                       Tamblin::Levels::Activities::CelebrationKind::Medium});
    EXPECT_FALSE(AllWaving());
}

TEST_F(ShapesMenuTest, OnePressAtATimeAcrossAllButtons) {
    Wake();
    Seconds(0.3);
    menu->OpenActivity1(buttons[0]->sceneObject());
    Seconds(0.2);
    // A different button, pressed 0.2 s into the first one's punch, is dropped. The lock covers
    // the whole menu, not a single button.
    menu->OpenActivity1(buttons[2]->sceneObject());
    Seconds(0.4);
    EXPECT_EQ(round1->shapeSymbol(), "Circle");
    int presses = 0;
    for (const auto& key : PlayedKeys()) presses += key == "press";
    EXPECT_EQ(presses, 1);
    // The hero who names the shape is drawn from the bag: never Zinni first.
    const auto keys = PlayedKeys();
    EXPECT_TRUE(std::count(keys.begin(), keys.end(), "bunjo_Circle") +
                    std::count(keys.begin(), keys.end(), "pibbo_Circle") ==
                1);

    flow->GoToShapesSubMenu(false);
    // Pressed straight after the return with no time passing, so a lock left over from the first
    // press would swallow it.
    menu->OpenActivity1(buttons[2]->sceneObject());
    Seconds(0.55);
    EXPECT_EQ(round1->shapeSymbol(), "Triangle") << "free again once the punch is over";
}

TEST_F(ShapesMenuTest, CompletedShapesShareOneVariantWrappedAtTheirOwnCount) {
    // The progress is one comma-separated text of shape names, written before the game wakes.
    engine::PlayerPrefs::SetString(sh::Data::SaveData::SAVE_KEY__COMPLETED_SHAPES, "Circle,Square");
    // Circle has one variant only; Square, the last completed button, has two.
    data->_shapeSymbols[0]._symbol.resize(1);
    // One index serves all completed shapes, and each wraps it at its own number of variants. With
    // index 1, Square shows 1 % 2 = 1, its second sprite, while Circle shows 1 % 1 = 0, the only
    // one it has left.
    Wake();
    Frames(1);
    EXPECT_EQ(ButtonImage(2)->sprite(), sceneSprite) << "not complete: the scene's sprite";
    bool sawSecond = false;
    for (int seed = 1; seed <= 20; ++seed) {
        // Reseeding before each refresh makes the draws repeatable. At least one of the 20 seeds
        // must pick Square's second variant, or sawSecond stays false.
        engine::Random::InitState(seed);
        menu->ActivateAccesibleShapes();
        const auto& square = data->_shapeSymbols[1]._symbol;
        const bool second = ButtonImage(1)->sprite() == square[1].get();
        EXPECT_TRUE(second || ButtonImage(1)->sprite() == square[0].get());
        EXPECT_EQ(ButtonImage(0)->sprite(), data->_shapeSymbols[0]._symbol[0].get()) << seed;
        EXPECT_EQ(ButtonImage(2)->sprite(), sceneSprite);
        sawSecond = sawSecond || second;
        for (auto* b : buttons) EXPECT_TRUE(b->interactable());
    }
    EXPECT_TRUE(sawSecond);
}

TEST_F(ShapesMenuTest, NothingCompleteKeepsEveryButtonsSceneSprite) {
    // Switched off before waking, to show that entering the menu turns a button on again even with
    // nothing completed.
    buttons[0]->SetInteractable(false);
    Wake();
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ButtonImage(i)->sprite(), sceneSprite);
    EXPECT_TRUE(buttons[0]->interactable());
}

}  // namespace
}  // namespace ShapesTests
