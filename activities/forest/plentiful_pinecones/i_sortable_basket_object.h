#pragma once
// What the activity, the heroes' handlers and a basket's grabber do with a pinecone.
#include <functional>

#include "activities/forest/plentiful_pinecones/sortable_size.h"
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

namespace Tamblin::Activities::Forest::PlentifulPinecones {

class BasketGrabberComponent;

class ISortableBasketObject {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    // Told true when the pinecone is picked up (dragged or carried), false when put down.
    using CapturedStatusChanged = std::function<void(ISortableBasketObject*, bool)>;

    virtual ~ISortableBasketObject() = default;

    virtual engine::Transform* Transform() const = 0;
    virtual engine::Collider* OverlapCollider() const = 0;
    virtual IActor* Actor() const = 0;
    virtual void MakeNameUnique() = 0;
    virtual std::string Name() const = 0;
    virtual void Init(::Game::Levels::Activities::Interfaces::IActivity* ownerActivity) = 0;
    virtual void SetState_PickableByActors() = 0;
    virtual void SetStartPosition(const engine::Vector3& position) = 0;
    virtual void SetState_GrabbedByBasket(BasketGrabberComponent* grabber) = 0;
    virtual void PauseSignalling() = 0;
    virtual void ResumeSignalling() = 0;
    virtual void TriggerAreaSignal() = 0;
    virtual void PrepareForFlying() = 0;
    virtual void ResetStuffAfterFlying() = 0;
    virtual void TryReleaseFromBasketGrab() = 0;
    virtual void PreDispose() = 0;
    virtual bool IsSortedInsideTheBasket() const = 0;
    virtual bool IsSortedInsideTheCorrectBasket() const = 0;
    virtual bool IsBeingDragged() const = 0;
    virtual bool IsBeingCaptured() const = 0;
    virtual SortableSize GetSortableSize() const = 0;
    virtual const CapturedStatusChanged& OnCapturedStatusChanged() const = 0;
    virtual void SetOnCapturedStatusChanged(CapturedStatusChanged handler) = 0;
    virtual bool IsFlyingToPosition() const = 0;
    virtual SortableBasketObjectStates State() const = 0;
    // Completes once the flight has ended; canceled when the pinecone is destroyed meanwhile.
    virtual engine::Task<> FlyToPosition(const engine::Vector3& target, float duration,
                                         float delay = 0, bool endFromTheTop = true) = 0;
    virtual bool TryGetActorCapturingThisObject(IActor*& capturer) const = 0;
    virtual void FlyBackToStartPosition() = 0;
    virtual bool IsOnTheFloorAvailableToBeGrabbed() const = 0;
    // Unregisters the actor from its activity and destroys the pinecone.
    virtual void Dispose() = 0;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
