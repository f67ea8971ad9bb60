// Round 2 on its shipped screen: the shape's boards in turn (wrapping at that shape's own count),
// the two pieces with the slot reveals, the completion and the next button to round 3, the back
// button at any step, and a shape without boards.
#include <gtest/gtest.h>

#include "engine/core/ascii.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/activities/shapes_counting/shapes/rounds23_fixture.h"

namespace rounds23test {
namespace {

using shapes::DispenserItem;
using shapes::DropTarget;

class TangramRoundTest : public RoundScreensTest {
protected:
    // The child drags the item's piece and lets go over `slot`.
    static void Drop(DispenserItem* item, DropTarget* slot) {
        auto* piece = item->_pDraggableSymbol();
        engine::PointerEventData event;
        event.hovered = {engine::Ref<engine::SceneObject>(slot->sceneObject())};
        piece->OnBeginDrag(event);
        piece->OnEndDrag(event);
    }
    const std::vector<engine::Ref<DispenserItem>>& Items() const {
        return round2->_dispenser->_pItems();
    }
    std::vector<DropTarget*> Slots() const {
        std::vector<DropTarget*> out;
        for (const auto& slot : round2->_dropTargetManager->dropTargets())
            if (slot) out.push_back(slot.get());
        return out;
    }
    engine::SceneObject* BoardPart(const std::string& name) const {
        return round2->_pTangram()->transform()->Find(name)->sceneObject();
    }
    std::string BoardName() const { return round2->_pTangram()->name(); }
};

TEST_F(TangramRoundTest, TwoPiecesRevealTheirSlotsThenTheNextButtonLeadsToRound3) {
    flow->Start_Round2(Shape("Circle"));
    EXPECT_TRUE(round2->sceneObject()->activeSelf());
    EXPECT_EQ(BoardName(), "Tangram_Circle_1(Clone)");
    ASSERT_EQ(Items().size(), 2u);
    ASSERT_EQ(Slots().size(), 2u);
    EXPECT_EQ(Slots()[0]->transform()->parent(), round2->_dropTargetManager->transform());
    Seconds(2.5);

    auto mark = Mark();
    Drop(Items()[0].get(), Slots()[0]);
    const std::string hero = engine::Ascii::ToLower(shapes::Data::VorboName(round2->_pVorbo()));
    EXPECT_EQ(CountSince(mark, hero + "_circle"), 1);
    EXPECT_EQ(round2->_pNumCorrectlyAssignedSymbols(), 1);
    Seconds(0.4);
    EXPECT_FALSE(BoardPart("Part1_Done")->activeSelf());
    Seconds(0.2);  // 0.5 s after the drop the finished part fades in over the gap
    EXPECT_TRUE(BoardPart("Part1_Done")->activeSelf());
    EXPECT_FALSE(Items()[0]->_pDraggableSymbol()->sceneObject()->activeSelf());
    EXPECT_TRUE(Items()[1]->_pDraggableSymbol()->sceneObject()->activeSelf());  // still there
    Seconds(0.3);
    EXPECT_FALSE(BoardPart("Part1_Gap")->activeSelf());
    EXPECT_TRUE(BoardPart("Part2_Gap")->activeSelf());
    EXPECT_FALSE(round2->_confetti->activeSelf());  // one piece is not the end

    mark = Mark();
    Drop(Items()[1].get(), Slots()[1]);
    Seconds(1.4);
    EXPECT_FALSE(round2->_confetti->activeSelf());
    Seconds(0.2);  // 1.5 s: confetti, the hero's cheer and the sting
    EXPECT_TRUE(round2->_confetti->activeSelf());
    EXPECT_EQ(CountSince(mark, hero + "_celebrate"), 1);
    EXPECT_EQ(CountSince(mark, "sting"), 1);
    EXPECT_TRUE(round2->_btnNextShape->sceneObject()->activeSelf());
    EXPECT_EQ(round2->_btnNextShape->transform()->localScale(), engine::Vector3::zero());
    Seconds(3.8);
    EXPECT_EQ(round2->_btnNextShape->transform()->localScale(), engine::Vector3::zero());
    Seconds(0.6);  // it grows 5.5 s after the second drop
    EXPECT_EQ(round2->_btnNextShape->transform()->localScale(), engine::Vector3::one());
    EXPECT_TRUE(round2->_btnNextShape->interactable());

    round2->_btnNextShape->onClick().Invoke();
    EXPECT_FALSE(round2->sceneObject()->activeSelf());
    EXPECT_TRUE(round3->sceneObject()->activeSelf());
    EXPECT_EQ(round3->_pShapeSymbol(), "Circle");
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(TangramRoundTest, BoardsComeInTurnAndWrapAtTheShapesOwnCount) {
    // Circle has three boards, Square two: the shared counter wraps at each shape's own count.
    std::vector<std::string> boards;
    for (const char* shape : {"Circle", "Circle", "Square", "Square", "Circle", "Circle"}) {
        engine::Ref<engine::SceneObject> before(round2->_pTangram());
        flow->Start_Round2(Shape(shape));
        Frames(1);
        EXPECT_FALSE(before);  // the previous board is gone, with its slots
        EXPECT_EQ(Slots().size(), 2u);
        boards.push_back(BoardName());
    }
    EXPECT_EQ(boards, (std::vector<std::string>{
                          "Tangram_Circle_1(Clone)", "Tangram_Circle_2(Clone)",
                          "Tangram_Square_1(Clone)",  // index 2 wraps to Square's board 0
                          "Tangram_Square_2(Clone)", "Tangram_Circle_1(Clone)",
                          "Tangram_Circle_2(Clone)"}));
}

TEST_F(TangramRoundTest, BackAtAnyStepReturnsToTheMenuWithItsRoutinesStopped) {
    for (float at : {0.5f, 1.8f}) {
        flow->Start_Round2(Shape("Circle"));
        Seconds(2.5);
        Drop(Items()[0].get(), Slots()[0]);
        Drop(Items()[1].get(), Slots()[1]);
        Seconds(at);
        auto mark = Mark();
        round2->OnBtnBack();
        EXPECT_FALSE(round2->sceneObject()->activeSelf());
        Seconds(6);
        EXPECT_FALSE(round2->_confetti->activeSelf());
        EXPECT_EQ(CountSince(mark, "sting"), 0);
        EXPECT_EQ(CountSince(mark, "pop"), 0);
    }
    EXPECT_EQ(exits, (std::vector<bool>{false, false}));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

TEST_F(TangramRoundTest, LeavingTheSceneMidRoundLeavesNoExceptionBehind) {
    // Home from round 2 while a slot reveals, and from round 3 while its picture glides.
    flow->Start_Round2(Shape("Circle"));
    Seconds(2.5);
    Drop(Items()[0].get(), Slots()[0]);
    Drop(Items()[1].get(), Slots()[1]);
    Seconds(0.55);
    engine::Ref<shapes::Screens::Screen_Round2> screen(round2);
    LoadScene("Elsewhere", [](engine::Scene) {});
    EXPECT_FALSE(screen);
    Seconds(8);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(TangramRoundTest, AShapeWithoutBoardsGoesBackToTheMenuWithAnError) {
    flow->Start_Round2(Shape("Triangle"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No tangram board for the shape \"Triangle\""))
        << log.Dump();
    EXPECT_EQ(exits, (std::vector<bool>{false}));
    EXPECT_FALSE(round2->sceneObject()->activeSelf());
    EXPECT_TRUE(round2->_dispenser->_pItems().empty());
}

}  // namespace
}  // namespace rounds23test
