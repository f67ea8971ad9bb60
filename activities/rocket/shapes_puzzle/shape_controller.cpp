/*
 * Moves one puzzle piece between its box cell, the finger and a slot. The drag handler lifts the
 * piece out of the box layout and follows the pointer, while trigger contacts keep track of the
 * slot a drop would count for. The drop handler then starts either a glide to that slot or a jump
 * back to the box. The physics step detects the arrival and finishes the move, by placing the
 * piece or by returning it to its cell. Initialize has to run first, because it supplies the
 * canvas that pointer positions are read through.
 */
#include "activities/rocket/shapes_puzzle/shape_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/rocket/shapes_puzzle/slot_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

namespace {
// Compared with squared distances, so 1e-10 here means points about 0.00001 units apart.
constexpr float kSameSpot = 1e-10f;

// Looks at x and y only, so a difference in depth does not keep a piece from arriving. The test is
// strict: a tolerance of 0 matches nothing, not even equal points.
bool Within(const engine::Vector3& a, const engine::Vector3& b, float tolerance) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}
}  // namespace

void PieceController::Initialize(engine::Canvas* canvas) {
    _wrongPositionCount = 0;
    _hasToSignal = false;
    _canvas = canvas;
    _potentialSlots.clear();
    _goToTargetVelocity = engine::Vector3::zero();
    ResetTriggers();
    if (animator) animator->SetTrigger(FadeIn);
    StartCoroutine(AllowDragAfterDelay());
}

engine::Routine PieceController::AllowDragAfterDelay() {
    co_await engine::WaitForSeconds(kDragDelay);
    _canBeDragged = true;
}

engine::Vector3 PieceController::PiecePosition() const {
    return rectTransform ? rectTransform->position() : transform()->position();
}

// A zero _originalPosition stands for "not dragged yet". The first drag replaces it and nothing
// sets it back, so every wrong drop returns the piece to the same spot.
bool PieceController::NeverDragged() const {
    return _originalPosition.sqrMagnitude() < kSameSpot;
}

// Climbs from the piece through its cell (1), the column (2) and the grid (3) to the grid's parent
// (4).
engine::Transform* PieceController::LayerAboveBox() const {
    // A shallower hierarchy than the template's keeps the highest ancestor there is.
    engine::Transform* layer = transform();
    for (int i = 0; i < kLayerAboveBox && layer->parent(); ++i) layer = layer->parent();
    return layer;
}

// Keeps the world position, so the piece does not shift as it changes parent. Call it only while
// the piece is in its cell: from the upper layer it would climb further levels.
void PieceController::LeaveBoxLayout() {
    if (engine::Transform* layer = LayerAboveBox(); layer != transform()) {
        transform()->SetParent(layer, true);
    }
}

void PieceController::DragHandler(engine::BaseEventData* eventData) {
    if (!_canBeDragged) return;
    // Happens once per trip out of the box: landing back clears _originalParent, so the next drag
    // records the cell and index again.
    if (!_originalParent) {
        _originalParent = transform()->parent();
        _originalSiblingIndex = transform()->GetSiblingIndex();
        LeaveBoxLayout();
    }
    // Raised on each drag event that gets this far, not just the first; the puzzle keeps a flag of
    // its own to play the drag sound once.
    OnPieceDragStarted.Invoke();
    if (_hasBeenDroppedInPosition) return;
    // Read after the change of parent, which kept the world position, so this is still the place
    // in the box.
    if (NeverDragged()) {
        _originalPosition = PiecePosition();
        if (trigger) trigger->SetEnabled(true);
    }
    auto* pointer = dynamic_cast<engine::PointerEventData*>(eventData);
    if (!pointer || !_canvas) return;
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(_canvas->transform());
    if (!canvasRect) return;
    // The camera the canvas reads screen points through: none for an overlay, whatever camera
    // the activity handed it.
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *canvasRect, pointer->position, _canvas->eventCamera(), local)) {
        return;
    }
    transform()->SetPosition(canvasRect->TransformPoint({local.x, local.y, 0}));
}

void PieceController::DropHandler(engine::BaseEventData*) {
    if (!_canBeDragged || _hasBeenDroppedInPosition) return;
    // Contact alone is not enough: the slot must still be empty and must itself hold this piece as
    // its candidate.
    if (_isPositioned && _lastPotentialSlot && !_lastPotentialSlot->IsFilled() &&
        _lastPotentialSlot->IsPotentialPiece(sceneObject())) {
        _hasBeenDroppedInPosition = true;
        _targetSlot = _lastPotentialSlot->sceneObject();
        _placementTime = placementTime;
        _goToTargetVelocity = engine::Vector3::zero();
        _moveToSlot = true;
        return;
    }
    // Dragging stays off during the jump; FixedUpdate turns it on again when the piece has landed.
    _isPositioned = false;
    _canBeDragged = false;
    MoveToBox(_originalPosition);
    // Counted before the event is raised, because the puzzle's handler reads HasToSignal. The
    // first wrong drop gives 1 and no slot hint; the second gives 2 and sets the flag, which then
    // stays set until Initialize.
    ++_wrongPositionCount;
    if (_wrongPositionCount > 1) _hasToSignal = true;
    OnWrongPiecePlaced.Invoke(sceneObject());
}

void PieceController::TapHandler(engine::BaseEventData*) {
    const bool inBox =
        NeverDragged() || (PiecePosition() - _originalPosition).sqrMagnitude() < kSameSpot;
    // A piece in or on its way to a slot has left its cell: its parent is the board's layer.
    if (!inBox || _isReactingToTap || _moveToSlot || _isPlaced) return;
    _isReactingToTap = true;
    OnPieceTapped.Invoke();
    engine::Transform* cell = transform()->parent();
    auto punch =
        cell ? engine::TweenPunchScale(cell, {0.15f, 0.15f, 0.15f}, kTapPunchSeconds, 0, 0.2f)
             : nullptr;
    // Without a punch no completion would clear the flag, and later taps would be ignored.
    if (!punch) {
        _isReactingToTap = false;
        return;
    }
    // The piece can be destroyed while its cell is still being punched, so the callback checks a
    // live reference.
    engine::Ref<PieceController> self = this;
    punch->OnComplete([self] {
        if (self) self->_isReactingToTap = false;
    });
}

// A dragged piece has already left the box, but the tutorial's has not, so it is lifted out here.
// The glide itself runs in FixedUpdate, starting from rest.
void PieceController::MoveToSlot(engine::SceneObject* slot, bool isTutorial) {
    if (isTutorial) LeaveBoxLayout();
    _targetSlot = slot;
    _placementTime = isTutorial ? tutorialPlacementTime : placementTime;
    _goToTargetVelocity = engine::Vector3::zero();
    _moveToSlot = true;
}

// Running tweens are killed first so that two do not drive the same transform. The jump has no
// completion callback: FixedUpdate polls IsPieceInBox against the position stored here.
void PieceController::MoveToBox(const engine::Vector3& position) {
    _moveToBox = true;
    _targetBoxPosition = position;
    engine::Tween::KillTweens(transform());
    engine::TweenJump(transform(), position, kJumpHeight, 1, kJumpSeconds, false);
}

bool PieceController::IsPieceInPosition() const {
    if (!_targetSlot) return false;
    return Within(transform()->position(), _targetSlot->transform()->position(),
                  inPositionTolerance);
}

bool PieceController::IsPieceInBox() const {
    return Within(transform()->position(), _targetBoxPosition, inBoxPositionTolerance);
}

void PieceController::FixedUpdate() {
    if (_moveToSlot) {
        if (!_targetSlot) {
            // The slot went with its puzzle: nothing left to glide to.
            _moveToSlot = false;
        } else {
            // SmoothDamp carries its speed from step to step in _goToTargetVelocity, which is why
            // each new glide starts by zeroing it.
            transform()->SetPosition(engine::Vector3::SmoothDamp(
                transform()->position(), _targetSlot->transform()->position(), _goToTargetVelocity,
                _placementTime, engine::Mathf::Infinity, engine::Time::fixedDeltaTime()));
            if (IsPieceInPosition()) {
                _moveToSlot = false;
                // Taken from the target, since a tutorial piece may reach its slot without a
                // trigger contact having set this; PlacePiece does nothing without it.
                _lastPotentialSlot = _targetSlot->GetComponent<SlotController>();
                PlacePiece();
            }
        }
    }
    if (_moveToBox && IsPieceInBox()) {
        // The jump is stopped before the exact position is set, or its next update could move the
        // piece off again.
        engine::Tween::KillTweens(transform());
        _canBeDragged = true;
        _moveToBox = false;
        transform()->SetPosition(_targetBoxPosition);
        if (_originalParent) {
            transform()->SetParent(_originalParent.get(), true);
            transform()->SetSiblingIndex(_originalSiblingIndex);
        }
        _originalParent = nullptr;
    }
}

// The slot is filled and the piece locked before the event goes out, so listeners already see the
// finished placement.
void PieceController::PlacePiece() {
    if (!_lastPotentialSlot) return;
    transform()->SetPosition(_lastPotentialSlot->TargetPosition());
    _lastPotentialSlot->FillSlot();
    _canBeDragged = false;
    _isPlaced = true;
    OnCorrectPiecePlaced.Invoke(sceneObject());
}

void PieceController::ResetTriggers() {
    if (!animator) return;
    for (std::string_view name : {FadeIn, FadeOut, Wobble, Idle}) animator->ResetTrigger(name);
}

void PieceController::DisablePiece() {
    ResetTriggers();
    if (animator) animator->SetTrigger(FadeOut);
}

// The piece's own size times its scale: a sizeX of 200 at scale 0.5 counts as 100.
float PieceController::SizeX() const {
    return static_cast<float>(sizeX) * transform()->localScale().x;
}

float PieceController::SizeY() const {
    return static_cast<float>(sizeY) * transform()->localScale().y;
}

// The newest matching contact becomes the drop target; earlier ones stay in the list as fallbacks
// for when this slot is left.
void PieceController::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* slot = other ? other->GetComponent<SlotController>() : nullptr;
    if (!slot || !slot->CanPieceFillSlot(pieceType)) return;
    _lastPotentialSlot = slot;
    _isPositioned = true;
    _potentialSlots.emplace_back(slot);
    slot->AssignPotentialPiece(sceneObject());
    const std::string slotName = slot->sceneObject()->name();
    const std::string pieceName = sceneObject()->name();
    engine::Debug::Log("Slot " + slotName + " added to " + pieceName + " potential list");
    engine::Debug::Log("Slot " + slotName + " is the new potential slot for " + pieceName);
}

// Falls back to the oldest slot still touched. After entering A and then B the target is B;
// leaving B leaves A in the list, and A becomes the target again. A filled slot is ignored, so a
// placed piece keeps its slot.
void PieceController::OnTriggerExit2D(engine::Collider2D* other) {
    auto* slot = other ? other->GetComponent<SlotController>() : nullptr;
    if (!slot || slot->PieceType() != pieceType || slot->IsFilled()) return;
    std::erase_if(_potentialSlots,
                  [slot](const engine::Ref<SlotController>& s) { return s.get() == slot; });
    // _lastPotentialSlot is not cleared when no other slot remains, so it means a current contact
    // only together with this flag.
    _isPositioned = false;
    const std::string pieceName = sceneObject()->name();
    for (const auto& next : _potentialSlots) {
        if (!next || next->PieceType() != pieceType) continue;
        _lastPotentialSlot = next;
        _isPositioned = true;
        next->AssignPotentialPiece(sceneObject());
        engine::Debug::Log("Slot " + next->sceneObject()->name() +
                           " is the new potential slot for " + pieceName);
        break;
    }
    slot->RemovePotentialPiece();
    engine::Debug::Log("Slot " + slot->sceneObject()->name() + " removed from " + pieceName +
                       " potential list");
}

// The three handlers are registered by name because the template binds its pointer events to them.
ENGINE_REGISTER(PieceController, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.ShapesPuzzle.PieceController",
                t.Field("pieceType", &PieceController::pieceType);
                t.Field("snapDistance", &PieceController::snapDistance);
                t.Field("rectTransform", &PieceController::rectTransform);
                t.Field("trigger", &PieceController::trigger);
                t.Field("animator", &PieceController::animator);
                t.Field("placementTime", &PieceController::placementTime);
                t.Field("tutorialPlacementTime", &PieceController::tutorialPlacementTime);
                t.Field("returnToBoxTime", &PieceController::returnToBoxTime);
                t.Field("inPositionTolerance", &PieceController::inPositionTolerance);
                t.Field("inBoxPositionTolerance", &PieceController::inBoxPositionTolerance);
                t.Field("sizeX", &PieceController::sizeX);
                t.Field("sizeY", &PieceController::sizeY);
                t.Method("DragHandler", &PieceController::DragHandler);
                t.Method("DropHandler", &PieceController::DropHandler);
                t.Method("TapHandler", &PieceController::TapHandler))

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
