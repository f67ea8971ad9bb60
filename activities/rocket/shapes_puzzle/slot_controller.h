#pragma once
// One slot of the shapes puzzle's rocket silhouette: it takes exactly one piece of its kind. The
// potential piece is the last piece of its kind that entered it; only that one may drop in.
#include "activities/rocket/shapes_puzzle/shape_kinds.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class SlotController : public engine::GameBehaviour {
    ENGINE_OBJECT(SlotController, engine::GameBehaviour)
public:
    PieceEnum PieceType() const { return pieceType; }
    // Where a piece settles: the world position of the slot's rectangle (its own transform
    // without one).
    engine::Vector3 TargetPosition() const;
    void FillSlot() { _isFilled = true; }
    bool IsFilled() const { return _isFilled; }
    void AssignPotentialPiece(engine::SceneObject* piece) { _potentialPiece = piece; }
    void RemovePotentialPiece() { _potentialPiece = nullptr; }
    bool IsPotentialPiece(const engine::SceneObject* piece) const {
        return piece && _potentialPiece.get() == piece;
    }
    bool CanPieceFillSlot(PieceEnum kind) const { return kind == pieceType && !_isFilled; }

    PieceEnum pieceType = PieceEnum::Triangle;
    engine::Ref<engine::RectTransform> rectTransform;

private:
    bool _isFilled = false;
    engine::Ref<engine::SceneObject> _potentialPiece;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
