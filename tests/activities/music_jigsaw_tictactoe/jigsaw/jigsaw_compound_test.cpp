// Compounds: press, drag and release; snap windows, joins in a row, masses, the bounds clamp,
// who drifts after a drop, completion, and leaving mid-play.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/point_effector2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "tests/activities/music_jigsaw_tictactoe/jigsaw/jigsaw_fixture.h"

namespace jigsaw_test {
namespace {

using engine::Vector3;

// Plays whole drags on a landed 3 x 2 board and checks what each drop does to the compounds, their
// bodies, sounds and shadows. SetUpBoard spreads the compounds first, so that a join can come only
// from a drop the test makes. DropBeside then works out where a piece would fit against another
// and moves its compound there, exactly or off by a chosen amount. Sound counts add up over a
// test, so they tell how many pickups, joins and misses there have been so far.
class JigsawCompoundTest : public JigsawFixture {
protected:
    // A 3 x 2 board, landed, its compounds spread so that no two fit.
    void SetUpBoard() {
        CutAndLand(3, 2);
        // Row 1 is shifted by one column: its compounds 0, 1 and 2 stand at x 0, 2.2 and -2.2, so
        // none lies straight below its upper neighbour. Within a row the gaps of at least 2.2 are
        // far wider than a cell of about 0.89. Each z is kept, since it carries the drawing order.
        const float xs[3] = {-2.2f, 0, 2.2f}, ys[2] = {1.0f, -1.0f};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                CompoundPuzzlePiece* compound = CompoundAt(r, c);
                compound->transform()->SetPosition(
                    {xs[(c + r) % 3], ys[r], compound->transform()->position().z});
            }
        Frames(1);
    }
    // Drops the one-piece compound of (row, column) beside (row0, column0), off by (dx, dy).
    void DropBeside(int row, int column, int row0, int column0, float dx = 0, float dy = 0) {
        // The target is read afresh at each call, because the piece may have moved with an earlier
        // join or push. PlaceOf answers for a piece while Move takes a compound, hence the need
        // for a one-piece compound.
        const Vector3 at =
            PlaceOf(row, column, row0, column0, PieceAt(row0, column0)->transform()->position());
        Move(CompoundOf(row, column), at.x + dx, at.y + dy);
    }
    int Correct() const { return SoundCount(JigsawAudioManager::PlacementAudioKey); }
    int Wrong() const { return SoundCount(JigsawAudioManager::PlacementWrongKey); }
};

// Cells are 1 high, so the window is 0.25: the drop 0.3 off misses and leaves six compounds, the
// one 0.2 off joins and leaves five.
TEST_F(JigsawCompoundTest, ADropJoinsItsNeighbourWithinAQuarterOfACell) {
    SetUpBoard();
    DropBeside(0, 1, 0, 0, 0, 0.3f);
    EXPECT_EQ(Compounds().size(), 6u);
    EXPECT_EQ(Wrong(), 1);
    EXPECT_EQ(SoundCount(JigsawAudioManager::PickupAudioKey), 1);

    DropBeside(0, 1, 0, 0, 0, 0.2f);
    Frames(1);
    ASSERT_EQ(Compounds().size(), 5u);
    EXPECT_EQ(Correct(), 1);
    CompoundPuzzlePiece* joined = CompoundOf(0, 0);
    EXPECT_EQ(joined, CompoundOf(0, 1));
    EXPECT_EQ(joined->Body()->mass(), 2);
    // Aligned exactly, one cell apart.
    const Vector3 left = PieceAt(0, 0)->transform()->position();
    const Vector3 right = PieceAt(0, 1)->transform()->position();
    // The 0.2 offset of the drop is gone: joining moves the pieces into exact alignment instead of
    // keeping them where they were let go.
    EXPECT_NEAR(right.x - left.x, PuzzleController::PuzzlePieceAspectRatio(), 1e-4f);
    EXPECT_NEAR(right.y - left.y, 0, 1e-4f);
}

// Piece (0, 2) is first laid exactly where it belongs relative to (0, 0), with the gap for (0, 1)
// between them. Only filling that gap joins them, and one drop then takes six compounds down to
// four.
TEST_F(JigsawCompoundTest, PiecesTwoColumnsApartNeverJoinButOneDropCanJoinTwice) {
    SetUpBoard();
    const Vector3 origin = PieceAt(0, 0)->transform()->position();
    const Vector3 twoRight = PlaceOf(0, 2, 0, 0, origin);
    Move(CompoundOf(0, 2), twoRight.x, twoRight.y);
    EXPECT_EQ(Compounds().size(), 6u);

    DropBeside(0, 1, 0, 0);
    Frames(1);
    ASSERT_EQ(Compounds().size(), 4u);
    // One drop gives one placement sound, even though it made two joins.
    EXPECT_EQ(Correct(), 1);
    EXPECT_EQ(CompoundOf(0, 0)->Pieces().size(), 3u);
    // Mass does not count pieces: it is 1 for a single, 2 for a pair and 4 for these three, which
    // fits a doubling at each join.
    EXPECT_EQ(CompoundOf(0, 0)->Body()->mass(), 4);
}

TEST_F(JigsawCompoundTest, APressFreezesTheBoardLiftsAndStraightensTheCompound) {
    SetUpBoard();
    CompoundPuzzlePiece* held = CompoundAt(1, 1);
    // The dot product of two rotations is the cosine of half the angle between them. A tilt of 8
    // degrees gives about 0.9976, and the limit of 0.999999 below allows only about 0.16 degrees.
    held->transform()->SetRotation(engine::Quaternion::AngleAxis(8, Vector3::forward()));
    const Vector3 p = held->transform()->position();
    // Grabbed 0.1 to the right of the pivot. The drag keeps that offset, which is why the pointer
    // at x 1.1 below leaves the pivot at 1.0.
    Press(held, p.x + 0.1f, p.y);
    // 5 is the top place among six compounds, numbered from 0.
    EXPECT_EQ(held->zOrder, 5);
    EXPECT_FLOAT_EQ(held->transform()->position().z, -1);
    for (CompoundPuzzlePiece* c : Compounds()) {
        EXPECT_EQ(c->Body()->bodyType(), engine::RigidbodyType2D::Kinematic);
        EXPECT_FALSE(c->Pieces().front()->pointEffector2d->enabled());
    }
    Seconds(0.25);
    EXPECT_GT(
        engine::Quaternion::Dot(held->transform()->rotation(), engine::Quaternion::identity()),
        0.999999f);
    DragTo(held, 1.1f, 0.5f);
    EXPECT_NEAR(held->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(held->transform()->position().y, 0.5f, 1e-4f);
    Release(held, 1.1f, 0.5f);
    EXPECT_TRUE(held->Pieces().front()->pointEffector2d->enabled());
    // After the release only the dropped compound repels; the others stay switched off so that
    // they do not push back.
    EXPECT_FALSE(CompoundAt(0, 0)->Pieces().front()->pointEffector2d->enabled());
}

TEST_F(JigsawCompoundTest, AReleaseOffScreenPutsThePivotOnTheEdge) {
    SetUpBoard();
    CompoundPuzzlePiece* c = CompoundAt(0, 0);
    Move(c, 20, -20);
    // The orthographic size is half the screen's height, so the right edge is at s * a and the
    // bottom one at -s. The limit applies to the pivot, so part of the piece may still hang
    // outside.
    const float s = camera->orthographicSize(), a = camera->aspect();
    EXPECT_NEAR(c->transform()->position().x, s * a, 1e-4f);
    EXPECT_NEAR(c->transform()->position().y, -s, 1e-4f);
}

TEST_F(JigsawCompoundTest, OnlyLighterCompoundsNotLyingOnAHeavierOneDrift) {
    SetUpBoard();
    DropBeside(1, 1, 1, 0);  // a compound of two
    CompoundPuzzlePiece* pair = CompoundOf(1, 0);
    ASSERT_EQ(pair->Pieces().size(), 2u);
    // One piece dropped right over the pair, where it fits nothing.
    CompoundPuzzlePiece* single = CompoundOf(0, 2);
    const Vector3 over = PieceAt(1, 0)->transform()->position();
    Move(single, over.x, over.y);
    // The pair outweighs the dropped single and the single is the one just dropped, so both stay
    // fixed. Compound (0, 0) weighs the same as the single, and equal weight still counts as free
    // to drift.
    EXPECT_EQ(pair->Body()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(single->Body()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(CompoundOf(0, 0)->Body()->bodyType(), engine::RigidbodyType2D::Dynamic);
    Seconds(1);
    EXPECT_NEAR(single->transform()->position().x, over.x, 1e-4f);
    EXPECT_NEAR(single->transform()->position().y, over.y, 1e-4f);

    // Another one-piece compound released: the single over the heavier pair stays put.
    CompoundPuzzlePiece* loose = CompoundOf(0, 1);
    const Vector3 q = loose->transform()->position();
    // Releasing it where it lies changes only which compound was dropped last. The single is no
    // heavier than this one, so its place over the pair is what holds it now.
    Move(loose, q.x, q.y);
    EXPECT_EQ(single->Body()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(pair->Body()->bodyType(), engine::RigidbodyType2D::Kinematic);
}

TEST_F(JigsawCompoundTest, TheDroppedCompoundPushesALooseOneAwayUntilDampingStopsIt) {
    SetUpBoard();
    CompoundPuzzlePiece* still = CompoundAt(0, 0);
    const Vector3 at = still->transform()->position();
    // Near it, but not beside it as its neighbour: no join.
    Move(CompoundAt(1, 2), at.x + 0.3f, at.y - 0.3f);
    EXPECT_EQ(Compounds().size(), 6u);
    EXPECT_EQ(still->Body()->bodyType(), engine::RigidbodyType2D::Dynamic);
    Seconds(2);
    const Vector3 pushed = still->transform()->position();
    // z is left out of the distance because it holds the drawing order, not a movement on the
    // board.
    EXPECT_GT((Vector3(pushed.x, pushed.y, 0) - Vector3(at.x, at.y, 0)).magnitude(), 0.2f);
    Seconds(1);
    const Vector3 later = still->transform()->position();
    // The third second may add at most 0.05, against more than 0.2 gained during the first two.
    EXPECT_NEAR(later.x, pushed.x, 0.05f);
    EXPECT_NEAR(later.y, pushed.y, 0.05f);
}

TEST_F(JigsawCompoundTest, TheLastJoinCompletesCentresAndFadesEveryShadow) {
    SetUpBoard();
    int completions = 0;
    auto subscription = board->OnPuzzleComplete.Subscribe([&] { ++completions; });
    // The order matters: each piece has to touch one already joined. (0, 2) is placed relative to
    // (0, 0) but snaps to (0, 1), and (1, 2) comes last, beside (1, 1) and below (0, 2).
    DropBeside(0, 1, 0, 0);
    DropBeside(0, 2, 0, 0);
    DropBeside(1, 0, 0, 0);
    DropBeside(1, 1, 0, 0);
    EXPECT_EQ(completions, 0);
    DropBeside(1, 2, 0, 0);
    ASSERT_EQ(Compounds().size(), 1u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Correct(), 5);
    CompoundPuzzlePiece* whole = Compounds().front();
    EXPECT_FALSE(whole->InputActive());
    for (auto& c : board->ScreenEdgeColliders) EXPECT_FALSE(c->enabled());

    Seconds(1.1);
    const float s = camera->orthographicSize();
    // The picture is to fill 80% of the screen height 2s, which is 1.6s, shared by two rows of
    // height 1. At 16:9, s is about 1.59 and f about 1.27.
    const float f = 1.6f * s / 2;
    EXPECT_NEAR(whole->transform()->localScale().x, f, 1e-5f);
    // The picture's cell centres lie symmetric about the origin, 80% of the screen high.
    const Vector3 topLeft = PieceAt(0, 0)->transform()->position();
    const Vector3 bottomRight = PieceAt(1, 2)->transform()->position();
    EXPECT_NEAR(topLeft.x + bottomRight.x, 0, 1e-4f);
    EXPECT_NEAR(topLeft.y + bottomRight.y, 0, 1e-4f);
    // The two centres are one row, f, apart; half a cell above and half below add another f, which
    // makes the full height of 2f = 1.6s.
    EXPECT_NEAR(topLeft.y - bottomRight.y + f, 1.6f * s, 1e-4f);
    for (PuzzlePiece* p : whole->Pieces()) {
        engine::Material* m = p->ShadowMaterial();
        // A distance of 1 is the faded state of a side, reached here by outer sides as well as
        // joined ones.
        for (auto name : {PuzzlePiece::ShadowDistLXComponent, PuzzlePiece::ShadowDistLYComponent,
                          PuzzlePiece::ShadowDistRXComponent, PuzzlePiece::ShadowDistRYComponent,
                          PuzzlePiece::ShadowDistTYComponent, PuzzlePiece::ShadowDistBYComponent})
            EXPECT_EQ(m->GetFloat(name), 1) << name;
        EXPECT_FLOAT_EQ(m->GetFloat(PuzzlePiece::ShadowStrength), 0.5f);
    }
    // Input is off: a press does nothing.
    Press(whole, 0, 0);
    // Still the five pickups of the five drops above.
    EXPECT_EQ(SoundCount(JigsawAudioManager::PickupAudioKey), 5);
}

TEST_F(JigsawCompoundTest, PiecesShadeOnTheirOwnMaterialAndFadeSharedSides) {
    SetUpBoard();
    PuzzlePiece* piece = PieceAt(0, 0);
    engine::Material* own = piece->ShadowMaterial();
    // Each piece needs a material of its own, or lifting one would change the shadow of others
    // that share it.
    EXPECT_NE(own, cutter->boardMaterial());
    EXPECT_NE(own, PieceAt(0, 1)->ShadowMaterial());
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowStrength), 0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowThickness), 1.25f);
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowDistLXComponent), 0.994f);

    CompoundPuzzlePiece* c = CompoundOf(0, 0);
    Press(c, c->transform()->position().x, c->transform()->position().y);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowStrength), 4.6f);
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowThickness), 0.5f);
    EXPECT_FLOAT_EQ(PieceAt(0, 1)->ShadowMaterial()->GetFloat(PuzzlePiece::ShadowStrength), 0.5f);
    Release(c, c->transform()->position().x, c->transform()->position().y);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowStrength), 0.5f);

    DropBeside(0, 1, 0, 0);
    Seconds(0.25);
    EXPECT_EQ(own->GetFloat(PuzzlePiece::ShadowDistRXComponent), 1);
    // The stored set for the lifted look has to take the faded side too, or the next press would
    // bring the old shadow back between joined pieces.
    EXPECT_EQ(piece->shadowParametersOnPointerDown.shadowDistRX, 1);
    // The top side has no joined neighbour, so it keeps its resting value.
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowDistTYComponent), 0.989f);
    // The lifted look keeps the faded side.
    CompoundPuzzlePiece* pair = CompoundOf(0, 0);
    Press(pair, pair->transform()->position().x, pair->transform()->position().y);
    Seconds(0.25);
    EXPECT_EQ(own->GetFloat(PuzzlePiece::ShadowDistRXComponent), 1);
    EXPECT_FLOAT_EQ(own->GetFloat(PuzzlePiece::ShadowStrength), 4.6f);
}

// Changes the scene while something is still moving, to show that the board's teardown stops its
// own work and clears its static instance.
class JigsawLeavingTest : public JigsawCompoundTest {
protected:
    void Leave() {
        LoadScene("SCN_MainMenu", [](engine::Scene) {});
        // Long enough for a flight or zoom that outlived its board to run on and log an exception.
        Seconds(2.5);
        EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
        EXPECT_EQ(PuzzleController::Instance(), nullptr);
    }
};

TEST_F(JigsawLeavingTest, DuringTheFlyIn) {
    // Cut alone, without the wait for landing, leaves the twelve flights under way when the scene
    // goes.
    Cut(4, 3);
    Frames(10);
    Leave();
}

TEST_F(JigsawLeavingTest, DuringADragAndAHeap) {
    SetUpBoard();
    CompoundPuzzlePiece* c = CompoundAt(0, 0);
    Press(c, c->transform()->position().x, c->transform()->position().y);
    DragTo(c, 0.3f, 0.3f);
    // The compound is never released, so the heap is built around one still held by the pointer
    // and both are pending at the change of scene.
    board->CreatePuzzleHeap();
    Frames(3);
    Leave();
}

TEST_F(JigsawLeavingTest, DuringTheZoom) {
    SetUpBoard();
    DropBeside(0, 1, 0, 0);
    DropBeside(0, 2, 0, 0);
    DropBeside(1, 0, 0, 0);
    DropBeside(1, 1, 0, 0);
    DropBeside(1, 2, 0, 0);
    // The fifth drop completed the puzzle, so these frames fall in the zoom that the completion
    // test waits 1.1 s for.
    Frames(10);
    Leave();
}

}  // namespace
}  // namespace jigsaw_test
