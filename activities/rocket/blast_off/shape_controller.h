#pragma once
// A blast-off shape that heroes carry and the child drags into the rocket's slots. It judges its
// own landing the moment it touches a slot's trigger: a slot of its kind swallows it and takes
// its colour, a wrong one throws it back onto the ground. A hero heading for the right slot may
// brush wrong ones for a while without the shape being thrown out.
#include <memory>
#include <string>
#include <vector>

#include "activities/rocket/blast_off/shape_kinds.h"
#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
class SceneObject;
class SphereCollider;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Rocket::BlastOff {

class SlotController;

class PieceController : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(PieceController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using Actor = ::Game::Interaction::Actors::Actor;
    using IActor = ::Game::Interaction::Actors::IActor;
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

    static constexpr float kMinBounciness = 0.2f;
    static constexpr float kMaxBounciness = 0.4f;
    static constexpr float kThrowJumpPower = 2;
    static constexpr float kThrowSeconds = 0.6f;
    static constexpr float kFlyHomeSeconds = 1.5f;
    static constexpr const char* kIgnoredWrongSlotWarning =
        "a wrong slot placement was ignored as the vorbo should go to the correct one one";

    void Initialize(int shapeIndex);
    void AppearAtPosition(const engine::Vector3& position);
    // The shape's actor cancels all its actions: a carrying hero lets go, a drag ends.
    void CancelCapture();
    void OnCapturedStarted(IActor* carrier);
    void OnCapturedEnded();
    void OnDragStarted();
    void OnDragEnded();
    void SetLastPotentialSlot(SlotController* slot) { _lastPotentialSlot = slot; }
    // Wrong slots are ignored for that long; overlapping graces end with the first.
    void DisableTemporarilyWrongSlot(float delaySeconds);
    // Locked, then back to the round's spawn point.
    void FlyBackToStartPosition();
    // Neither dragged, carried, in a slot's trigger nor placed.
    bool IsOnTheFloorAvailableToBeGrabbed() const;

    PieceEnum PieceType() const { return type; }
    Actor* PieceActor() const { return _pieceActor.get(); }
    engine::Transform* PieceRoot() const { return _pieceRoot.get(); }
    engine::Transform* Transform() const { return transform(); }
    std::vector<engine::SceneObject*> Shapes() const;
    engine::SceneObject* CurrentShape() const { return _currentShape.get(); }
    engine::Collider* OverlapCollider() const;
    engine::Vector3 LastPositionToAppear() const { return _lastPositionToAppear; }
    bool IsCarriedByCharacter() const { return _isCarriedByCharacter; }
    // The carrying hero's actor; still set while the capture's end is reported.
    IActor* Carrier() const { return _carrier; }
    bool IsDragged() const { return _isDragged; }
    bool IsPositioned() const { return _isPositioned; }
    bool IsCorrect() const { return _isCorrect; }
    bool IgnoresWrongSlots() const { return _ignoreWrongSlot; }
    SlotController* LastPotentialSlot() const { return _lastPotentialSlot.get(); }

    Quillmoth::Core::DelegateList<> OnCorrectPiecePlaced;
    Quillmoth::Core::DelegateList<> OnWrongPiecePlaced;
    Quillmoth::Core::DelegateList<> OnPieceDragStarted;
    Quillmoth::Core::DelegateList<> OnPieceDragEnded;
    Quillmoth::Core::DelegateList<> OnPieceCaptureStarted;
    Quillmoth::Core::DelegateList<> OnPieceCaptureEnded;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // For shapes built in code (before Initialize).
    struct Parts {
        PieceEnum type = PieceEnum::Square;
        Actor* actor = nullptr;
        engine::Transform* root = nullptr;
        engine::SphereCollider* overlap = nullptr;
        engine::Collider* physic = nullptr;
        engine::Rigidbody* body = nullptr;
        std::vector<engine::SceneObject*> shapes;
        Tamblin::Audio::SoundConfig* onDrop = nullptr;
        Tamblin::Audio::SoundConfig* onPickUp = nullptr;
        engine::Vector3 freeScale{1, 1, 1};
        engine::Transform* shapeRootContainer = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetSignaling(std::shared_ptr<ISignalingSystem> signaling) {
        _signalingSystem = std::move(signaling);
    }

private:
    void SetVisualScale(const engine::Vector3& scale);
    void ResetStats();
    void ResetRotation();
    void PlacePiece();
    void CorrectPlacing();
    void WrongPlacing();
    void ThrowPieceFlying();
    engine::Routine IgnoreWrongSlot(float delaySeconds);
    void RecomputeCorrect();
    void LogSlotStep(const std::string& step) const;
    void PlayAtPiece(Tamblin::Audio::SoundConfig* sound) const;
    void SetActorLocked(bool locked) const;
    engine::Transform* HintTarget() const;

    std::shared_ptr<ISignalingSystem> _signalingSystem;
    PieceEnum type = PieceEnum::Square;
    engine::Ref<Actor> _pieceActor;
    engine::Ref<engine::Transform> _pieceRoot;
    engine::Ref<engine::SphereCollider> _overlapCollider;
    engine::Ref<engine::Collider> _physicCollider;
    engine::Ref<engine::Rigidbody> theRigidbody;
    std::vector<engine::Ref<engine::SceneObject>> shapes;
    engine::Ref<Tamblin::Audio::SoundConfig> _onDropSFX;
    engine::Ref<Tamblin::Audio::SoundConfig> _onPickUpSFX;
    engine::Vector3 _scaleModifierWhenFree{1, 1, 1};
    engine::Vector3 _scaleModifierWhenInVorboHand{0.8f, 0.8f, 0.8f};
    engine::Ref<engine::Transform> _shapeRootContainer;

    bool _isPositioned = false;
    bool _isCorrect = false;
    engine::Ref<SlotController> _lastPotentialSlot;
    std::vector<engine::Ref<SlotController>> _potentialSlots;
    int _pieceIndex = 0;
    bool _isCarriedByCharacter = false;
    IActor* _carrier = nullptr;
    engine::Ref<engine::SceneObject> _currentShape;
    engine::Ref<engine::Renderer> _currentRenderer;
    engine::Vector3 _lastPositionToAppear{};
    float _originalRadius = -1;
    bool _ignoreWrongSlot = false;
    bool _isDragged = false;
    // Placed in its slot this round: the drag end that the placement's own cancel causes does
    // not place it a second time.
    bool _isPlaced = false;
    // The solid collider's own copy of its material, so each shape bounces as drawn for it.
    bool ownsMaterial_ = false;
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
