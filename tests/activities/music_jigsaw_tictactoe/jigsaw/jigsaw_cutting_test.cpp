// The cutter: pieces, their texture windows, connectors shared by touching sides and the run's
// counters, one material a board, and bad content.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "tests/activities/music_jigsaw_tictactoe/jigsaw/jigsaw_fixture.h"

namespace jigsaw_test {
namespace {

// The tests read cutter->pieces straight after Cut, before any frame is stepped, because the piece
// carriers are gone one frame later.
class JigsawCuttingTest : public JigsawFixture {
protected:
    // Pieces lie row by row from the bottom left, and rows is the number across, not down. On a 3
    // x 2 board the piece at x 2, y 1 is therefore at 1 * 3 + 2 = 5.
    const JigsawEdge& Edge(int x, int y) const {
        return cutter->pieces[static_cast<std::size_t>(y * cutter->rows + x)]->EdgeSetup;
    }
    // Inner edges with a connector, and checks every touching pair is opposite.
    int Connectors() const {
        // Looking only to the right and upwards counts each shared edge once. The left and bottom
        // sides are covered as the opposite of a neighbour's right and top.
        int count = 0;
        for (int y = 0; y < cutter->cols; ++y)
            for (int x = 0; x < cutter->rows; ++x) {
                const JigsawEdge& e = Edge(x, y);
                if (x + 1 < cutter->rows) {
                    // Touching sides carry the same shape number with opposite signs, so a knob of
                    // shape 2 meets the hollow of shape 2. Zero is a straight side, its own
                    // opposite, so a pair without a connector passes too.
                    EXPECT_EQ(e.RightEdgeSelfCorrectIndex,
                              -Edge(x + 1, y).LeftEdgeSelfCorrectIndex);
                    count += e.RightEdgeSelfCorrectIndex != 0;
                } else {
                    // The outer border has no neighbour to fit, so its sides must stay at 0.
                    EXPECT_EQ(e.RightEdgeSelfCorrectIndex, 0);
                }
                if (y + 1 < cutter->cols) {
                    EXPECT_EQ(e.TopEdgeSelfCorrectIndex,
                              -Edge(x, y + 1).BottomEdgeSelfCorrectIndex);
                    count += e.TopEdgeSelfCorrectIndex != 0;
                } else {
                    EXPECT_EQ(e.TopEdgeSelfCorrectIndex, 0);
                }
                if (x == 0) {
                    EXPECT_EQ(e.LeftEdgeSelfCorrectIndex, 0);
                }
                if (y == 0) {
                    EXPECT_EQ(e.BottomEdgeSelfCorrectIndex, 0);
                }
            }
        return count;
    }
};

TEST_F(JigsawCuttingTest, BoardsOfSixAndTwelveShareEveryInnerEdgeAndGoOnWithTheCounters) {
    Cut(3, 2);
    ASSERT_EQ(cutter->pieces.size(), 6u);
    EXPECT_EQ(cutter->pieces[5]->sceneObject()->name(), "Interactable Piece X: 2 Y: 1");
    EXPECT_EQ(cutter->pieces[1]->Coord, engine::Vector2Int(1, 0));
    // Two right edges in each of 2 rows and one top edge in each of 3 columns: 4 + 3 = 7.
    EXPECT_EQ(Connectors(), 7);
    // The counters stand at the number of pieces, 6, not at the 4 right and 3 top connectors, so
    // border pieces move them on as well.
    EXPECT_EQ(JigsawEdge::HorizontalIndexCounter(), 6);
    EXPECT_EQ(JigsawEdge::VerticalIndexCounter(), 6);
    // Shapes cycle along each axis: the first right connector is shape 1, the second shape 2.
    EXPECT_EQ(std::abs(Edge(0, 0).RightEdgeSelfCorrectIndex), 1);
    EXPECT_EQ(std::abs(Edge(1, 0).RightEdgeSelfCorrectIndex), 2);

    // Reset clears the board for the next cut but leaves the static shape counters alone, which
    // the expected 18 below depends on.
    board->Reset();
    Cut(4, 3);
    ASSERT_EQ(cutter->pieces.size(), 12u);
    // Three right edges in each of 3 rows and two top edges in each of 4 columns: 9 + 8 = 17.
    EXPECT_EQ(Connectors(), 17);
    // 6 from the first board and 12 from this one.
    EXPECT_EQ(JigsawEdge::HorizontalIndexCounter(), 18);
    // The twelve-piece board starts where the six-piece one stopped: counter 6, shape 6 mod 3 + 1.
    EXPECT_EQ(std::abs(Edge(0, 0).RightEdgeSelfCorrectIndex), 1);
    EXPECT_EQ(std::abs(Edge(0, 0).TopEdgeSelfCorrectIndex), 1);
    // The next piece along the row sees counter 7, and 7 mod 3 + 1 = 2.
    EXPECT_EQ(std::abs(Edge(1, 0).TopEdgeSelfCorrectIndex), 2);
}

TEST_F(JigsawCuttingTest, APieceShowsAThreeCellWindowAndItsMasksThroughTheSecondChannel) {
    Cut(3, 2);
    JigsawPuzzlePiece* corner = cutter->pieces[0].get();
    auto* filter = corner->PieceObject->GetComponent<engine::MeshFilter>();
    // The share of the picture one cell takes on a 3 x 2 board. The corner's own cell runs from 0
    // to w and 0 to h, and the window adds a whole cell on each side so that connectors can reach
    // into the neighbours: -1/3 to 2/3 across and -1/2 to 1 up.
    const float w = 1.0f / 3, h = 0.5f;
    const std::vector<engine::Vector2> window = {
        {-w, -h}, {2 * w, -h}, {-w, 2 * h}, {2 * w, 2 * h}};
    ASSERT_EQ(filter->sharedMesh()->uv().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(filter->sharedMesh()->uv()[i].x, window[i].x, 1e-6f);
        EXPECT_NEAR(filter->sharedMesh()->uv()[i].y, window[i].y, 1e-6f);
    }
    // The masks need the plain 0 to 1 square, as the first channel now holds picture coordinates.
    EXPECT_EQ(filter->sharedMesh()->uv2(),
              (std::vector<engine::Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // The template's mesh is not touched.
    auto* templateFilter =
        pieceTemplate->GetComponentInChildren<engine::MeshFilter>(true)->sharedMesh();
    // The cut must write to a mesh of its own, or later pieces and boards would start from altered
    // coordinates. Despite its name, templateFilter holds the mesh.
    EXPECT_TRUE(templateFilter->uv2().empty());
    // The one-unit quad shows three cells each way, so it is drawn three times as large.
    EXPECT_EQ(corner->sceneObject()->transform()->localScale(), engine::Vector3(3, 3, 3));

    engine::Renderer* renderer = corner->GetRenderer();
    EXPECT_EQ(renderer->sortingLayerName(), "InteractablePieces");
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(block.GetTexture("_Mask"), straight);   // left border
    EXPECT_EQ(block.GetTexture("_Mask4"), straight);  // bottom border
    const int right = corner->EdgeSetup.RightEdgeSelfCorrectIndex;
    // The sign picks the list and the shape number less one picks the entry. The corner's right
    // side is shape 1, hence index 0 in either list.
    EXPECT_EQ(block.GetTexture("_Mask2"), right > 0 ? knobs[0] : hollows[0]);
}

TEST_F(JigsawCuttingTest, EveryPieceOfABoardStartsWithOneMaterialCarryingTheShadowColour) {
    Cut(3, 2);
    engine::Material* shared = cutter->boardMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->shaderName(), "Tamblin/Jigsaw");
    EXPECT_EQ(shared->GetColor("_ShadowColor"), engine::Color(0, 0, 0, 0.5f));
    for (const auto& piece : cutter->pieces)
        EXPECT_EQ(piece->GetRenderer()->sharedMaterial(), shared);
    // The colour is copied into the material at the cut, so a later change to the cutter leaves
    // the present board as it was.
    cutter->shadowColor = engine::Color(1, 0, 0, 1);
    EXPECT_EQ(shared->GetColor("_ShadowColor"), engine::Color(0, 0, 0, 0.5f));
    Frames(1);
    for (const auto& piece : cutter->pieces) EXPECT_FALSE(piece);  // the carriers are gone
}

TEST_F(JigsawCuttingTest, MissingMasksLeaveEdgesStraightWithAnError) {
    // Three knobs now face a single hollow. Only a shape with both masks can be used, which leaves
    // shape 1, so the numbers below stay between -1 and 1.
    cutter->invertedConnectorMasks.resize(1);
    Cut(3, 2);
    EXPECT_TRUE(log.Matches("1 hollows for 3 connector masks"));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_LE(std::abs(Edge(x, y).RightEdgeSelfCorrectIndex), 1);
            EXPECT_LE(std::abs(Edge(x, y).TopEdgeSelfCorrectIndex), 1);
        }
    // The error costs shapes, not the board: all six pieces still arrive.
    EXPECT_EQ(board->Compounds().size(), 6u);

    board->Reset();
    cutter->connectorMasks.clear();
    Cut(3, 2);
    EXPECT_TRUE(log.Matches("no connector masks; every edge stays straight"));
    EXPECT_EQ(Connectors(), 0);
}

TEST_F(JigsawCuttingTest, ATemplateMissingItsPartsIsNamedAndNoBoardIsCut) {
    // Each half of this test breaks one template, so that the message can be tied to one missing
    // part.
    pieceTemplate->GetComponent<JigsawPuzzlePiece>()->PieceObject = nullptr;
    Cut(3, 2);
    EXPECT_TRUE(log.Matches("Jigsaw piece template \"Cut Piece\" has no PieceObject; no board"));
    EXPECT_TRUE(board->Compounds().empty());

    // Mended first, so that the second cut gets past this check and reaches the board-piece
    // template. The quad is the template's only child.
    pieceTemplate->GetComponent<JigsawPuzzlePiece>()->PieceObject =
        pieceTemplate->transform()->GetChild(0)->sceneObject();
    board->puzzlePiecePrefab->GetComponent<PuzzlePiece>()->pointEffector2d = nullptr;
    Cut(3, 2);
    EXPECT_TRUE(log.Matches("board-piece template \"Board Piece\" has no point effector"));
    EXPECT_TRUE(board->Compounds().empty());
    EXPECT_TRUE(cutter->pieces.empty());
    // Both refusals come before any piece takes a shape, so the counters have not moved.
    EXPECT_EQ(JigsawEdge::HorizontalIndexCounter(), 0);
}

}  // namespace
}  // namespace jigsaw_test
