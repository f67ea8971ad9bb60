// The board: the reorder, the compounds as built, the camera, the fence of edge colliders, the
// fly-ins, the heap, completion and clearing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/app/screen.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/point_effector2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "tests/activities/music_jigsaw_tictactoe/jigsaw/jigsaw_fixture.h"

namespace jigsaw_test {
namespace {

using engine::Vector2;

class JigsawBoardTest : public JigsawFixture {};

TEST_F(JigsawBoardTest, CompoundsAreNamedLayeredAndBodiedTopRowFirst) {
    Cut(3, 2);
    EXPECT_EQ(board->Rows(), 2);
    EXPECT_EQ(board->Columns(), 3);
    EXPECT_NEAR(camera->orthographicSize(), 0.5f * std::sqrt(18.0f / camera->aspect()), 1e-5f);
    // A 4:3 picture in 3 x 2 cells: each cell (4/3) x 2 / 3 wide.
    const float a = 4.0f / 3 * 2 / 3;
    EXPECT_NEAR(PuzzleController::PuzzlePieceAspectRatio(), a, 1e-6f);
    EXPECT_NEAR(PuzzleController::SnapTolerance().x, a / 2, 1e-6f);
    EXPECT_EQ(PuzzleController::SnapTolerance().y, 0.5f);

    ASSERT_EQ(board->Compounds().size(), 6u);
    CompoundPuzzlePiece* topLeft = CompoundAt(0, 0);
    ASSERT_NE(topLeft, nullptr);
    EXPECT_EQ(topLeft->sceneObject()->name(), "CompoundPuzzlePiece(R: 0, C: 0)");
    EXPECT_EQ(topLeft->sceneObject()->layer(), 1);
    EXPECT_EQ(topLeft->zOrder, 0);
    EXPECT_EQ(CompoundAt(1, 2)->zOrder, 5);
    EXPECT_FLOAT_EQ(CompoundAt(1, 2)->transform()->position().z, -1);
    engine::Rigidbody2D* body = topLeft->Body();
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_EQ(body->drag(), 10);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(body->mass(), 1);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);

    PuzzlePiece* piece = topLeft->Pieces().front();
    EXPECT_EQ(piece->PuzzleIndex, 0);
    EXPECT_EQ(piece->transform()->localScale(), engine::Vector3(a, 1, 1));
    EXPECT_FALSE(piece->sceneObject()->GetComponent<engine::MeshRenderer>()->enabled());
    // The picture's top-left cell is the cutter's piece at x 0 of the top row (y 1).
    engine::Transform* cut = piece->rendererReference->transform();
    EXPECT_EQ(cut->parent(), piece->transform());
    EXPECT_EQ(cut->localScale(), engine::Vector3(3, 3, 3));
    EXPECT_EQ(piece->rendererReference->sceneObject()->name(), "Quad");
    EXPECT_EQ(cut->parent()->parent(), topLeft->transform());
    EXPECT_EQ(PieceAt(1, 2)->PuzzleIndex, 5);
}

TEST_F(JigsawBoardTest, TheFenceStandsOnceEveryCompoundHasLanded) {
    // Without repelling the landing places stay as the flights left them.
    boardTemplate->GetComponent<PuzzlePiece>()->pointEffector2d->SetEnabled(false);
    Cut(4, 3);
    engine::SceneObject* fence = board->EdgeColliderObject();
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(fence->name(), "EdgeColliders");
    EXPECT_EQ(fence->transform()->parent(), camera->transform());
    EXPECT_EQ(fence->layer(), 16);
    ASSERT_EQ(board->ScreenEdgeColliders.size(), 6u);  // 16:9: no lower corners
    for (auto& c : board->ScreenEdgeColliders) EXPECT_FALSE(c->enabled());
    for (CompoundPuzzlePiece* c : Compounds()) EXPECT_FALSE(c->InputActive());

    ASSERT_TRUE(RunUntil([&] { return board->animatedInCount == 12; }, 3));
    for (auto& c : board->ScreenEdgeColliders) EXPECT_TRUE(c->enabled());
    const float s = camera->orthographicSize(), h = s * camera->aspect();
    for (CompoundPuzzlePiece* c : Compounds()) {
        EXPECT_TRUE(c->InputActive());
        const engine::Vector3 p = c->transform()->position();
        EXPECT_LE(std::fabs(p.x), 0.8f * h + 1e-4f);
        EXPECT_LE(std::fabs(p.y), 0.8f * s + 1e-4f);
    }

    // A second board fences itself only once its own compounds are in.
    board->Reset();
    Frames(1);
    EXPECT_EQ(board->EdgeColliderObject(), nullptr);
    EXPECT_EQ(board->animatedInCount, 0);
    engine::Screen::SetResolution(2400, 1080, true);
    Cut(3, 2);
    ASSERT_EQ(board->ScreenEdgeColliders.size(), 8u);
    Frames(10);
    for (auto& c : board->ScreenEdgeColliders) EXPECT_FALSE(c->enabled());
    ASSERT_TRUE(RunUntil([&] { return board->animatedInCount == 6; }, 3));
    for (auto& c : board->ScreenEdgeColliders) EXPECT_TRUE(c->enabled());
}

TEST_F(JigsawBoardTest, TheHeapStopsTheFlightsAndGathersLoosePieces) {
    Cut(3, 2);
    Frames(20);
    board->CreatePuzzleHeap();
    Seconds(0.5);
    const float s = camera->orthographicSize(), a = camera->aspect();
    std::set<int> orders;
    for (CompoundPuzzlePiece* c : Compounds()) {
        EXPECT_TRUE(c->stackedOnHeap);
        EXPECT_EQ(c->Body()->bodyType(), engine::RigidbodyType2D::Kinematic);
        const engine::Vector3 p = c->transform()->position();
        EXPECT_NEAR(p.x, 0.8f * s * a, 1e-4f);
        EXPECT_NEAR(p.y, 0.4f * s, 1e-4f);
        orders.insert(c->zOrder);
    }
    EXPECT_EQ(orders.size(), 6u);  // a stack: one drawing place each
    // The flights count as arrived.
    ASSERT_TRUE(RunUntil([&] { return board->animatedInCount == 6; }, 3));
    // A heap compound never joins another.
    CompoundPuzzlePiece* left = CompoundAt(0, 0);
    CompoundPuzzlePiece* right = CompoundAt(0, 1);
    EXPECT_FALSE(left->SnapTestPuzzlePieces(right));
}

TEST_F(JigsawBoardTest, FlightGeometry) {
    // Angle 0 comes from above and lands on the top edge of the inset rectangle.
    const Vector2 p(0, 8), centre(0, 0), topLeft(-2, 1.6f), topRight(2, 1.6f);
    EXPECT_TRUE(PuzzleController::LineCrossesLineSegment(p, centre, topLeft, topRight));
    const Vector2 top = PuzzleController::GetCrossingPoint(p, -p, topLeft, topRight - topLeft);
    EXPECT_NEAR(top.x, 0, 1e-6f);
    EXPECT_NEAR(top.y, 1.6f, 1e-6f);
    // A segment beside the line is not crossed; a line ending on its start is not.
    EXPECT_FALSE(PuzzleController::LineCrossesLineSegment(p, centre, {1, 1}, {2, 1}));
    EXPECT_FALSE(PuzzleController::LineCrossesLineSegment(p, {1, 1}, {1, 1}, {2, 1}));
    // Slanted onto a vertical edge, and two slanted lines.
    const Vector2 side =
        PuzzleController::GetCrossingPoint({8, 4}, {-8, -4}, {2, -1.6f}, {0, 3.2f});
    EXPECT_NEAR(side.x, 2, 1e-5f);
    EXPECT_NEAR(side.y, 1, 1e-5f);
    const Vector2 slanted = PuzzleController::GetCrossingPoint({0, 0}, {1, 1}, {0, 2}, {1, -1});
    EXPECT_NEAR(slanted.x, 1, 1e-5f);
    EXPECT_NEAR(slanted.y, 1, 1e-5f);

    std::vector<int> list = {1, 2, 3, 4, 5, 6};
    PuzzleController::Shuffle(list);
    EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(JigsawBoardTest, ResetDuringTheFlightLeavesNothingRunning) {
    Cut(3, 2);
    Frames(12);
    board->Reset();
    Seconds(3);
    EXPECT_TRUE(Compounds().empty());
    EXPECT_EQ(board->animatedInCount, 0);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

}  // namespace
}  // namespace jigsaw_test
