#pragma once
// What per-object gestures and camera effects read of the hub's carousel of sub-scenes: whether
// there is one and when a slide starts. The carousel itself lives with the hub; it derives from
// this contract, which lives here, below every reader. It sets itself as the instance when
// created and clears itself when destroyed; the instance belongs to the current world.
#include "engine/core/object.h"
#include "engine/events/event.h"

namespace Tamblin {

class ITransitionSystem {
public:
    virtual ~ITransitionSystem() = default;

    // The carousel of the loaded scenes; null when they hold none (or it was destroyed).
    static ITransitionSystem* Instance();

    // Raised when a slide starts; listeners are added and removed by handle.
    virtual engine::Event<>& OnTransitionStart() = 0;

protected:
    // `owner` is the engine object the carousel is (its component): once it is destroyed the
    // instance reads as null.
    static void SetInstance(ITransitionSystem* system, engine::Object* owner);
    // Clears the instance when it is `system`.
    static void ClearInstance(const ITransitionSystem* system);
};

}  // namespace Tamblin
