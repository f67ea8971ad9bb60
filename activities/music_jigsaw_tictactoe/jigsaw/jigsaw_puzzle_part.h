#pragma once
// The root of a cut piece as the cutter makes it (the carrier): its four connector indices, its
// grid place and `PieceObject`, the child with the quad's mesh filter and renderer that the
// board takes over. The carrier itself is destroyed once the board is built.
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_edge.h"
#include "engine/core/object.h"
#include "engine/math/vector2int.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tamblin::Activities::Jigsaw {

class JigsawPuzzlePiece : public engine::GameBehaviour {
    ENGINE_OBJECT(JigsawPuzzlePiece, engine::GameBehaviour)
public:
    void Awake() override;

    // The renderer of `PieceObject`; null when it has none.
    engine::Renderer* GetRenderer() const;

    JigsawEdge EdgeSetup;
    engine::Ref<engine::SceneObject> PieceObject;
    engine::Vector2Int Coord;

private:
    engine::Ref<engine::Renderer> renderer_;
    engine::Ref<engine::Transform> transform_;
    engine::Ref<engine::Transform> pieceTransform_;
};

}  // namespace Tamblin::Activities::Jigsaw
