#pragma once
// A marked place in a sandbox scene where one item can be parked (a seat, a hand, a shelf spot).
// Dragged items snap to the nearest point within its reach on the screen; designers set that
// reach as a fraction of the screen height so it feels the same on every device. A point can be
// reserved for one item ahead of time, and grouped points are all reserved for the item parked
// on any of them. Prop points tell their owner of what happens to them.
#include <vector>

#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "sandbox/attach_points/attachable.h"

namespace engine {
class Transform;
}

namespace Tamblin::AttachPoints {

class AttachPointGroup;

class AttachPoint : public engine::GameBehaviour {
    ENGINE_OBJECT(AttachPoint, engine::GameBehaviour)
public:
    // The reach in pixels. Setting takes a fraction of the screen height.
    float SnapDistance() const { return screenSnapDistance; }
    void SetSnapDistance(float value) {
        snapDistance = value;
        screenSnapDistance = CalculateScreenSnapDistance(value);
    }
    static float CalculateScreenSnapDistance(float screenPercentage);

    void Awake() override;
    void Start() override;

    virtual bool CanAttach(IAttachable* item) const;
    // No item and no reservation.
    virtual bool IsAvailable() const;
    // Sets the reservation, no test, no notice: for groups.
    virtual void SetReservedItem(IAttachable* item);
    // False when the item already holds it; otherwise replaces any reservation.
    virtual bool ReserveFor(IAttachable* item);
    virtual bool CancelReservationFor(IAttachable* item);
    // Parks the item at the point's place as its child; false, and nothing changed, when
    // refused.
    virtual bool Attach(IAttachable* item);
    // Gives the item back to its former parent where it stands.
    virtual bool Detach(IAttachable* item);

    IAttachable* Attached() const;
    bool IsOccupiedBy(const IAttachable* item) const { return item && Attached() == item; }
    bool IsReservedFor(const IAttachable* item) const { return item && Reserved() == item; }
    IAttachable* Reserved() const;
    float SnapHeight() const { return snapHeight; }
    float SnapSpeed() const { return snapSpeed; }
    bool ShouldTriggerSit() const { return shouldTriggerSit; }
    void SetShouldTriggerSit(bool value) { shouldTriggerSit = value; }
    bool ShouldOverrideSnapSpeed() const { return shouldOverrideSnapSpeed; }
    AttachPointGroup* Group() const { return group_.get(); }
    void SetGroup(AttachPointGroup* group) { group_ = group; }
    engine::Transform* OriginalParent() const { return originalParent.get(); }

    engine::Event<IAttachable*, AttachPoint*> OnItemAttached;
    engine::Event<IAttachable*, AttachPoint*> OnItemDetached;

    // Designer-set so that an item starts attached.
    engine::Ref<engine::Component> attachedItem;
    float snapDistance = 0.085f;
    float snapHeight = 0.15f;
    float snapSpeed = 0.9f;
    bool shouldTriggerSit = false;
    bool drawLargeGizmo = false;
    bool shouldOverrideSnapSpeed = false;

protected:
    void SetAttached(IAttachable* item);
    virtual void InvokeItemAttachEvent(IAttachable* item);
    virtual void InvokeItemDetachEvent(IAttachable* item);
    // Child of the point, at its world position and rotation.
    void Park(IAttachable* item);
    // Attach's steps without its checks: hold, park, tell the item, tell listeners, reserve the
    // group.
    void Take(IAttachable* item);

    float screenSnapDistance = 0.0f;
    engine::Ref<engine::Transform> originalParent;
    // The reserved item's component.
    engine::Ref<engine::Component> reserved;

private:
    engine::Ref<AttachPointGroup> group_;
};

// Points that reserve together for the item parked on any of them.
class AttachPointGroup : public engine::GameBehaviour {
    ENGINE_OBJECT(AttachPointGroup, engine::GameBehaviour)
public:
    void Awake() override;
    void Add(AttachPoint* point);
    void Add(const std::vector<AttachPoint*>& points);
    void Remove(AttachPoint* point);
    void Remove(const std::vector<AttachPoint*>& points);
    // Empties the designer's list only: members stay.
    void Clear() { attachPoints.clear(); }
    std::vector<AttachPoint*> GetAllAttachpoints() const;
    void SetReservedFor(IAttachable* item);
    void CancelReservationFor(IAttachable* item);

    std::vector<engine::Ref<AttachPoint>> attachPoints;

private:
    std::vector<engine::Ref<AttachPoint>> attachPointsInternal_;
};

// A point whose owner (found up the hierarchy when not set) hears of its props.
class PropAttachPoint : public AttachPoint {
    ENGINE_OBJECT(PropAttachPoint, AttachPoint)
public:
    void Awake() override;
    bool CanAttach(IAttachable* item) const override {
        return Target() && AttachPoint::CanAttach(item);
    }
    bool ReserveFor(IAttachable* item) override;
    bool CancelReservationFor(IAttachable* item) override;
    bool Attach(IAttachable* item) override;
    bool Detach(IAttachable* item) override;
    IAttachTarget* Target() const;

    // The owner: a component implementing IAttachTarget.
    engine::Ref<engine::Component> target;
};

// A figure's hand: takes only props that fit its position and that its owner can hold.
class PropHoldPoint : public AttachPoint {
    ENGINE_OBJECT(PropHoldPoint, AttachPoint)
public:
    void Awake() override;
    bool CanAttach(IAttachable* item) const override {
        return Target() && AttachPoint::CanAttach(item);
    }
    bool IsAvailable() const override;
    bool ReserveFor(IAttachable* item) override;
    bool CancelReservationFor(IAttachable* item) override;
    bool Attach(IAttachable* item) override;
    bool Detach(IAttachable* item) override;
    virtual bool CanHoldProp(IAttachable* prop) const;
    Props::HoldPosition HoldPosition() const { return holdPosition; }
    IHoldTarget* Target() const;

    // The owner: a component implementing IHoldTarget.
    engine::Ref<engine::Component> target;
    Props::HoldPosition holdPosition = Props::HoldPosition::None;
};

}  // namespace Tamblin::AttachPoints
