#pragma once
// One draggable piece of the shapes puzzle's box. It follows the finger, glides into the slot it
// last entered when dropped there (or in the tutorial), jumps back to where it was first dragged
// from after a wrong drop (the second wrong drop asks for a slot hint), and wobbles its box cell
// when tapped in the box. Contacts with slots come from its 2D trigger, switched on at the first
// drag; the glide and the arrival of the jump are tested on the physics step.
#include <string_view>
#include <vector>

#include "activities/rocket/shapes_puzzle/shape_kinds.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class BaseEventData;
class Canvas;
class Collider2D;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class SlotController;

class PieceController : public engine::GameBehaviour {
    ENGINE_OBJECT(PieceController, engine::GameBehaviour)
public:
    static constexpr std::string_view FadeIn = "FadeIn";
    static constexpr std::string_view FadeOut = "FadeOut";
    static constexpr std::string_view Wobble = "Wobble";
    static constexpr std::string_view Idle = "Idle";
    static constexpr float kDragDelay = 0.5f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kJumpHeight = 0.1f;
    static constexpr float kTapPunchSeconds = 0.4f;
    // Levels up from the piece to the layer drawn above the box.
    static constexpr int kLayerAboveBox = 4;

    void Initialize(engine::Canvas* canvas);
    // Bound on the template to the pointer's drag, end of drag and click.
    void DragHandler(engine::BaseEventData* eventData);
    void DropHandler(engine::BaseEventData* eventData);
    void TapHandler(engine::BaseEventData* eventData);
    void MoveToSlot(engine::SceneObject* slot, bool isTutorial);
    void MoveToBox(const engine::Vector3& position);
    void PauseDrag() { _canBeDragged = false; }
    void ResumeDrag() { _canBeDragged = true; }
    void ResetTriggers();
    void DisablePiece();
    bool IsPieceInPosition() const;
    bool IsPieceInBox() const;
    void PlacePiece();

    PieceEnum PieceType() const { return pieceType; }
    float SnapDistance() const { return snapDistance; }
    bool HasToSignal() const { return _hasToSignal; }
    float SizeX() const;
    float SizeY() const;
    float Area() const { return SizeX() * SizeY(); }
    bool CanBeDragged() const { return _canBeDragged; }
    int WrongPositionCount() const { return _wrongPositionCount; }
    SlotController* LastPotentialSlot() const { return _lastPotentialSlot.get(); }

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    engine::Event<engine::SceneObject*> OnCorrectPiecePlaced;
    engine::Event<engine::SceneObject*> OnWrongPiecePlaced;
    engine::Event<> OnPieceDragStarted;
    engine::Event<> OnPieceTapped;

    PieceEnum pieceType = PieceEnum::Triangle;
    float snapDistance = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Collider2D> trigger;
    engine::Ref<engine::Animator> animator;
    float placementTime = 0;
    float tutorialPlacementTime = 0;
    float returnToBoxTime = 0;  // read by nothing: the jump back lasts kJumpSeconds
    float inPositionTolerance = 0;
    float inBoxPositionTolerance = 0;
    int sizeX = 0;
    int sizeY = 0;

private:
    engine::Routine AllowDragAfterDelay();
    engine::Vector3 PiecePosition() const;
    bool NeverDragged() const;
    void LeaveBoxLayout();
    engine::Transform* LayerAboveBox() const;

    bool _isPositioned = false;
    bool _hasBeenDroppedInPosition = false;
    bool _canBeDragged = false;
    bool _moveToSlot = false;
    float _placementTime = 0;
    engine::Vector3 _originalPosition = engine::Vector3::zero();
    engine::Vector3 _goToTargetVelocity = engine::Vector3::zero();
    engine::Ref<engine::SceneObject> _targetSlot;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<SlotController> _lastPotentialSlot;
    std::vector<engine::Ref<SlotController>> _potentialSlots;
    engine::Ref<engine::Transform> _originalParent;
    int _originalSiblingIndex = 0;
    bool _moveToBox = false;
    engine::Vector3 _targetBoxPosition = engine::Vector3::zero();
    bool _hasToSignal = false;
    int _wrongPositionCount = 0;
    bool _isReactingToTap = false;
    bool _isPlaced = false;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
