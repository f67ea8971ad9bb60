/*
 * Gives callers one interface for moving a hero, whichever mode is current. A caller hands a
 * movement record to SetDestination, and progress comes back through two events, one for starting
 * and stopping and one for arrival. The facing direction travels separately, in a shared rotation
 * record. MovementHandlerEvents keeps the subscribers of both events, so a concrete handler just
 * raises the lists at the right moments.
 */
#pragma once
// The contract of the interchangeable movement handlers of a hero, with the destination records
// callers hand to `CharacterMovement`. A record's kind names the mode; each handler accepts only
// its own kind.
#include <cstdint>
#include <memory>

#include "core/events/delegate.h"
#include "core/events/delegate_list.h"
#include "core/views/activable.h"
#include "engine/math/vector3.h"

namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Levels::Characters::Movement {

class IMovement {
public:
    virtual ~IMovement() = default;
    virtual bool IsMoving() const = 0;
};

class ICharacterMovementHandler : public IMovement, public Core::Interfaces::IActivable {
public:
    // None sits at -1, outside the real modes, which count up from 0. It belongs to
    // NullMovementHandler.
    enum class Mode : std::int32_t { None = -1, Ground = 0, Free = 1, Warp = 2 };

    using OnMovementChanged = Quillmoth::Core::Delegate<bool>;
    using OnDestinationReached = Quillmoth::Core::Delegate<>;
    using OnDestinationChanged =
        Quillmoth::Core::Delegate<CharacterComponent*, bool, Mode, const engine::Vector3&>;

    // The record has no Mode member. A handler recognises its own kind by the dynamic type, as
    // WarpMovementHandler does with dynamic_cast, which needs this interface to stay polymorphic.
    class IMovementData {
    public:
        virtual ~IMovementData() = default;
        virtual engine::Vector3 TargetPos() const = 0;
        // Scales the configured speed: in the warp handler a MoveSpeed of 4 with a factor of 1.5
        // gives 6. A product of 0 or less is refused there when the actor stands outside the reach
        // threshold.
        virtual float SpeedFactor() const = 0;
        virtual bool IsDraggedMovementData() const = 0;
    };

    // Shared by whoever holds it: the ground handler writes into the caller's record.
    class RotationData {
    public:
        RotationData() = default;
        explicit RotationData(const engine::Vector3& targetForwardVector)
            : TargetForwardVector(targetForwardVector) {}
        // Need not be level or at right angles to the actor's up axis: MovementBase removes the
        // part along that axis before it turns.
        engine::Vector3 TargetForwardVector;
    };
    using RotationDataPtr = std::shared_ptr<RotationData>;

    // No token is returned, so a subscriber must be able to pass the same delegate again to the
    // matching Remove call.
    virtual void AddOnMovementChangedEvent(OnMovementChanged handler) = 0;
    virtual void RemoveOnMovementChangedEvent(const OnMovementChanged& handler) = 0;
    virtual void AddOnDestinationReachedEvent(OnDestinationReached handler) = 0;
    virtual void RemoveOnDestinationReachedEvent(const OnDestinationReached& handler) = 0;
    virtual bool HasVelocity() const = 0;
    virtual bool IsBeingPushed() const = 0;
    virtual float RunSpeedFactor() const = 0;
    // Works as a pair with RunSpeedMultiplier. In the warp handler a run value of 1.5 gives 1 here
    // and 1.5 there, while a run value of 0.4 gives 0.4 here and 1 there.
    virtual float CurrentRunSpeedNormalized() const = 0;
    virtual float RunSpeedMultiplier() const = 0;
    virtual bool IsForcedGrounded() const = 0;
    virtual engine::Vector3 CurrentVelocity() const = 0;
    virtual void SetDestination(const IMovementData& movementData) = 0;
    virtual void CancelDestination() = 0;
    virtual void SetRotation(RotationDataPtr rotationData) = 0;
};

// The two event lists every handler raises, with their subscription operations.
class MovementHandlerEvents : public ICharacterMovementHandler {
public:
    void AddOnMovementChangedEvent(OnMovementChanged handler) override {
        OnMovementChangedEvent.Add(std::move(handler));
    }
    void RemoveOnMovementChangedEvent(const OnMovementChanged& handler) override {
        OnMovementChangedEvent.Remove(handler);
    }
    void AddOnDestinationReachedEvent(OnDestinationReached handler) override {
        OnDestinationReachedEvent.Add(std::move(handler));
    }
    void RemoveOnDestinationReachedEvent(const OnDestinationReached& handler) override {
        OnDestinationReachedEvent.Remove(handler);
    }

protected:
    // Protected, so outside code can subscribe and unsubscribe while raising stays with the
    // derived handlers.
    Quillmoth::Core::DelegateList<bool> OnMovementChangedEvent;
    Quillmoth::Core::DelegateList<> OnDestinationReachedEvent;
};

using Mode = ICharacterMovementHandler::Mode;
using IMovementData = ICharacterMovementHandler::IMovementData;
using RotationData = ICharacterMovementHandler::RotationData;
using RotationDataPtr = ICharacterMovementHandler::RotationDataPtr;

class GroundMovementData final : public IMovementData {
public:
    explicit GroundMovementData(const engine::Vector3& targetPos, float speedFactor = 1.0f,
                                float accelerationFactor = 1.0f, bool isDraggedMovement = false)
        : _targetPos(targetPos),
          _speedFactor(speedFactor),
          _accelerationFactor(accelerationFactor),
          _isDraggedMovement(isDraggedMovement) {}
    engine::Vector3 TargetPos() const override { return _targetPos; }
    float SpeedFactor() const override { return _speedFactor; }
    float AccelerationFactor() const { return _accelerationFactor; }
    bool IsDraggedMovementData() const override { return _isDraggedMovement; }

private:
    engine::Vector3 _targetPos;
    float _speedFactor;
    float _accelerationFactor;
    bool _isDraggedMovement;
};

class FreeMovementData final : public IMovementData {
public:
    // The free fall flag has no default, so the caller has to decide it, and it stands before the
    // speed factor. A float converts to bool silently: a second argument of 1.5f would switch the
    // flag on and leave the speed factor at 1.
    FreeMovementData(const engine::Vector3& targetPos, bool enableFreeFallAfterMoving,
                     float speedFactor = 1.0f, bool isDraggedMovement = false)
        : _targetPos(targetPos),
          _enableFreeFallAfterMoving(enableFreeFallAfterMoving),
          _speedFactor(speedFactor),
          _isDraggedMovement(isDraggedMovement) {}
    engine::Vector3 TargetPos() const override { return _targetPos; }
    bool EnableFreeFallAfterMoving() const { return _enableFreeFallAfterMoving; }
    float SpeedFactor() const override { return _speedFactor; }
    bool IsDraggedMovementData() const override { return _isDraggedMovement; }

private:
    engine::Vector3 _targetPos;
    bool _enableFreeFallAfterMoving;
    float _speedFactor;
    bool _isDraggedMovement;
};

// WarpMovementHandler casts to exactly this type and throws std::invalid_argument for a ground or
// free record, although all three carry a target, a speed factor and a drag flag.
class WarpMovementData final : public IMovementData {
public:
    explicit WarpMovementData(const engine::Vector3& targetPos, float speedFactor = 1.0f,
                              bool isDraggedMovement = false)
        : _targetPos(targetPos), _speedFactor(speedFactor), _isDraggedMovement(isDraggedMovement) {}
    engine::Vector3 TargetPos() const override { return _targetPos; }
    float SpeedFactor() const override { return _speedFactor; }
    bool IsDraggedMovementData() const override { return _isDraggedMovement; }

private:
    engine::Vector3 _targetPos;
    float _speedFactor;
    bool _isDraggedMovement;
};

}  // namespace Tamblin::Levels::Characters::Movement
