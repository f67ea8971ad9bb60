/*
 * Caches the carrier's renderer and transforms when it wakes, and can hand out the PieceObject's
 * renderer even before that.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_puzzle_part.h"

#include "engine/content/field_codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::Jigsaw {

void JigsawPuzzlePiece::Awake() {
    transform_ = transform();
    if (!PieceObject) return;
    renderer_ = PieceObject->GetComponent<engine::Renderer>();
    pieceTransform_ = PieceObject->transform();
}

// Without a cached renderer, because Awake has not run or found none, the lookup is repeated on
// each call; callers must be ready for null.
engine::Renderer* JigsawPuzzlePiece::GetRenderer() const {
    if (renderer_) return renderer_.get();
    return PieceObject ? PieceObject->GetComponent<engine::Renderer>() : nullptr;
}

}  // namespace Tamblin::Activities::Jigsaw

ENGINE_REGISTER(Tamblin::Activities::Jigsaw::JigsawPuzzlePiece, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.JigsawPuzzlePiece",
                t.Field("PieceObject",
                        &Tamblin::Activities::Jigsaw::JigsawPuzzlePiece::PieceObject))
