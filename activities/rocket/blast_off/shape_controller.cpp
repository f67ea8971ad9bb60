/*
 * Runs one shape through a round: Initialize picks its look, AppearAtPosition puts it down, and
 * from then on captures, drags and slot triggers drive it. OnTriggerEnter and OnDragEnded both end
 * in PlacePiece, which fills a matching slot, ignores a wrong one during a grace, or throws the
 * shape back. Both outcomes cancel the actor's actions, which can call back into OnDragEnded while
 * the placing is still running, so flags are set before the cancel. While the actor is locked, as
 * during a throw or the flight home, new slot contacts are not judged.
 */
#include "activities/rocket/blast_off/shape_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/rocket/blast_off/slot_controller.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::BlastOff {

// Parts carries no scale for the hero's hand, so _scaleModifierWhenInVorboHand keeps the value it
// already has.
void PieceController::SetParts(const Parts& p) {
    type = p.type;
    _pieceActor = p.actor;
    _pieceRoot = p.root;
    _overlapCollider = p.overlap;
    _physicCollider = p.physic;
    theRigidbody = p.body;
    shapes.assign(p.shapes.begin(), p.shapes.end());
    _onDropSFX = p.onDrop;
    _onPickUpSFX = p.onPickUp;
    _scaleModifierWhenFree = p.freeScale;
    _shapeRootContainer = p.shapeRootContainer;
}

std::vector<engine::SceneObject*> PieceController::Shapes() const {
    std::vector<engine::SceneObject*> out;
    for (const auto& shape : shapes) out.push_back(shape.get());
    return out;
}

engine::Collider* PieceController::OverlapCollider() const {
    return _overlapCollider.get();
}

engine::Transform* PieceController::HintTarget() const {
    auto* actor = _pieceActor.get();
    return actor ? actor->Transform() : nullptr;
}

void PieceController::SetActorLocked(bool locked) const {
    auto* actor = _pieceActor.get();
    if (!actor) return;
    if (locked)
        actor->Lock();
    else
        actor->Unlock();
}

void PieceController::PlayAtPiece(Tamblin::Audio::SoundConfig* sound) const {
    if (sound) sound->PlaySoundAtTransformAndForget(transform());
}

// Starts a round and may be called again on the same shape. _isPlaced is cleared here and not in
// ResetStats, because ResetStats also runs after every wrong landing.
void PieceController::Initialize(int shapeIndex) {
    _pieceIndex = shapeIndex;
    ResetStats();
    _isPlaced = false;
    if (auto* body = theRigidbody.get()) {
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
    }
    // A shared material may serve other colliders too, so writing to it would change their bounce
    // as well. The first call swaps in a copy, and later rounds only draw a new bounciness between
    // 0.2 and 0.4 for that copy.
    if (auto* solid = _physicCollider.get(); solid && solid->sharedMaterial()) {
        if (!ownsMaterial_) {
            auto* own = engine::ConfigAsset::CreateInstance<engine::PhysicsMaterial>();
            own->SetBounciness(solid->sharedMaterial()->bounciness());
            solid->SetSharedMaterial(own);
            ownsMaterial_ = true;
        }
        solid->sharedMaterial()->SetBounciness(
            engine::Random::Range(kMinBounciness, kMaxBounciness));
    }
    for (const auto& shape : shapes)
        if (auto* object = shape.get()) object->SetActive(false);
    _currentShape = nullptr;
    _currentRenderer = nullptr;
    // An index outside the list leaves every variant hidden and both references null. With three
    // shapes, 0 to 2 select one, while -1 and 3 select none.
    if (shapeIndex >= 0 && shapeIndex < static_cast<int>(shapes.size())) {
        _currentShape = shapes[static_cast<std::size_t>(shapeIndex)];
        if (auto* shape = _currentShape.get())
            _currentRenderer = shape->GetComponentInChildren<engine::Renderer>(true);
    }
    SetVisualScale(_scaleModifierWhenFree);
    if (auto* shape = _currentShape.get()) shape->SetActive(true);
}

// Forgets slot contacts, drag and grace. A grace routine may still be waiting at this point; it
// then just sets the flag to false once more.
void PieceController::ResetStats() {
    _lastPotentialSlot = nullptr;
    _isPositioned = false;
    _isCorrect = false;
    _ignoreWrongSlot = false;
    _isDragged = false;
    _potentialSlots.clear();
}

// The position is stored even without a root, as FlyBackToStartPosition later uses it as its
// target.
void PieceController::AppearAtPosition(const engine::Vector3& position) {
    _lastPositionToAppear = position;
    if (auto* root = _pieceRoot.get()) {
        root->SetPositionAndRotation(position, engine::Quaternion::identity());
        root->sceneObject()->SetActive(true);
    }
    SetActorLocked(false);
}

// Scales the look and the overlap sphere together, so the touch area follows the visible size.
void PieceController::SetVisualScale(const engine::Vector3& scale) {
    if (auto* overlap = _overlapCollider.get()) {
        // The radius is read while _originalRadius still has its start value of -1. Every later
        // radius comes from that first one and so never compounds: 0.5 at scale 0.8 gives 0.4, and
        // scale 1 then gives 0.5 again. Only x counts for the sphere.
        if (!(_originalRadius > 0)) _originalRadius = overlap->radius();
        overlap->SetRadius(_originalRadius * scale.x);
    }
    if (auto* container = _shapeRootContainer.get()) container->SetLocalScale(scale);
}

void PieceController::ResetRotation() {
    if (auto* root = _pieceRoot.get()) root->SetLocalRotation(engine::Quaternion::identity());
}

void PieceController::CancelCapture() {
    if (auto* actor = _pieceActor.get()) actor->CancelAllActions();
}

// Carrier and flag are set before the event, so listeners already see the shape as carried.
void PieceController::OnCapturedStarted(IActor* carrier) {
    _carrier = carrier;
    _isCarriedByCharacter = true;
    if (_signalingSystem) _signalingSystem->PauseSignaling(HintTarget());
    PlayAtPiece(_onPickUpSFX.get());
    SetVisualScale(_scaleModifierWhenInVorboHand);
    OnPieceCaptureStarted.Invoke();
}

// Does not judge a landing, unlike OnDragEnded: a carried shape is placed by OnTriggerEnter as
// soon as it touches a slot.
void PieceController::OnCapturedEnded() {
    _carrier = nullptr;
    _isCarriedByCharacter = false;
    if (_signalingSystem) _signalingSystem->ResumeSignaling(HintTarget(), false, false);
    PlayAtPiece(_onDropSFX.get());
    SetVisualScale(_scaleModifierWhenFree);
    ResetRotation();
    OnPieceCaptureEnded.Invoke();
}

void PieceController::OnDragStarted() {
    PlayAtPiece(_onPickUpSFX.get());
    SetVisualScale(engine::Vector3(1, 1, 1));
    _isDragged = true;
    OnPieceDragStarted.Invoke();
}

// PlacePiece comes after the drag flag and the rotation are reset. If this call stems from a
// placement's own cancel, it finds _isPlaced set or _isPositioned cleared and places nothing.
void PieceController::OnDragEnded() {
    SetVisualScale(_scaleModifierWhenFree);
    _isDragged = false;
    ResetRotation();
    PlacePiece();
    PlayAtPiece(_onDropSFX.get());
    OnPieceDragEnded.Invoke();
}

// One matching slot among all those touched is enough, whichever was entered last. A square
// touching a circle slot and a square slot is correct; with no slots left the result is false.
void PieceController::RecomputeCorrect() {
    _isCorrect = std::any_of(_potentialSlots.begin(), _potentialSlots.end(),
                             [this](const auto& slot) { return slot && slot->IsSameType(type); });
}

void PieceController::LogSlotStep(const std::string& step) const {
    auto* last = _lastPotentialSlot.get();
    engine::Debug::Log(fmt::format(
        "[PieceController::{}] _isCarriedByCharacter: {} | _potentialSlots: {} | _isPositioned: "
        "{} | _isCorrect: {} | _lastPotentialSlot: {}",
        step, _isCarriedByCharacter, _potentialSlots.size(), _isPositioned, _isCorrect,
        last ? last->sceneObject()->name() : std::string("null")));
}

// Judges the contact at once, without waiting for the drag or the carrying to end. A contact
// refused by the first check is not recorded either.
void PieceController::OnTriggerEnter(engine::Collider* other) {
    auto* actor = _pieceActor.get();
    if ((actor && actor->IsLocked()) || _isPositioned || _isPlaced || !other) return;
    auto* slot = other->GetComponent<SlotController>();
    if (!slot) return;
    // Each slot is listed once, however often its trigger reports.
    if (std::find(_potentialSlots.begin(), _potentialSlots.end(),
                  engine::Ref<SlotController>(slot)) == _potentialSlots.end())
        _potentialSlots.emplace_back(slot);
    _lastPotentialSlot = slot;
    _isPositioned = true;
    RecomputeCorrect();
    LogSlotStep("OnTriggerEnter");
    PlacePiece();
}

// Has no lock check, so the list stays right even while the shape is being thrown. Leaving one of
// two slots keeps the shape positioned, and correctness then depends on the slot that remains.
// Nothing is placed here; the next PlacePiece uses the result.
void PieceController::OnTriggerExit(engine::Collider* other) {
    auto* slot = other ? other->GetComponent<SlotController>() : nullptr;
    if (!slot) return;
    std::erase(_potentialSlots, engine::Ref<SlotController>(slot));
    _isPositioned = !_potentialSlots.empty();
    RecomputeCorrect();
    LogSlotStep("OnTriggerExit");
}

// Decides what a landing means, in this order: already placed, in no slot, right slot, wrong slot
// in a grace, wrong slot.
void PieceController::PlacePiece() {
    if (_isPlaced) return;
    if (!_isPositioned) {
        if (auto* container = _shapeRootContainer.get())
            container->SetLocalScale(_scaleModifierWhenFree);
        return;
    }
    if (_isCorrect) {
        CorrectPlacing();
        return;
    }
    // Cleared before WrongPlacing cancels the actor's actions. A drag ended by that cancel calls
    // PlacePiece again, which then only restores the scale and does not start a second throw.
    _isPositioned = false;
    if (_ignoreWrongSlot) {
        engine::Debug::LogWarning(kIgnoredWrongSlotWarning);
        return;
    }
    WrongPlacing();
}

void PieceController::CorrectPlacing() {
    // Set first: the cancel below ends a drag, whose end places the shape again.
    _isPlaced = true;
    if (auto* root = _pieceRoot.get()) engine::TweenKill(root, false);
    CancelCapture();
    // A copy: marking a slot may reach back into this shape.
    const auto slots = _potentialSlots;
    engine::Material* material = _currentRenderer ? _currentRenderer->sharedMaterial() : nullptr;
    // Every touched slot of this kind is filled, not just the last one. Without a renderer the
    // material is null, but the slot still counts as filled.
    for (const auto& ref : slots)
        if (auto* slot = ref.get(); slot && slot->IsSameType(type)) slot->MarkAsCorrect(material);
    // The shape is already hidden when the listeners hear of the placement.
    if (auto* root = _pieceRoot.get()) root->sceneObject()->SetActive(false);
    OnCorrectPiecePlaced.Invoke();
}

// The order matters: the cancel frees the shape from hand or drag, the throw still needs
// _lastPotentialSlot, and only then does ResetStats clear it.
void PieceController::WrongPlacing() {
    CancelCapture();
    ThrowPieceFlying();
    ResetStats();
    OnWrongPiecePlaced.Invoke();
}

void PieceController::ThrowPieceFlying() {
    auto* root = _pieceRoot.get();
    if (!root) return;
    // The throw starts half a unit behind the slot along its forward axis. A slot at (0, 2, 3)
    // facing (0, 0, 1) puts the root at (0, 2, 2.5).
    if (auto* slot = _lastPotentialSlot.get()) {
        auto* t = slot->transform();
        root->SetPosition(t->position() - t->forward() * 0.5f);
    }
    SetActorLocked(true);
    SetVisualScale(_scaleModifierWhenFree);
    engine::TweenKill(root, true);
    // Read after the move and the kill, so the jump starts where the root really is. From (0, 2,
    // 2.5) it lands at x between -5 and -2, z between -0.5 and 2.5, and the same height.
    const engine::Vector3 from = root->position();
    const engine::Vector3 to(from.x + engine::Random::Range(-5.0f, -2.0f), from.y,
                             from.z + engine::Random::Range(-3.0f, 0.0f));
    // The tween may finish after this shape is gone, so the callback holds a Ref and tests it.
    engine::Ref<PieceController> self(this);
    engine::TweenJump(root, to, kThrowJumpPower, 1, kThrowSeconds)->OnComplete([self] {
        if (self) self->SetActorLocked(false);
    });
}

void PieceController::DisableTemporarilyWrongSlot(float delaySeconds) {
    StartCoroutine(IgnoreWrongSlot(delaySeconds));
}

// Initialize can end the grace early through ResetStats.
engine::Routine PieceController::IgnoreWrongSlot(float delaySeconds) {
    _ignoreWrongSlot = true;
    co_await engine::WaitForSeconds{delaySeconds};
    _ignoreWrongSlot = false;
}

// The lock lasts for the whole flight, so slots brushed on the way home do not catch the shape.
void PieceController::FlyBackToStartPosition() {
    auto* root = _pieceRoot.get();
    if (!root) return;
    SetActorLocked(true);
    engine::Ref<PieceController> self(this);
    auto move = engine::TweenMove(root, _lastPositionToAppear, kFlyHomeSeconds, true);
    move->SetEase(engine::Ease::InOutQuad);
    move->OnComplete([self] {
        if (self) self->SetActorLocked(false);
    });
}

bool PieceController::IsOnTheFloorAvailableToBeGrabbed() const {
    return !_isDragged && !_isCarriedByCharacter && !_isPositioned && !_isCorrect && !_isPlaced;
}

using P = PieceController;
// The signaling system is optional, which is why the capture handlers test it before use.
ENGINE_REGISTER(PieceController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.BlastOff.PieceController",
                t.InjectOptional("_signalingSystem", &P::_signalingSystem);
                t.Field("type", &P::type); t.Field("_pieceActor", &P::_pieceActor);
                t.Field("_pieceRoot", &P::_pieceRoot);
                t.Field("_overlapCollider", &P::_overlapCollider);
                t.Field("_physicCollider", &P::_physicCollider);
                t.Field("theRigidbody", &P::theRigidbody); t.Field("shapes", &P::shapes);
                t.Field("_onDropSFX", &P::_onDropSFX); t.Field("_onPickUpSFX", &P::_onPickUpSFX);
                t.Field("_scaleModifierWhenFree", &P::_scaleModifierWhenFree);
                t.Field("_scaleModifierWhenInVorboHand", &P::_scaleModifierWhenInVorboHand);
                t.Field("_shapeRootContainer", &P::_shapeRootContainer))

}  // namespace Tamblin::Activities::Rocket::BlastOff
