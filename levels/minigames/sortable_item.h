#pragma once
// What the sorting games' pieces share (a pinecone, a toy): an actor that a hero carries and the
// child drags, with its hint paused while it is held, its pick-up and drop sounds, its flights
// (a jump or a straight move, polled until done) and its fly-back to where it landed.
#include <memory>
#include <string>
#include <string_view>

#include "core/views/component_base.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"
#include "interaction/actors/actions/action_status.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Interaction::Performers {
class ICapturable;
class SimpleOnDraggedAction;
}  // namespace Game::Interaction::Performers
namespace Game::Levels::Activities::Interfaces {
class IActivity;
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Game::Levels::MiniGames {

class SortableItem : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(SortableItem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

    static constexpr float kSignalPeriod = 8;
    static constexpr float kFlightPollSeconds = 0.025f;
    static constexpr float kJumpPower = 2;
    static constexpr float kFlyBackSeconds = 1.5f;

    void Start() override;
    void OnDestroy() override;

    engine::Collider* OverlapCollider() const;
    IActor* Actor() const;
    void MakeNameUnique();
    std::string Name() const;
    void Init(IActivity* ownerActivity);
    void SetStartPosition(const engine::Vector3& position) { _startPosition = position; }
    // Kinematic without gravity, its actions cancelled, locked.
    void PrepareForFlying();
    // While the piece lives: dynamic with gravity, its actions cancelled, unlocked.
    void ResetStuffAfterFlying();
    bool IsBeingDragged() const;
    bool IsFlyingToPosition() const { return _isFlying; }
    // Completes once the flight has ended; cancelled when the piece is destroyed meanwhile.
    engine::Task<> FlyToPosition(const engine::Vector3& target, float duration, float delay = 0,
                                 bool endFromTheTop = true);
    // The actor holding this one while it performs "onCaptured".
    bool TryGetActorCapturingThisObject(IActor*& capturer) const;
    // Started, not awaited: a straight flight to the start position, then freed.
    void FlyBackToStartPosition();

    void SetSignaling(std::shared_ptr<ISignalingSystem> signaling) {
        _signaling = std::move(signaling);
    }

    // For pieces built in code, before Start.
    struct PieceParts {
        ::Game::Interaction::Performers::SimpleOnDraggedAction* drag = nullptr;
        engine::Transform* overlapCollider = nullptr;
        engine::Rigidbody* body = nullptr;
        ::Game::Interaction::Actors::Actor* actor = nullptr;
        Tamblin::Audio::SoundConfig* pickedUp = nullptr;
        Tamblin::Audio::SoundConfig* dropped = nullptr;
    };
    void SetPieceParts(const PieceParts& parts);

protected:
    // Told after the hint has paused (held) or resumed (put down), before the sound.
    virtual void OnHeldChanged(bool held) = 0;
    // Pickable, not dragged, and not captured by the given capturable side (when there is one).
    bool IsFreeOnTheFloor(bool pickable,
                          const ::Game::Interaction::Performers::ICapturable* capturable) const;
    void SetBodyKinematic(bool kinematic);
    // Cancels the actor's actions and unregisters it from its activity, or logs "Destroying a
    // <typeName> that is not an actor: <name>"; then destroys the piece.
    void DestroyPiece(std::string_view typeName);

    std::shared_ptr<ISignalingSystem> _signaling;
    engine::Ref<::Game::Interaction::Performers::SimpleOnDraggedAction> _onDraggedActionPerformer;
    engine::Ref<engine::Transform> _overlapCollider;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<::Game::Interaction::Actors::Actor> _actor;
    engine::Ref<Tamblin::Audio::SoundConfig> _pickedUpSFX;
    engine::Ref<Tamblin::Audio::SoundConfig> _droppedSFX;

private:
    void OnActionStatus(::Game::Interaction::Actors::Actions::ActionStatus status);
    engine::Task<> FlyBack();

    IActivity* _ownerActivity = nullptr;
    std::shared_ptr<engine::ObjectLife> ownerLife_;
    bool _isFlying = false;
    engine::Vector3 _startPosition{};
    engine::DisposablePtr draggedSubscription_;
    engine::DisposablePtr capturedSubscription_;
};

}  // namespace Game::Levels::MiniGames
