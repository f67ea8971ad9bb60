#pragma once
// What attach points know of the items parked on them, of the items' snap lists and of the
// owners told about props: the contracts of the sandbox's attach points.
#include <vector>

#include "engine/events/event.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace Tamblin::Props {

// Hand positions as flags: a prop fits a hold point when the two masks share a bit.
enum class HoldPosition { None = 0, LeftHand = 1, RightHand = 2, BothHands = 4 };

}  // namespace Tamblin::Props

namespace Tamblin::AttachPoints {

class AttachPoint;
class PropAttachPoint;
class PropHoldPoint;

// An item that can attach: a prop or a figure.
class IAttachable {
public:
    virtual ~IAttachable() = default;
    // The item's component: its object answers component look-ups, its transform is parked.
    virtual engine::Component* AttachableComponent() = 0;
    engine::Transform* AttachableTransform();
    template <class T>
    bool TryGetComponent(T*& component) {
        component =
            AttachableComponent() ? AttachableComponent()->template GetComponent<T>() : nullptr;
        return component != nullptr;
    }
    virtual AttachPoint* CurrentAttachPoint() const = 0;
    virtual void AttachToPoint(AttachPoint* point) = 0;
    virtual void Detach() = 0;
    virtual void HandleAttachedToPoint(AttachPoint* point) = 0;
    virtual void HandleDetachedFromPoint(AttachPoint* point) = 0;
    virtual bool IsAttached() const = 0;
    virtual engine::Event<IAttachable*, AttachPoint*>& OnAttached() = 0;
    virtual engine::Event<IAttachable*, AttachPoint*>& OnDetached() = 0;
};

// An item's list of the points it may snap to while dragged.
class IAttachPointCollection {
public:
    virtual ~IAttachPointCollection() = default;
    virtual void AddAttachPoint(AttachPoint* point) = 0;
    virtual void RemoveAttachPoint(AttachPoint* point) = 0;
    virtual void AddAttachPoints(const std::vector<AttachPoint*>& points) = 0;
    virtual void RemoveAttachPoints(const std::vector<AttachPoint*>& points) = 0;
    virtual void ClearAttachPoints() = 0;
};

// The owner of prop attach points.
class IAttachTarget {
public:
    virtual ~IAttachTarget() = default;
    virtual void HandlePropAttached(IAttachable* prop, PropAttachPoint* point) = 0;
    virtual void HandlePropDetached(IAttachable* prop, PropAttachPoint* point) = 0;
    virtual void HandlePropReserved(IAttachable* prop, PropAttachPoint* point) = 0;
    virtual void HandlePropUnreserved(IAttachable* prop, PropAttachPoint* point) = 0;
};

// The owner of hold points (a figure's hands).
class IHoldTarget {
public:
    virtual ~IHoldTarget() = default;
    virtual bool CanHoldProp(IAttachable* prop) = 0;
    virtual bool IsAvailableToHoldProp() const = 0;
    virtual void HandlePropHeld(IAttachable* prop, PropHoldPoint* point) = 0;
    virtual void HandlePropReleased(IAttachable* prop, PropHoldPoint* point) = 0;
    virtual void HandlePropReservedForHold(IAttachable* prop, PropHoldPoint* point) = 0;
    virtual void HandlePropUnreservedForHold(IAttachable* prop, PropHoldPoint* point) = 0;
};

// What a hold point asks of a prop: whether it can be held in a position.
class IHoldable {
public:
    virtual ~IHoldable() = default;
    virtual bool CanHoldInPosition(Props::HoldPosition position) const = 0;
};

}  // namespace Tamblin::AttachPoints
