/*
 * Declares the contract through which a toy is moved between its states, flown to a place and
 * asked where it is. Callers change the state through the SetState methods and read it back with
 * State. Flights come in two forms, one awaited as a task and one simply started, and a single
 * handler reports pick-ups and put-downs.
 */
#pragma once
// What the activity, a rocket's grabber and the heroes' handlers do with a toy.
#include <functional>
#include <string>

#include "activities/rocket/sort_it_out/sortable_color.h"
#include "engine/core/disposable.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Levels::Activities::Interfaces {
class IActivity;
}

namespace Tamblin::Activities::Rocket::SortItOut {

class RocketGrabberComponent;

// Each state but None has its own SetState method below. The numbers are written out and skip 4,
// so a state added in between does not shift the others.
enum class SortableObjectStates {
    None = 0,
    FillingTrunk = 1,
    DrivingInTrunk = 2,
    PickableByActors = 3,
    GrabbedByRocket = 5
};

class ISortableObject : public engine::IDisposable {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    // Told true when the toy is picked up (dragged or carried), false when put down.
    using CapturedStatusChanged = std::function<void(ISortableObject*, bool)>;

    ~ISortableObject() override = default;

    virtual engine::Transform* Transform() const = 0;
    virtual engine::Collider* OverlapCollider() const = 0;
    virtual IActor* Actor() const = 0;
    virtual void MakeNameUnique() = 0;
    virtual std::string Name() const = 0;
    virtual void Init(::Game::Levels::Activities::Interfaces::IActivity* ownerActivity) = 0;
    virtual void SetState_FillingTruckTrunk() = 0;
    virtual void SetState_DrivingInTruckTrunk() = 0;
    virtual void SetState_PickableByActors() = 0;
    virtual void SetStartPosition(const engine::Vector3& position) = 0;
    virtual void SetState_GrabbedByRocket(RocketGrabberComponent* grabber) = 0;
    virtual void PauseSignalling() = 0;
    virtual void ResumeSignalling() = 0;
    virtual void PrepareForFlying() = 0;
    virtual void ResetStuffAfterFlying() = 0;
    virtual void TryReleaseFromRocketGrab() = 0;
    virtual bool IsSortedInsideTheRocket() const = 0;
    // Asked apart from the question above, because a toy can sit in a rocket without it being the
    // right one.
    virtual bool IsSortedInsideTheCorrectRocket() const = 0;
    virtual bool IsBeingDragged() const = 0;
    virtual SortableColor GetSortableColor() const = 0;
    // This is one std::function, not a list of listeners. It can be empty, and calling an empty
    // one throws, so test it first.
    virtual const CapturedStatusChanged& OnCapturedStatusChanged() const = 0;
    virtual void SetOnCapturedStatusChanged(CapturedStatusChanged handler) = 0;
    virtual bool IsFlyingToPosition() const = 0;
    virtual SortableObjectStates State() const = 0;
    // Completes once the flight has ended; cancelled when the toy is destroyed meanwhile.
    virtual engine::Task<> FlyToPosition(const engine::Vector3& target, float duration,
                                         float delay = 0, bool endFromTheTop = true) = 0;
    // The result comes back through the reference to the pointer; read it only when the call
    // returns true.
    virtual bool TryGetActorCapturingThisObject(IActor*& capturer) const = 0;
    // Unlike FlyToPosition this returns no task, so its end cannot be awaited; IsFlyingToPosition
    // is there to ask.
    virtual void FlyBackToStartPosition() = 0;
    virtual bool IsOnTheFloorAvailableToBeGrabbed() const = 0;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
