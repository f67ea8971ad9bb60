// Round 1 on simulated frames: the timeline from the start to the next button, the progress
// saved at the drop, the finger's loop, leaving mid-way, the shape drawn without a name, and a
// shape the data lacks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/tween/tween_manager.h"
#include "tests/activities/shapes_counting/shapes/shapes_rig.h"

namespace ShapesTests {
namespace {

class ShapesRound1Test : public ShapesFixture {
protected:
    // Every test starts with the flow already at the menu. Progress written by a test body
    // therefore arrives after the game has woken.
    ShapesRound1Test() {
        Wake();
        Frames(1);
    }
    // Needs a round under way with its piece dispensed, since front() on an empty list is
    // undefined.
    sh::DraggableSymbol* Piece() const {
        return rig.dispenser->_pItems().front()->_pDraggableSymbol();
    }
    // Drops the piece on the silhouette as the kit's drag would.
    void DropOnSilhouette() {
        // One event serves the start and the end of the drag. Its hovered list holds just the
        // silhouette, which makes the release a hit; an empty list makes it a miss.
        auto e = kittest::Hovering({silhouette->sceneObject()});
        Piece()->OnBeginDrag(*e);
        Piece()->OnEndDrag(*e);
    }
    // Counts over the whole play log, not since the last check, so an expected 1 also says that
    // the sound was not heard earlier in the test.
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& k : PlayedKeys()) n += k == key;
        return n;
    }
    float FingerAlpha() const { return finger->_imgFinger->color().a; }
};

TEST_F(ShapesRound1Test, TheDropSavesAtOnceAndTheNextButtonComesFiveAndAHalfSecondsLater) {
    flow->Start_Round1("Square");
    ASSERT_EQ(rig.dispenser->_pItems().size(), 1u);
    EXPECT_EQ(Piece()->_pSymbol(), data->GetShapeSymbol("Square"));
    EXPECT_EQ(silhouette->_pSymbol(), data->GetShapeSymbol("Square"));
    EXPECT_FALSE(rig.dispenser->_pInactivitySignalingEnabled());
    // Most events are checked just before and just after they are due. Here the silhouette is not
    // showing at 1.45 s and is showing at 1.55 s, so its clip starts about 1.5 s into the round.
    Seconds(1.45);
    EXPECT_FALSE(
        silhouette->sceneObject()->GetComponent<engine::Animation>()->IsPlaying("TargetShow"));
    Seconds(0.1);
    EXPECT_TRUE(
        silhouette->sceneObject()->GetComponent<engine::Animation>()->IsPlaying("TargetShow"));
    // Now 2.05 s into the round: the opening is over, so the inactivity signal and the finger are
    // both on.
    Seconds(0.5);
    EXPECT_TRUE(rig.dispenser->_pInactivitySignalingEnabled());
    EXPECT_NE(finger->pointerHint(), nullptr);

    // The times below count from this drop.
    DropOnSilhouette();
    EXPECT_EQ(Stored(), "Square") << "saved at the drop, before any animation";
    EXPECT_FALSE(rig.dispenser->_pInactivitySignalingEnabled());
    EXPECT_EQ(finger->pointerHint(), nullptr);
    std::string hero(sh::Data::VorboName(round1->vorbo()));
    // The sound keys use the hero's name in lower case but the shape's name as the data spells it,
    // as in "bunjo_Square".
    for (auto& c : hero) c = static_cast<char>(std::tolower(c));
    EXPECT_EQ(Count(hero + "_Square"), 1) << "the round's hero names the shape";

    // Confetti and sting are bracketed between 2.45 s and 2.55 s after the drop.
    Seconds(2.45);
    EXPECT_FALSE(confetti->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(confetti->activeSelf());
    EXPECT_EQ(Count("sting"), 1);
    // 2.55 + 2.9 = 5.45 s after the drop the button is still hidden; 0.1 s later it is there.
    Seconds(2.9);
    EXPECT_FALSE(next->sceneObject()->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(next->sceneObject()->activeSelf());
    Seconds(0.05);
    EXPECT_FALSE(next->interactable()) << "not interactable while it grows";
    EXPECT_EQ(Count("pop"), 1);
    // 6.0 s after the drop the growth has ended, leaving the scale at exactly 1, the rest size
    // from which the wobble starts.
    Seconds(0.4);
    EXPECT_TRUE(next->interactable());
    EXPECT_EQ(next->transform()->localScale(), engine::Vector3(1, 1, 1));
    // The wobble: 8 s at rest from the pop's end, then up to 1.35 and back.
    Seconds(7.4);
    EXPECT_EQ(next->transform()->localScale(), engine::Vector3(1, 1, 1));
    Seconds(0.65);
    EXPECT_GT(next->transform()->localScale().x, 1.1f);

    // One press: the second finds the button no longer interactable.
    next->onClick().Invoke();
    EXPECT_FALSE(next->interactable());
    EXPECT_EQ(Count("press"), 1);
    EXPECT_FALSE(round1->sceneObject()->activeSelf()) << "on to round 2";
    EXPECT_FALSE(next->sceneObject()->activeSelf());
}

TEST_F(ShapesRound1Test, LeavingDuringTheCelebrationKeepsTheProgressAndStopsTheRound) {
    flow->Start_Round1("Circle");
    Seconds(2.1);
    DropOnSilhouette();
    // Still short of the 2.5 s at which confetti and sting come, so the round is left with its
    // celebration pending.
    Seconds(1.0);
    flow->GoToShapesSubMenu(false);
    EXPECT_EQ(Stored(), "Circle");
    EXPECT_EQ(exits, std::vector<bool>{false});
    // Together with the 1 s before leaving this makes 9 s after the drop, past both the confetti
    // at 2.5 s and the next button at 5.5 s. A routine still running would have shown them.
    Seconds(8);
    EXPECT_FALSE(confetti->activeSelf());
    EXPECT_EQ(Count("sting"), 0) << "the routine stopped with its screen";
    EXPECT_FALSE(next->sceneObject()->activeSelf());

    // Replaying a completed shape plays the same round and writes nothing new.
    engine::PlayerPrefs::SetString(sh::Data::SaveData::SAVE_KEY__COMPLETED_SHAPES, ",Circle");
    flow->Start_Round1("Circle");
    Seconds(2.1);
    DropOnSilhouette();
    // The leading comma is the marker: had the list been rebuilt and saved again, the text would
    // probably not have kept this odd form.
    EXPECT_EQ(Stored(), ",Circle");
}

TEST_F(ShapesRound1Test, TheFingerLoopsWithItsPauseHidesOnADragAndRestartsOnAMiss) {
    flow->Start_Round1("Circle");
    Seconds(2.05);
    ASSERT_NE(finger->pointerHint(), nullptr);
    // The rig sets the finger's pause to 1 s. At about 0.9 s into the loop it is still invisible,
    // and at about 1.2 s it has mostly faded in.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(FingerAlpha(), 0) << "the pause opens every loop";
    Seconds(0.3);
    EXPECT_GT(FingerAlpha(), 0.5f);

    // Nothing is under the pointer, so the release below is a miss and the piece glides back.
    auto e = kittest::Hovering({});
    Piece()->OnBeginDrag(*e);
    EXPECT_EQ(finger->pointerHint(), nullptr);
    EXPECT_FLOAT_EQ(FingerAlpha(), 0);
    Piece()->OnEndDrag(*e);
    Seconds(0.3);
    EXPECT_EQ(finger->pointerHint(), nullptr) << "the miss is told once the glide is over";
    Seconds(0.1);
    ASSERT_NE(finger->pointerHint(), nullptr);
    // The hint came back between 0.3 s and 0.4 s after the release, so the loop is at most 0.1 s
    // old here. After 0.8 s more it is at most 0.9 s old, still in its 1 s pause; a further 0.4 s
    // puts it at 1.2 s or more.
    Seconds(0.8);
    EXPECT_FLOAT_EQ(FingerAlpha(), 0);
    Seconds(0.4);
    EXPECT_GT(FingerAlpha(), 0.5f);

    // Left while the finger is visible, so its running loop has to be ended along with the screen.
    flow->GoToShapesSubMenu(false);
    EXPECT_EQ(finger->pointerHint(), nullptr);
    EXPECT_FALSE(finger->isEnabled());
}

TEST_F(ShapesRound1Test, WithoutANameItTakesTheFirstIncompleteShapeOrOneInsideTheList) {
    engine::PlayerPrefs::SetString(sh::Data::SaveData::SAVE_KEY__COMPLETED_SHAPES, "Circle");
    // The game is already awake, so the list in memory is set to match the prefs written above.
    save->_completedShapes = {"Circle"};
    flow->Start_Round1();
    EXPECT_EQ(round1->shapeSymbol(), "Square");

    // With nothing incomplete the round has to draw at random. The limit of 7 exceeds the three
    // shapes listed, so the draw must be held to the list's size or it would ask for a shape that
    // does not exist.
    save->_completedShapes = {"Circle", "Square", "Triangle"};
    data->_maxNumberofShapes = 7;  // past the list
    std::set<std::string> drawn;
    // Forty fixed seeds keep the run repeatable and must between them reach all three shapes.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        flow->Start_Round1();
        drawn.insert(round1->shapeSymbol());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Circle", "Square", "Triangle"}));
    EXPECT_FALSE(log.Matches("No shape in the game data")) << log.Dump();
}

TEST_F(ShapesRound1Test, AShapeTheDataLacksIsAnErrorAndGoesBackWithoutSuccess) {
    // The name of the pressed object becomes the shape's name, which is why the error below quotes
    // "Home".
    menu->OpenActivity1(home);  // an object named as no shape
    Seconds(0.55);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "[Shapes] No shape in the game data named \"Home\""))
        << log.Dump();
    EXPECT_EQ(exits, std::vector<bool>{false});
    EXPECT_FALSE(round1->sceneObject()->activeSelf());
    EXPECT_TRUE(menu->menu->activeSelf()) << "the menu is back";
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(Stored(), "");
    // Outlasts the opening of a normal round, which is over by about 2 s, so a piece dispensed
    // late would be seen.
    Seconds(3);
    EXPECT_EQ(rig.dispenser->_pItems().size(), 0u);
}

TEST_F(ShapesRound1Test, APiecesVariantComesFromTheGeneralPurposeGenerator) {
    // The engine's source is captured so that the end state can be compared: picking a sprite must
    // draw from SystemRandom and leave the seeded engine sequence where it was.
    const auto before = engine::Random::GetState();
    std::set<engine::Sprite*> shown;
    for (int seed = 0; seed < 12; ++seed) {
        engine::SystemRandom::Shared() = engine::SystemRandom(seed);
        shown.insert(sh::ShapesGame::SymbolSprite(*data->GetShapeSymbol("Circle")));
    }
    // Circle has two variants in the rig, and the twelve seeds must reach both.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(engine::Random::GetState(), before) << "the shared engine source is untouched";
    // Seeding the shared generator alike twice must give the same sprite, so the choice depends on
    // that generator alone.
    engine::SystemRandom::Shared() = engine::SystemRandom(3);
    auto* first = sh::ShapesGame::SymbolSprite(*data->GetShapeSymbol("Circle"));
    engine::SystemRandom::Shared() = engine::SystemRandom(3);
    EXPECT_EQ(sh::ShapesGame::SymbolSprite(*data->GetShapeSymbol("Circle")), first);
    // A symbol with no variants gives null instead of indexing an empty list.
    sh::Data::SymbolData empty;
    EXPECT_EQ(sh::ShapesGame::SymbolSprite(empty), nullptr);
}

}  // namespace
}  // namespace ShapesTests
