#pragma once
// One pinecone: an actor the child drags and a hero carries, with its hints (a lift-and-wobble
// on itself, a short pulse on its shadow), its flights (out of a basket, into one, back to its
// start) and its states (pickable under gravity, or grabbed by a basket: locked and frozen).
#include <memory>
#include <string>

#include "activities/forest/plentiful_pinecones/i_sortable_basket_object.h"
#include "core/views/component_base.h"
#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "interaction/actors/actions/action_status.h"

namespace engine {
class Rigidbody;
}
namespace Game::Interaction::Actors {
class Actor;
}
namespace Game::Interaction::Performers {
class SimpleOnDraggedAction;
class SimpleOnCapturedActionPerformer;
}  // namespace Game::Interaction::Performers
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Forest::PlentifulPinecones {

class SortableBasketObject : public QXVCore::Harrowfen::Components::ComponentBase,
                             public ISortableBasketObject {
    ENGINE_OBJECT(SortableBasketObject, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;

    static constexpr float kSignalPeriod = 8;
    static constexpr float kFlightPollSeconds = 0.025f;
    static constexpr float kJumpPower = 2;
    static constexpr float kPreDisposeScale = 0.05f;
    static constexpr float kPreDisposeSeconds = 0.15f;
    static constexpr float kFlyBackSeconds = 1.5f;

    void Start() override;
    void OnDestroy() override;

    engine::Transform* Transform() const override;
    engine::Collider* OverlapCollider() const override;
    IActor* Actor() const override;
    void MakeNameUnique() override;
    std::string Name() const override;
    void Init(IActivity* ownerActivity) override;
    void SetState_PickableByActors() override;
    void SetStartPosition(const engine::Vector3& position) override { _startPosition = position; }
    void SetState_GrabbedByBasket(BasketGrabberComponent* grabber) override;
    void PauseSignalling() override;
    void ResumeSignalling() override;
    void TriggerAreaSignal() override;
    void PrepareForFlying() override;
    void ResetStuffAfterFlying() override;
    void TryReleaseFromBasketGrab() override;
    void PreDispose() override;
    bool IsSortedInsideTheBasket() const override;
    bool IsSortedInsideTheCorrectBasket() const override;
    bool IsBeingDragged() const override;
    bool IsBeingCaptured() const override;
    SortableSize GetSortableSize() const override { return _sortableSize; }
    const CapturedStatusChanged& OnCapturedStatusChanged() const override {
        return _onCapturedStatusChanged;
    }
    void SetOnCapturedStatusChanged(CapturedStatusChanged handler) override {
        _onCapturedStatusChanged = std::move(handler);
    }
    bool IsFlyingToPosition() const override { return _isFlying; }
    SortableBasketObjectStates State() const override { return _state; }
    engine::Task<> FlyToPosition(const engine::Vector3& target, float duration, float delay = 0,
                                 bool endFromTheTop = true) override;
    bool TryGetActorCapturingThisObject(IActor*& capturer) const override;
    void FlyBackToStartPosition() override;
    bool IsOnTheFloorAvailableToBeGrabbed() const override;
    void Dispose() override;

    void CancelAllActions();
    engine::Transform* SignalingObject() const { return Transform(); }

    // For pinecones built in code, before Start.
    struct Parts {
        SortableSize size = SortableSize::Small;
        ::Game::Interaction::Performers::SimpleOnDraggedAction* drag = nullptr;
        ::Game::Interaction::Performers::SimpleOnCapturedActionPerformer* captured = nullptr;
        engine::Transform* overlapCollider = nullptr;
        engine::Transform* shadow = nullptr;
        engine::Rigidbody* body = nullptr;
        ::Game::Interaction::Actors::Actor* actor = nullptr;
        Tamblin::Audio::SoundConfig* pickedUp = nullptr;
        Tamblin::Audio::SoundConfig* dropped = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetSignaling(std::shared_ptr<ISignalingSystem> signaling) {
        _signaling = std::move(signaling);
    }

private:
    void OnActionStatus(::Game::Interaction::Actors::Actions::ActionStatus status);
    void SetCollidersEnabled(bool enabled);
    engine::Task<> FlyBack();

    std::shared_ptr<ISignalingSystem> _signaling;
    SortableSize _sortableSize = SortableSize::Small;
    engine::Ref<::Game::Interaction::Performers::SimpleOnDraggedAction> _onDraggedActionPerformer;
    engine::Ref<::Game::Interaction::Performers::SimpleOnCapturedActionPerformer>
        _onCaptureActionPerformer;
    engine::Ref<engine::Transform> _overlapCollider;
    engine::Ref<engine::Transform> _shadowTransform;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<::Game::Interaction::Actors::Actor> _actor;
    engine::Ref<Tamblin::Audio::SoundConfig> _pickedUpSFX;
    engine::Ref<Tamblin::Audio::SoundConfig> _droppedSFX;
    IActivity* _ownerActivity = nullptr;
    std::shared_ptr<engine::ObjectLife> ownerLife_;
    CapturedStatusChanged _onCapturedStatusChanged;
    SortableBasketObjectStates _state = SortableBasketObjectStates::None;
    bool _isFlying = false;
    engine::Vector3 _startPosition{};
    engine::DisposablePtr draggedSubscription_;
    engine::DisposablePtr capturedSubscription_;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
