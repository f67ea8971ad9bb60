/*
 * Cuts a picture into pieces by making one template copy per cell, row by row from y = 0, and
 * giving each a texture window and four edge masks. BuildPieces checks its inputs before it
 * changes any state, then appends each piece to `pieces` and at once picks its connectors, because
 * the left and bottom ones are negated from pieces already in the list. The finished PieceObjects
 * go to the board controller in one call, and the carriers are destroyed after it.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_part_manager.h"

#include <fmt/format.h>

#include <cstdlib>

#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_controller.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::Jigsaw {

namespace {
// In the order left, right, top, bottom; HandlePieceSelfCorrectingMask picks them by these
// positions.
const std::string kMaskProperties[] = {"_Mask", "_Mask2", "_Mask3", "_Mask4"};
}  // namespace

// The checks stop at the first failure, so the text names one missing part. BuildPieces relies on
// them when it uses each copy's carrier and PieceObject without a test of its own.
std::string JigsawPieceManager::MissingPartOf(engine::SceneObject* piecePrefab) {
    if (!piecePrefab) return "Jigsaw piece template: none given";
    auto* carrier = piecePrefab->GetComponent<JigsawPuzzlePiece>();
    if (!carrier)
        return fmt::format("Jigsaw piece template \"{}\" has no JigsawPuzzlePiece",
                           piecePrefab->name());
    if (!carrier->PieceObject)
        return fmt::format("Jigsaw piece template \"{}\" has no PieceObject", piecePrefab->name());
    auto* filter = piecePrefab->GetComponentInChildren<engine::MeshFilter>(true);
    if (!filter || !filter->sharedMesh())
        return fmt::format("Jigsaw piece template \"{}\" has no mesh filter with a mesh",
                           piecePrefab->name());
    if (!piecePrefab->GetComponentInChildren<engine::Renderer>(true))
        return fmt::format("Jigsaw piece template \"{}\" has no renderer", piecePrefab->name());
    return {};
}

void JigsawPieceManager::BuildPieces(const JigsawPuzzleSetting& setting,
                                     engine::SceneObject* piecePrefab) {
    PuzzleController* board = PuzzleController::Instance();
    std::string missing = MissingPartOf(piecePrefab);
    if (missing.empty() && !board) missing = "Jigsaw cutter: no board controller to build on";
    if (missing.empty() && (!setting.ImageThumbnail || !setting.ImageThumbnail->texture()))
        missing = "Jigsaw cutter: the setting has no picture";
    if (missing.empty() && (setting.rows < 1 || setting.cols < 1))
        missing = fmt::format("Jigsaw cutter: cannot cut {} across and {} down", setting.rows,
                              setting.cols);
    // Each check runs only while nothing is missing, so `board` is non-null by the time it is
    // asked here.
    if (missing.empty()) missing = board->MissingPartOfTemplate();
    if (!missing.empty()) {
        engine::Debug::LogError(missing + "; no board is cut", this);
        return;
    }
    // Reported here once per board, because NextConnector falls back to a straight edge silently
    // for each side.
    if (connectorMasks.empty())
        engine::Debug::LogError("Jigsaw cutter: no connector masks; every edge stays straight",
                                this);
    else if (invertedConnectorMasks.size() < connectorMasks.size())
        engine::Debug::LogError(
            fmt::format("Jigsaw cutter: {} hollows for {} connector masks; the edges of the "
                        "connectors without one stay straight",
                        invertedConnectorMasks.size(), connectorMasks.size()),
            this);

    cols = setting.cols;
    rows = setting.rows;
    // The last board's carriers were destroyed after its build; entries left over would be
    // dereferenced again when `cut` is filled.
    pieces.clear();
    // HandlePieceProperties writes into this table by [x][y], so it must have its full size before
    // the first piece is made.
    interactableRenderers.assign(
        static_cast<std::size_t>(rows),
        std::vector<engine::Ref<engine::Renderer>>(static_cast<std::size_t>(cols)));

    engine::Texture2D* picture = setting.ImageThumbnail->texture();
    engine::Material* material = engine::Material::Create(JigsawShader);
    material->SetMainTexture(picture);
    material->SetColor("_ShadowColor", shadowColor);
    boardMaterial_ = material;

    // `rows` counts the pieces across, so it divides the width: 3 across and 2 down give cells 1/3
    // wide and 1/2 high.
    const float cellWidth = 1.0f / static_cast<float>(rows);
    const float cellHeight = 1.0f / static_cast<float>(cols);
    // With x running inside y, piece (x, y) sits at index y * rows + x. At 3 across, (1, 1) is
    // entry 4, its left neighbour entry 3 and the one below it entry 1.
    for (int y = 0; y < cols; ++y)
        for (int x = 0; x < rows; ++x) {
            engine::SceneObject* made = HandlePieceProperties(
                piecePrefab, kPieceNamePrefix, material, x, y, cellWidth, cellHeight);
            auto* piece = made->GetComponent<JigsawPuzzlePiece>();
            piece->Coord = {x, y};
            // The mask step takes the new piece to be the last entry and reads its Coord, so both
            // must be in place before that call.
            pieces.emplace_back(piece);
            HandlePieceSelfCorrectingMask(piece);
        }

    // The board counts its rows downwards and its columns across, the reverse of the setting: 3
    // across and 2 down become 2 rows and 3 columns.
    board->SetRows(cols);
    board->SetColumns(rows);
    board->AdjustCamera();

    std::vector<engine::SceneObject*> cut;
    cut.reserve(pieces.size());
    for (auto& piece : pieces) cut.push_back(piece->PieceObject.get());
    board->BuildPuzzles(cut, static_cast<float>(picture->width()),
                        static_cast<float>(picture->height()));
    // Must follow BuildPuzzles, which takes the PieceObjects over from these carriers. The list
    // itself is not emptied until the next build.
    for (auto& piece : pieces)
        if (piece) engine::Object::Destroy(piece->sceneObject());
}

engine::SceneObject* JigsawPieceManager::HandlePieceProperties(engine::SceneObject* piecePrefab,
                                                               std::string_view namePrefix,
                                                               engine::Material* material, int x,
                                                               int y, float cellWidth,
                                                               float cellHeight) {
    engine::SceneObject* made = engine::Instantiate(piecePrefab);
    made->SetName(fmt::format("{} X: {} Y: {}", namePrefix, x, y));
    made->transform()->SetLocalScale({pieceScale, pieceScale, pieceScale});

    if (auto* renderer = made->GetComponentInChildren<engine::Renderer>(true)) {
        renderer->SetSortingLayerName(std::string(kSortingLayer));
        renderer->SetSharedMaterial(material);
    }
    if (auto* filter = made->GetComponentInChildren<engine::MeshFilter>(true)) {
        engine::Mesh* mesh = filter->mesh();
        std::vector<engine::Vector2> uv;
        mesh->GetUVs(0, uv);
        // The quad's own coordinates are saved for the masks before channel 0 is overwritten; in
        // the other order the masks would be read through the picture window.
        mesh->SetUVs(1, uv);
        const float w = cellWidth, h = cellHeight;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // The window reaches one cell beyond the piece on each side, so border pieces go outside
        // 0..1: at 3 across and 2 down, piece (1, 0) spans u 0 to 1 and v -0.5 to 1. The
        // template's four vertices must come in this order, left before right and low v before
        // high.
        mesh->SetUVs(0, {{(fx - 1) * w, (fy - 1) * h},
                         {(fx + 2) * w, (fy - 1) * h},
                         {(fx - 1) * w, (fy + 2) * h},
                         {(fx + 2) * w, (fy + 2) * h}});
    }
    // A piece outside the current grid is still made and returned, but not recorded.
    if (auto* piece = made->GetComponent<JigsawPuzzlePiece>();
        piece && x >= 0 && x < rows && y >= 0 && y < cols)
        interactableRenderers[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
            piece->GetRenderer();
    return made;
}

// The shape cycles through 1..n: with 3 masks, counter 4 gives shape 2. A draw of 0 or 1 becomes
// the sign -1 or 1. No masks returns early, which also avoids the modulo by zero.
int JigsawPieceManager::NextConnector(int counter) const {
    const int n = static_cast<int>(connectorMasks.size());
    if (n == 0) return 0;
    const int shape = counter % n + 1;
    const int sign = engine::Random::Range(0, 2) * 2 - 1;
    // The sign does not matter here: the neighbour gets the negated index, so one of the two sides
    // needs the hollow either way. With 3 connectors and 2 hollows, shape 3 becomes a straight
    // edge.
    if (static_cast<std::size_t>(shape) > invertedConnectorMasks.size()) return 0;
    return sign * shape;
}

engine::Texture* JigsawPieceManager::MaskFor(int index) const {
    // Zero has to leave first, since it would wrap to a huge slot below. Otherwise 2 reads
    // connectorMasks[1] and -2 reads invertedConnectorMasks[1].
    if (index == 0) return edgeMask.get();
    const auto slot = static_cast<std::size_t>(std::abs(index) - 1);
    const auto& masks = index > 0 ? connectorMasks : invertedConnectorMasks;
    return slot < masks.size() ? masks[slot].get() : nullptr;
}

// Left and bottom are copied with the sign turned from the neighbours' right and top, while right
// and top are newly drawn for pieces still to come. A left neighbour whose right index is 2 gives
// this piece -2 on its left.
void JigsawPieceManager::HandlePieceSelfCorrectingMask(JigsawPuzzlePiece* piece) {
    engine::Renderer* renderer = piece->GetRenderer();
    engine::MaterialPropertyBlock block;
    if (renderer) renderer->GetPropertyBlock(block);
    block.SetColor("_Color", engine::Color(1, 1, 1, 1));

    const int x = piece->Coord.x, y = piece->Coord.y;
    const std::size_t last = pieces.size() - 1;
    JigsawEdge& edge = piece->EdgeSetup;

    // The test on x matters because at x = 0 the entry before is the far end of the row below, not
    // a neighbour.
    edge.LeftEdgeSelfCorrectIndex =
        x > 0 && last >= 1 ? -pieces[last - 1]->EdgeSetup.RightEdgeSelfCorrectIndex : 0;
    block.SetTexture(kMaskProperties[0], MaskFor(edge.LeftEdgeSelfCorrectIndex));

    int& horizontal = JigsawEdge::HorizontalIndexCounter();
    edge.RightEdgeSelfCorrectIndex = x < rows - 1 ? NextConnector(horizontal) : 0;
    // The counter moves on for border pieces too. With 3 masks and 3 pieces across, it advances by
    // 3 per row, so a column repeats its shape in every row and only the sign varies.
    ++horizontal;
    block.SetTexture(kMaskProperties[1], MaskFor(edge.RightEdgeSelfCorrectIndex));

    int& vertical = JigsawEdge::VerticalIndexCounter();
    edge.TopEdgeSelfCorrectIndex = y < cols - 1 ? NextConnector(vertical) : 0;
    ++vertical;
    block.SetTexture(kMaskProperties[2], MaskFor(edge.TopEdgeSelfCorrectIndex));

    const auto below = static_cast<std::size_t>(rows);
    edge.BottomEdgeSelfCorrectIndex =
        y > 0 && last >= below ? -pieces[last - below]->EdgeSetup.TopEdgeSelfCorrectIndex : 0;
    block.SetTexture(kMaskProperties[3], MaskFor(edge.BottomEdgeSelfCorrectIndex));

    if (renderer) renderer->SetPropertyBlock(block);
}

}  // namespace Tamblin::Activities::Jigsaw

namespace tj = Tamblin::Activities::Jigsaw;
ENGINE_REGISTER(tj::JigsawPieceManager, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.JigsawPieceManager",
                t.Field("JigsawShader", &tj::JigsawPieceManager::JigsawShader);
                t.Field("connectorMasks", &tj::JigsawPieceManager::connectorMasks);
                t.Field("invertedConnectorMasks", &tj::JigsawPieceManager::invertedConnectorMasks);
                t.Field("edgeMask", &tj::JigsawPieceManager::edgeMask);
                t.Field("shadowColor", &tj::JigsawPieceManager::shadowColor);
                t.Field("pieceScale", &tj::JigsawPieceManager::pieceScale);
                t.Field("lenMaxThreshold", &tj::JigsawPieceManager::lenMaxThreshold);
                t.Field("lenMinThreshold", &tj::JigsawPieceManager::lenMinThreshold))
