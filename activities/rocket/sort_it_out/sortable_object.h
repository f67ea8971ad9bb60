#pragma once
// One toy of the sort-it-out activity: spawned into the truck, dropped on the ground, carried
// by a hero or dragged, caught by a rocket's grabber, thrown out of a rocket of another colour
// and flown back when it gets lost. It owns its physics mode, its lock, its hint and its flights.
#include <memory>
#include <string>

#include "activities/rocket/sort_it_out/i_sortable_object.h"
#include "core/views/component_base.h"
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
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Rocket::SortItOut {

class SortableObject : public QXVCore::Harrowfen::Components::ComponentBase,
                       public ISortableObject {
    ENGINE_OBJECT(SortableObject, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;

    static constexpr float kSignalPeriod = 8;
    static constexpr float kFlightPollSeconds = 0.025f;
    static constexpr float kJumpPower = 2;
    static constexpr float kFlyBackSeconds = 1.5f;

    void Start() override;
    void OnDestroy() override;

    engine::Transform* Transform() const override { return transform(); }
    engine::Collider* OverlapCollider() const override;
    IActor* Actor() const override;
    void MakeNameUnique() override;
    std::string Name() const override;
    void Init(IActivity* ownerActivity) override;
    void SetState_FillingTruckTrunk() override;
    void SetState_DrivingInTruckTrunk() override;
    void SetState_PickableByActors() override;
    void SetStartPosition(const engine::Vector3& position) override { _startPosition = position; }
    void SetState_GrabbedByRocket(RocketGrabberComponent* grabber) override;
    void PauseSignalling() override;
    void ResumeSignalling() override;
    void PrepareForFlying() override;
    void ResetStuffAfterFlying() override;
    void TryReleaseFromRocketGrab() override;
    bool IsSortedInsideTheRocket() const override;
    bool IsSortedInsideTheCorrectRocket() const override;
    bool IsBeingDragged() const override;
    SortableColor GetSortableColor() const override { return _sortableColor; }
    const CapturedStatusChanged& OnCapturedStatusChanged() const override {
        return _onCapturedStatusChanged;
    }
    void SetOnCapturedStatusChanged(CapturedStatusChanged handler) override {
        _onCapturedStatusChanged = std::move(handler);
    }
    bool IsFlyingToPosition() const override { return _isFlying; }
    SortableObjectStates State() const override { return _state; }
    engine::Task<> FlyToPosition(const engine::Vector3& target, float duration, float delay = 0,
                                 bool endFromTheTop = true) override;
    bool TryGetActorCapturingThisObject(IActor*& capturer) const override;
    void FlyBackToStartPosition() override;
    bool IsOnTheFloorAvailableToBeGrabbed() const override;
    // Removes the hint, unregisters the actor from its activity and destroys the toy.
    void Dispose() override;

    // For toys built in code, before Start.
    struct Parts {
        SortableColor color = SortableColor::Orange;
        ::Game::Interaction::Performers::SimpleOnDraggedAction* drag = nullptr;
        engine::Transform* overlapCollider = nullptr;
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
    void CapturedStatusChangedTo(::Game::Interaction::Actors::Actions::ActionStatus status);
    void SetBody(bool kinematic);
    engine::Task<> FlyBack();

    std::shared_ptr<ISignalingSystem> _signaling;
    SortableColor _sortableColor = SortableColor::Orange;
    engine::Ref<::Game::Interaction::Performers::SimpleOnDraggedAction> _onDraggedActionPerformer;
    engine::Ref<engine::Transform> _overlapCollider;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<::Game::Interaction::Actors::Actor> _actor;
    engine::Ref<Tamblin::Audio::SoundConfig> _pickedUpSFX;
    engine::Ref<Tamblin::Audio::SoundConfig> _droppedSFX;
    IActivity* _ownerActivity = nullptr;
    std::shared_ptr<engine::ObjectLife> ownerLife_;
    CapturedStatusChanged _onCapturedStatusChanged;
    SortableObjectStates _state = SortableObjectStates::None;
    bool _isFlying = false;
    engine::Vector3 _startPosition{};
    engine::DisposablePtr draggedSubscription_;
    engine::DisposablePtr capturedSubscription_;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
