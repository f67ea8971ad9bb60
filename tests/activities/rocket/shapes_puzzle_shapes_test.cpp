// The shapes puzzle's pieces and slots on an overlay canvas (world units are pixels), with 2D
// triggers stepped by the physics and drags raised as the pointer events would.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "activities/rocket/shapes_puzzle/shape_controller.h"
#include "activities/rocket/shapes_puzzle/slot_controller.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

namespace ActivitiesTests {

namespace sp = Tamblin::Activities::Rocket::ShapesPuzzle;
using engine::Vector3;

// Pieces and slots are built by hand, and the drag, drop and tap handlers are called directly. A
// slot learns about a piece through trigger contacts, so physics has to step between a drag and
// the check or drop that relies on it.
class ShapesPuzzlePiecesTest : public testkit::WorldTest {
protected:
    // Waits are counted in these steps: 30 frames are 0.6 s, enough for a piece's start-up wait or
    // its tap wobble to pass.
    static constexpr float kStep = 0.02f;
    void Steps(int n = 1) { Frames(n, kStep); }

    void SetUp() override {
        canvas = testkit::ScreenCanvas();
        // layer > grid > column > cell > piece: the piece is drawn on the layer while out.
        layer = engine::SceneObject::Create("Layer")->transform();
        layer->SetParent(canvas->transform(), false);
        auto* grid = engine::SceneObject::Create("Grid")->transform();
        grid->SetParent(layer, false);
        auto* column = engine::SceneObject::Create("Column")->transform();
        column->SetParent(grid, false);
        cell = engine::SceneObject::Create("Cell")->transform();
        cell->SetParent(column, false);
        // Takes sibling index 0, so a piece created later sits at index 1. Returning to the right
        // cell but the wrong place among its siblings would then be noticed.
        engine::SceneObject::Create("Before")->transform()->SetParent(cell, false);
    }

    // Builds a piece inside the cell with its trigger switched off; the first accepted drag
    // switches it on. The position is set after parenting, so `at` is a place on the screen and
    // not an offset from the cell.
    sp::PieceController* Piece(const std::string& name, sp::PieceEnum kind, Vector3 at) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetParent(cell, false);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({40, 40});
        box->SetIsTrigger(true);
        box->SetEnabled(false);
        // The body is kinematic so that gravity does not move the piece; its handlers and glides
        // do. The slots carry a collider without a body.
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* piece = go->AddComponent<sp::PieceController>();
        piece->pieceType = kind;
        piece->trigger = box;
        // The two times differ, and both are far shorter than the frames the tests wait before
        // checking an arrival.
        piece->placementTime = 0.1f;
        piece->tutorialPlacementTime = 0.3f;
        piece->inPositionTolerance = 1;
        piece->inBoxPositionTolerance = 1;
        // Comes last, once the kind, trigger, times and tolerances are assigned.
        piece->Initialize(canvas);
        return piece;
    }

    // A slot is 60 wide and a piece 40, so they overlap while their centres are less than 50 apart
    // on both axes. The drag targets in the tests are chosen around that distance.
    sp::SlotController* Slot(const std::string& name, sp::PieceEnum kind, Vector3 at) {
        auto* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({60, 60});
        box->SetIsTrigger(true);
        auto* slot = go->AddComponent<sp::SlotController>();
        slot->pieceType = kind;
        return slot;
    }

    // One drag movement with the pointer at a screen point, then a physics step.
    void DragTo(sp::PieceController* piece, engine::Vector2 at) {
        engine::PointerEventData e;
        e.position = at;
        piece->DragHandler(&e);
        // Without this step the trigger would not yet have met the slots at the new position, and
        // a following Drop() would judge the old contacts.
        Steps();
    }
    // The event carries no position: the outcome depends on the slot contacts gathered while
    // dragging. No frame runs here, so callers can look at the piece before it starts to travel.
    void Drop(sp::PieceController* piece) {
        engine::PointerEventData e;
        piece->DropHandler(&e);
    }
    void Tap(sp::PieceController* piece) {
        engine::PointerEventData e;
        piece->TapHandler(&e);
    }

    testkit::LogCapture log;
    engine::Canvas* canvas = nullptr;
    engine::Transform* layer = nullptr;
    // The piece's home, to which a wrong drop must return it.
    engine::Transform* cell = nullptr;
};

TEST_F(ShapesPuzzlePiecesTest, AWrongDropJumpsBackToTheFirstSpotAndTheSecondAsksForASlotHint) {
    auto* piece = Piece("Square", sp::PieceEnum::Square, {100, 100, 0});
    int dragEvents = 0, wrong = 0;
    auto a = piece->OnPieceDragStarted.Subscribe([&] { ++dragEvents; });
    auto b = piece->OnWrongPiecePlaced.Subscribe([&](engine::SceneObject*) { ++wrong; });

    // Sent before a single frame has run, so the piece must refuse it and keep its trigger off.
    DragTo(piece, {300, 300});
    EXPECT_EQ(dragEvents, 0) << "not draggable before its start-up wait";
    EXPECT_FALSE(piece->trigger->enabled()) << "a piece never dragged touches no slot";
    Frames(30, kStep);

    for (int round = 1; round <= 2; ++round) {
        DragTo(piece, {300, 300});
        EXPECT_EQ(piece->transform()->parent(), layer) << "drawn above the box while out";
        EXPECT_TRUE(piece->trigger->enabled());
        DragTo(piece, {400, 250});
        EXPECT_NEAR(piece->transform()->position().x, 400, 1e-3);
        // The scene has no slot at all, so a drop anywhere counts as wrong.
        Drop(piece);
        EXPECT_EQ(wrong, round);
        EXPECT_FALSE(piece->CanBeDragged()) << "on its way back";
        // The first wrong drop asks for nothing; the second turns the hint request on.
        EXPECT_EQ(piece->HasToSignal(), round == 2);
        Tap(piece);  // ignored on the way back
        Frames(40, kStep);
        // Home is still {100, 100} after the second trip, so the remembered spot is not
        // overwritten by a later drag.
        EXPECT_EQ(piece->transform()->position(), Vector3(100, 100, 0));
        EXPECT_EQ(piece->transform()->parent(), cell);
        EXPECT_EQ(piece->transform()->GetSiblingIndex(), 1);
        EXPECT_TRUE(piece->CanBeDragged());
    }
    EXPECT_EQ(piece->WrongPositionCount(), 2);
    // The event is raised by each accepted drag call, not once per trip: 2 rounds of 2 calls make
    // 4, and the early refused one adds nothing.
    EXPECT_EQ(dragEvents, 4);
}

TEST_F(ShapesPuzzlePiecesTest, TheLastPieceOfAKindToEnterOwnsTheSlotAndGlidesIntoIt) {
    auto* slot = Slot("SlotSquare", sp::PieceEnum::Square, {500, 500, 0});
    // Lies exactly under the square slot, so position alone cannot tell the two apart and the kind
    // has to.
    Slot("SlotTriangle", sp::PieceEnum::Triangle, {500, 500, 0});
    auto* first = Piece("First", sp::PieceEnum::Square, {100, 100, 0});
    auto* second = Piece("Second", sp::PieceEnum::Square, {200, 100, 0});
    std::vector<std::string> placed;
    auto a = first->OnCorrectPiecePlaced.Subscribe(
        [&](engine::SceneObject* p) { placed.push_back(p->name()); });
    auto b = second->OnCorrectPiecePlaced.Subscribe(
        [&](engine::SceneObject* p) { placed.push_back(p->name()); });
    Frames(30, kStep);

    // The first drag keeps the piece at its own spot; it takes the piece out of the box and
    // enables the trigger. The next one brings it over the slot, 5 pixels off centre.
    DragTo(first, {100, 100});
    DragTo(first, {505, 495});
    // Second arrives while First still overlaps the slot, which takes the slot over without First
    // having left.
    DragTo(second, {200, 100});
    DragTo(second, {495, 505});
    EXPECT_TRUE(log.Has("Slot SlotSquare is the new potential slot for Second")) << log.Dump();
    EXPECT_FALSE(log.Matches("SlotTriangle")) << "a slot of another kind is no candidate";
    EXPECT_TRUE(slot->IsPotentialPiece(second->sceneObject()));

    Drop(first);
    EXPECT_EQ(first->WrongPositionCount(), 1) << "the slot belongs to the piece that came last";
    Drop(second);
    DragTo(second, {0, 0});  // a drag during the glide moves nothing
    Frames(60, kStep);
    // The drop was at {495, 505}; ending on the target shows that the glide corrects the offset.
    EXPECT_EQ(second->transform()->position(), slot->TargetPosition());
    EXPECT_TRUE(slot->IsFilled());
    EXPECT_FALSE(second->CanBeDragged());
    EXPECT_THAT(placed, testing::ElementsAre("Second"));
    EXPECT_EQ(second->transform()->parent(), layer) << "a placed piece stays above the box";
}

TEST_F(ShapesPuzzlePiecesTest, LeavingASlotHandsThePieceToTheNextOfItsKind) {
    Slot("Near", sp::PieceEnum::Trapezoid, {500, 500, 0});
    auto* far = Slot("Far", sp::PieceEnum::Trapezoid, {540, 500, 0});
    auto* piece = Piece("Piece", sp::PieceEnum::Trapezoid, {100, 100, 0});
    Frames(30, kStep);
    DragTo(piece, {100, 100});
    // Far starts at x 510 and the piece reaches 520 here, so it already touches both slots.
    DragTo(piece, {500, 500});
    DragTo(piece, {520, 500});
    // The piece's left edge is now at 570. Near ends at 530 and Far at 570, so a larger x would
    // lose Far as well.
    DragTo(piece, {590, 500});  // out of Near, still over Far
    EXPECT_TRUE(log.Has("Slot Near removed from Piece potential list")) << log.Dump();
    EXPECT_EQ(piece->LastPotentialSlot(), far);
    Drop(piece);
    Frames(60, kStep);
    EXPECT_TRUE(far->IsFilled());
}

TEST_F(ShapesPuzzlePiecesTest, TheTutorialGlideAndTapsInTheBox) {
    auto* slot = Slot("Slot", sp::PieceEnum::Triangle, {500, 500, 0});
    auto* piece = Piece("Piece", sp::PieceEnum::Triangle, {100, 100, 0});
    int taps = 0, placed = 0;
    auto a = piece->OnPieceTapped.Subscribe([&] { ++taps; });
    auto b = piece->OnCorrectPiecePlaced.Subscribe([&](engine::SceneObject*) { ++placed; });

    Tap(piece);
    // No frame runs between the two taps, so the second one meets the wobble at its very start and
    // is not counted.
    Tap(piece);  // during the wobble
    EXPECT_EQ(taps, 1);
    Frames(30, kStep);
    Tap(piece);
    EXPECT_EQ(taps, 2) << "the wobble is over";

    // Starts the glide with no drag before it, so the move to the layer and the filling of the
    // slot cannot depend on drag handling.
    piece->MoveToSlot(slot->sceneObject(), true);
    EXPECT_EQ(piece->transform()->parent(), layer);
    Frames(100, kStep);
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(slot->IsFilled());
    // This extra 0.6 s rules out a running wobble or glide as the reason the next tap is refused.
    Frames(30, kStep);
    Tap(piece);
    EXPECT_EQ(taps, 2) << "a placed piece ignores taps, dragged or not";
}

}  // namespace ActivitiesTests
