/*
 * Joins the shared toy behaviour of SortableItem to the ISortableObject interface, so that callers
 * can handle a toy through the interface alone. Many methods just forward to SortableItem, while
 * the state, the colour and the captured handler are kept here. A change in being held arrives
 * through OnHeldChanged and goes on to the handler.
 */
#pragma once
// One toy of the sort-it-out activity: spawned into the truck, dropped on the ground, carried
// by a hero or dragged, caught by a rocket's grabber, thrown out of a rocket of another colour
// and flown back when it gets lost.
#include <string>

#include "activities/rocket/sort_it_out/i_sortable_object.h"
#include "engine/core/object.h"
#include "levels/minigames/sortable_item.h"

namespace Tamblin::Activities::Rocket::SortItOut {

// In C++ a method inherited from one base does not override a virtual of a sibling base, which is
// why the forwarding methods are spelled out.
class SortableObject : public ::Game::Levels::MiniGames::SortableItem, public ISortableObject {
    ENGINE_OBJECT(SortableObject, ::Game::Levels::MiniGames::SortableItem)
public:
    using IActor = ISortableObject::IActor;
    using IActivity = SortableItem::IActivity;

    engine::Transform* Transform() const override { return transform(); }
    // The SortableItem:: qualifier in these forwards is essential: a plain call would find this
    // override again and recurse without end.
    engine::Collider* OverlapCollider() const override { return SortableItem::OverlapCollider(); }
    IActor* Actor() const override { return SortableItem::Actor(); }
    void MakeNameUnique() override { SortableItem::MakeNameUnique(); }
    std::string Name() const override { return SortableItem::Name(); }
    void Init(IActivity* ownerActivity) override { SortableItem::Init(ownerActivity); }
    // The state setters do not check the previous state, so keeping them in a sensible order is up
    // to the caller.
    void SetState_FillingTruckTrunk() override;
    void SetState_DrivingInTruckTrunk() override;
    void SetState_PickableByActors() override;
    void SetStartPosition(const engine::Vector3& position) override {
        SortableItem::SetStartPosition(position);
    }
    void SetState_GrabbedByRocket(RocketGrabberComponent* grabber) override;
    void PauseSignalling() override;
    void ResumeSignalling() override;
    void PrepareForFlying() override { SortableItem::PrepareForFlying(); }
    void ResetStuffAfterFlying() override { SortableItem::ResetStuffAfterFlying(); }
    void TryReleaseFromRocketGrab() override;
    bool IsSortedInsideTheRocket() const override;
    bool IsSortedInsideTheCorrectRocket() const override;
    bool IsBeingDragged() const override { return SortableItem::IsBeingDragged(); }
    SortableColor GetSortableColor() const override { return _sortableColor; }
    const CapturedStatusChanged& OnCapturedStatusChanged() const override {
        return _onCapturedStatusChanged;
    }
    // There is one handler at a time and a new one replaces it. An empty handler turns the
    // notification off.
    void SetOnCapturedStatusChanged(CapturedStatusChanged handler) override {
        _onCapturedStatusChanged = std::move(handler);
    }
    bool IsFlyingToPosition() const override { return SortableItem::IsFlyingToPosition(); }
    SortableObjectStates State() const override { return _state; }
    // Default arguments are taken from the static type used in the call, so these should agree
    // with any declared in ISortableObject.
    engine::Task<> FlyToPosition(const engine::Vector3& target, float duration, float delay = 0,
                                 bool endFromTheTop = true) override {
        return SortableItem::FlyToPosition(target, duration, delay, endFromTheTop);
    }
    bool TryGetActorCapturingThisObject(IActor*& capturer) const override {
        return SortableItem::TryGetActorCapturingThisObject(capturer);
    }
    void FlyBackToStartPosition() override { SortableItem::FlyBackToStartPosition(); }
    bool IsOnTheFloorAvailableToBeGrabbed() const override;
    // Removes the hint, unregisters the actor from its activity and destroys the toy.
    void Dispose() override;

    // For toys built in code, before Start.
    void SetParts(SortableColor color, const PieceParts& parts) {
        _sortableColor = color;
        SetPieceParts(parts);
    }

protected:
    // The toy passes itself along, so one handler can serve several toys.
    void OnHeldChanged(bool held) override {
        if (_onCapturedStatusChanged) _onCapturedStatusChanged(this, held);
    }

private:
    SortableColor _sortableColor = SortableColor::Orange;
    CapturedStatusChanged _onCapturedStatusChanged;
    // Until a setter runs the state is None, and both sorted queries return false.
    SortableObjectStates _state = SortableObjectStates::None;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
