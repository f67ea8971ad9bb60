#pragma once
// The tap, drag and capture events of an actor. The OnActor... forms pass the actor; the others
// carry nothing. Performers raise them (Actor's Notify... operations).
#include "core/events/delegate.h"

namespace Game::Interaction::Actors {

class IActor;

class IActorEvents {
public:
    using Handler = Quillmoth::Core::Delegate<>;
    using ActorHandler = Quillmoth::Core::Delegate<IActor*>;

    virtual ~IActorEvents() = default;
    virtual void AddOnTapped(Handler handler) = 0;
    virtual void RemoveOnTapped(const Handler& handler) = 0;
    virtual void AddOnActorTapped(ActorHandler handler) = 0;
    virtual void RemoveOnActorTapped(const ActorHandler& handler) = 0;
    virtual void AddOnDragStarted(Handler handler) = 0;
    virtual void RemoveOnDragStarted(const Handler& handler) = 0;
    virtual void AddOnActorDragStarted(ActorHandler handler) = 0;
    virtual void RemoveOnActorDragStarted(const ActorHandler& handler) = 0;
    virtual void AddOnDragEnded(Handler handler) = 0;
    virtual void RemoveOnDragEnded(const Handler& handler) = 0;
    virtual void AddOnActorDragEnded(ActorHandler handler) = 0;
    virtual void RemoveOnActorDragEnded(const ActorHandler& handler) = 0;
    virtual void AddOnCaptureStarted(Handler handler) = 0;
    virtual void RemoveOnCaptureStarted(const Handler& handler) = 0;
    virtual void AddOnActorCaptureStarted(ActorHandler handler) = 0;
    virtual void RemoveOnActorCaptureStarted(const ActorHandler& handler) = 0;
    virtual void AddOnCaptureEnded(Handler handler) = 0;
    virtual void RemoveOnCaptureEnded(const Handler& handler) = 0;
    virtual void AddOnActorCaptureEnded(ActorHandler handler) = 0;
    virtual void RemoveOnActorCaptureEnded(const ActorHandler& handler) = 0;
};

}  // namespace Game::Interaction::Actors
