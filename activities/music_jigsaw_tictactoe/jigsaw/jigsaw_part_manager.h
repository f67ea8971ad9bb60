#pragma once
// The cutter: turns the chosen picture into a grid of pieces without copying a pixel. Each piece
// is a quad showing a three-by-three-cell window of the whole picture through its first texture
// channel; the jigsaw program cuts the outline out of it with four edge masks read through the
// second channel, chosen per side by connector index (jigsaw_edge.h). Every piece of a board
// shares one material; the masks and the tint go through each renderer's property block. Once
// cut, the pieces go to the board controller (PuzzleController::Instance).
//
// Bad content is reported, not trusted: without connector masks every edge stays straight, and
// a connector without its hollow leaves its edges straight (an error each board); a piece
// template or board template missing its parts, no picture or no board controller is an error
// naming what is missing, and no board is cut.
#include <string>
#include <string_view>
#include <vector>

#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_puzzle_part.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_puzzle_setting.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Renderer;
class SceneObject;
}  // namespace engine

namespace Tamblin::Activities::Jigsaw {

class JigsawPieceManager : public engine::GameBehaviour {
    ENGINE_OBJECT(JigsawPieceManager, engine::GameBehaviour)
public:
    static constexpr std::string_view kPieceNamePrefix = "Interactable Piece";
    static constexpr std::string_view kSortingLayer = "InteractablePieces";

    // Cuts the setting's picture into rows x cols pieces of the template and hands them to the
    // board controller, which builds the board.
    void BuildPieces(const JigsawPuzzleSetting& setting, engine::SceneObject* piecePrefab);
    // One piece at (x, y); cell width and height in texture coordinates.
    engine::SceneObject* HandlePieceProperties(engine::SceneObject* piecePrefab,
                                               std::string_view namePrefix,
                                               engine::Material* material, int x, int y,
                                               float cellWidth, float cellHeight);
    // The four connectors of the piece just appended to `pieces`, and their masks.
    void HandlePieceSelfCorrectingMask(JigsawPuzzlePiece* piece);

    // The mask texture of a connector index (null where the content has none).
    engine::Texture* MaskFor(int index) const;
    // The material the current board's pieces started with.
    engine::Material* boardMaterial() const { return boardMaterial_.get(); }

    std::string JigsawShader;
    std::vector<engine::Ref<engine::Texture>> connectorMasks;
    std::vector<engine::Ref<engine::Texture>> invertedConnectorMasks;
    engine::Ref<engine::Texture> edgeMask;
    engine::Color shadowColor;
    float pieceScale = 3;
    float lenMaxThreshold = 1.7f;
    float lenMinThreshold = 0.45f;
    std::vector<engine::Ref<JigsawPuzzlePiece>> pieces;
    // [x][y]
    std::vector<std::vector<engine::Ref<engine::Renderer>>> interactableRenderers;
    int cols = 0;
    int rows = 0;

private:
    // Why the template cannot be cut from, empty when it can.
    static std::string MissingPartOf(engine::SceneObject* piecePrefab);
    // A connector for a side that has a neighbour; straight where the content lacks the masks.
    int NextConnector(int counter) const;

    engine::Ref<engine::Material> boardMaterial_;
};

}  // namespace Tamblin::Activities::Jigsaw
