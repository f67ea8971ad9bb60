#pragma once
// Role interfaces: performers implement them so that templates, preconditions and other
// performers find them on an actor by type (IActor::GetPerformer).
#include "engine/math/vector3.h"
#include "interaction/performers/raycasted_drag_context.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Touch {
class TouchInfo;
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
};

// Where a hero walks to (the go-to target role): its actor, and whether the heroes walking there
// share a party formation around it.
class ITargetable : public IPerformerAlias {
public:
    virtual bool CanCreatePartyFormation() const = 0;
};

}  // namespace Game::Interaction::Performers
