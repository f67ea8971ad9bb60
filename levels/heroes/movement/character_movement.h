#pragma once
// The one entry to a hero's locomotion. It owns four interchangeable handlers (ground, free,
// warp and the null one) with exactly one current, switched by the kind of destination record a
// caller hands it; callers listen to its events or await its tasks, never a handler.
#include <memory>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/tasks/task.h"
#include "levels/heroes/movement/i_character_movement_handler.h"
#include "levels/heroes/movement/null_movement_handler.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Performers {
class CharacterOnDragActionPerformer;
}

namespace Tamblin::Levels::Characters::Movement {

class GroundMovementHandler;
class FreeMovementHandler;
class WarpMovementHandler;
class GroundCheckComponent;

class CharacterMovement : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CharacterMovement, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Body turn threshold of the look after a walk, in degrees.
    static constexpr float kLookAtMaxAngleDelta = 15.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Forwarded to the current handler.
    bool IsMoving() const { return CurrentHandler()->IsMoving(); }
    bool HasVelocity() const { return CurrentHandler()->HasVelocity(); }
    bool IsBeingPushed() const { return CurrentHandler()->IsBeingPushed(); }
    float RunSpeedFactor() const { return CurrentHandler()->RunSpeedFactor(); }
    float CurrentRunSpeedNormalized() const {
        return CurrentHandler()->CurrentRunSpeedNormalized();
    }
    float RunSpeedMultiplier() const { return CurrentHandler()->RunSpeedMultiplier(); }
    bool IsForcedGrounded() const { return CurrentHandler()->IsForcedGrounded(); }
    Mode CurrentMode() const { return _currentMode; }

    // A record not marked dragged is ignored while the hero is dragged. A mode whose handler
    // slot is empty: an error naming hero and mode, nothing changes.
    void SetGroundDestination(const GroundMovementData& movementData);
    void SetFreeDestination(const FreeMovementData& movementData);
    void SetWarpDestination(const WarpMovementData& movementData);
    void GoToPosition(const engine::Vector3& targetPosition, float speedFactor = 1.0f);
    // Walks in the hero's travel pose (Zinni flies, Pibbo skates) until the walk ends.
    void GoToPositionWithSpecialAbility(const engine::Vector3& targetPosition,
                                        float speedFactor = 1.0f);
    // True when the move ended (arrived, stopped short or stuck, or cancelled elsewhere), false
    // when the hero was sent elsewhere or the ground handler refused the target; cancelled when
    // the token is. The hero's own move is never cancelled by the token.
    engine::Task<bool> GoToPositionAsync(const engine::Vector3& targetPosition,
                                         engine::CancellationToken cancellationToken = {},
                                         float speedFactor = 1.0f);
    engine::Task<> GoToPositionAsyncThenLookAt(const engine::Vector3& targetPosition,
                                               engine::Transform* lookAt,
                                               engine::CancellationToken cancellationToken = {},
                                               float speedFactor = 1.0f);

    // These four act only while the component is active and enabled.
    void CancelDestination();
    void SetRotation(RotationDataPtr rotationData);
    void RotateTowardPosition(const engine::Vector3& worldPosition);
    // The record's vector read as a world position, on the horizontal plane.
    void RotateTowardPosition(const RotationData& rotationData);
    engine::Task<> RotateTowardPositionAsync(const engine::Vector3& targetPosition,
                                             float durationInSeconds = 0.25f,
                                             engine::CancellationToken cancellationToken = {});

    void AddOnMovementChangedEvent(ICharacterMovementHandler::OnMovementChanged handler) {
        OnMovementChangedEvent.Add(std::move(handler));
    }
    void RemoveOnMovementChangedEvent(const ICharacterMovementHandler::OnMovementChanged& handler) {
        OnMovementChangedEvent.Remove(handler);
    }
    void AddOnDestinationReachedEvent(ICharacterMovementHandler::OnDestinationReached handler) {
        OnDestinationReachedEvent.Add(std::move(handler));
    }
    void RemoveOnDestinationReachedEvent(
        const ICharacterMovementHandler::OnDestinationReached& handler) {
        OnDestinationReachedEvent.Remove(handler);
    }
    // The two events a subscriber most often holds for a while.
    [[nodiscard]] engine::Subscription SubscribeOnMovementChanged(
        ICharacterMovementHandler::OnMovementChanged handler) {
        return OnMovementChangedEvent.Subscribe(std::move(handler));
    }
    [[nodiscard]] engine::Subscription SubscribeOnDestinationReached(
        ICharacterMovementHandler::OnDestinationReached handler) {
        return OnDestinationReachedEvent.Subscribe(std::move(handler));
    }
    void AddOnDestinationChanged(ICharacterMovementHandler::OnDestinationChanged handler) {
        OnDestinationChangedEvent.Add(std::move(handler));
    }
    void RemoveOnDestinationChanged(
        const ICharacterMovementHandler::OnDestinationChanged& handler) {
        OnDestinationChangedEvent.Remove(handler);
    }

    // For scenes built in code; content sets the handlers and injects the rest.
    struct Parts {
        GroundMovementHandler* ground = nullptr;
        FreeMovementHandler* free = nullptr;
        WarpMovementHandler* warp = nullptr;
        CharacterComponent* character = nullptr;
        GroundCheckComponent* groundCheck = nullptr;
        Game::Interaction::Performers::CharacterOnDragActionPerformer* dragActionPerformer =
            nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    bool IsBeingDragged() const;
    void SetMode(Mode mode);
    void ActivateSpecialAbility();
    void DeactivateSpecialAbility(bool isMoving);
    void SendDestinationChangedEvent(const engine::Vector3& target);
    void OnMovementChanged(bool isMoving);
    void OnDestinationReached();
    void OnGroundedChanged(bool isGrounded);

private:
    // The handler of a mode; null for an empty slot.
    ICharacterMovementHandler* HandlerFor(Mode mode) const;
    // Never null: an empty slot reads as the null handler.
    ICharacterMovementHandler* CurrentHandler() const;
    void SetDestination(Mode mode, const IMovementData& movementData);

    engine::Ref<GroundMovementHandler> _groundMovementHandler;
    engine::Ref<FreeMovementHandler> _freeMovementHandler;
    engine::Ref<WarpMovementHandler> _warpMovementHandler;
    std::unique_ptr<NullMovementHandler> _nullMovementHandler =
        std::make_unique<NullMovementHandler>();
    engine::Ref<CharacterComponent> _character;
    engine::Ref<GroundCheckComponent> _groundCheck;
    engine::Ref<Game::Interaction::Performers::CharacterOnDragActionPerformer> _dragActionPerformer;
    Mode _currentMode = Mode::None;
    bool _wasBeingPushed = false;
    Quillmoth::Core::DelegateList<bool> OnMovementChangedEvent;
    Quillmoth::Core::DelegateList<> OnDestinationReachedEvent;
    Quillmoth::Core::DelegateList<CharacterComponent*, bool, Mode, const engine::Vector3&>
        OnDestinationChangedEvent;

    // After the handlers they watch, so they end first.
    engine::Subscription groundedSubscription_;
    engine::Subscription handlerMovedSubscription_;
    engine::Subscription handlerReachedSubscription_;
    engine::Subscription specialAbilitySubscription_;
};

}  // namespace Tamblin::Levels::Characters::Movement
