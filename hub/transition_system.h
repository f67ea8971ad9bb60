#pragma once
// The hub's carousel of sub-scenes, as the gestures and camera effects see it: the instance of
// the loaded scenes and the start of a slide. The slides themselves come with the hub's own
// scenes; until then no scene holds one and Instance() is null, which every caller tests first.
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "interaction/gestures/i_transition_system.h"

namespace Tamblin::Hub {

class TransitionSystem : public ITransitionSystem {
public:
    // The carousel of the loaded scenes, or null.
    static TransitionSystem* Instance() {
        return dynamic_cast<TransitionSystem*>(ITransitionSystem::Instance());
    }

    // Raised when a slide starts.
    engine::Event<>& OnTransitionStart() override { return onTransitionStart_; }

protected:
    // The carousel's component calls these when it is created and when it is destroyed;
    // `owner` is that component, so a destroyed carousel reads as none.
    void BecomeInstance(engine::Object* owner) { SetInstance(this, owner); }
    void StopBeingInstance() { ClearInstance(this); }
    void RaiseTransitionStart() const { onTransitionStart_.Invoke(); }

private:
    engine::Event<> onTransitionStart_;
};

}  // namespace Tamblin::Hub
