#pragma once
// Role interfaces: performers implement them so that templates, preconditions and other
// performers find them on an actor by type (IActor::GetPerformer).
#include <string>

#include "core/views/constrain_to.h"
#include "core/views/dibs.h"
#include "engine/math/vector3.h"
#include "interaction/performers/raycasted_drag_context.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Touch {
class TouchInfo;
}
namespace engine {
class Transform;
}

namespace Game::Interaction::Performers {

class IPerformerAlias {
public:
    virtual ~IPerformerAlias() = default;
    virtual Actors::IActor* Actor() const = 0;
};

// An object a finger drags.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual int TouchId() const = 0;
    virtual void SetDragToPosition(Touch::TouchInfo* touch, engine::Vector3 position,
                                   RaycastedDragContext context) = 0;
};

// The performer that moves dragged objects (on the level actor "actor_user").
class IDragger {
public:
    virtual ~IDragger() = default;
    // Forget the drag of that touch.
    virtual void RemoveTouch(int touchId) = 0;
    // End every running drag and forget them all.
    virtual void CancelAllDrags() = 0;
};

// Who outranks whom when two performers want one object (a drag taking a held thing away).
class IPrioritized {
public:
    virtual ~IPrioritized() = default;
    virtual int Priority() const = 0;
};

// A holder of several things, each at its own point.
class IMultiTarget {
public:
    virtual ~IMultiTarget() = default;
    // The transform `actor` attaches to; std::invalid_argument for an actor not held here.
    virtual engine::Transform* GetTransformForActor(Actors::IActor* actor) = 0;
};

class ICapturable;

// The holding side of a capture. Constrained to a capturable, it accepts only contexts holding
// that capturable's actor.
class ICapturer : public IPerformerAlias,
                  public IMultiTarget,
                  public IPrioritized,
                  public Core::Interfaces::IConstrainToOf<ICapturable*> {
public:
    virtual bool IsCapturing(const std::string& actorName) const = 0;
    virtual void SetPriority(int priority) = 0;
    // Something is held.
    virtual bool IsFull() const = 0;
    // The held actor; null while nothing is.
    virtual Actors::IActor* Captured() const = 0;
};

// The held side of a capture: whether it is held, by whom and at what priority. A capturer
// reserves it (CallDibs) before its captured action starts; the reservation ends with that
// action or with UncallDibs.
class ICapturable : public IPerformerAlias, public Core::Interfaces::IDibsOf<ICapturer*> {
public:
    virtual bool IsBeingCaptured() const = 0;
    // Read only while held.
    virtual int CapturerPriority() const = 0;
    // The reserving capturer; null while not reserved.
    virtual ICapturer* Capturer() const = 0;
};

// Where a hero walks to (the go-to target role): its actor, whether a walk there follows it when
// it moves, and whether the heroes walking there share a party formation around it.
class ITargetable : public IPerformerAlias {
public:
    virtual bool CanTrackPositionChanges() const = 0;
    virtual bool CanCreatePartyFormation() const = 0;
};

// Kinds of the performers that only report their action; templates, preconditions and other
// performers find them by these roles.
class ITappable : public IPerformerAlias {};
class ITapper : public IPerformerAlias {};
class IInteractable : public IPerformerAlias {};
class IInteractor : public IPerformerAlias {};
class IHitter : public IPerformerAlias {};
class IHittable : public IPerformerAlias {};
class IStealer : public IPerformerAlias {};
class IStealable : public IPerformerAlias {};

// Waits for its hero's next arrival and then fires a virtual overlap with its target.
class IVirtualOverlapScheduler : public IPerformerAlias {};

}  // namespace Game::Interaction::Performers
