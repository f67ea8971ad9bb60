#pragma once
// Carries work from platform threads (the Java side's permission answers) to the main thread:
// each queued routine starts on the queue's component at the start of a later frame, in arrival
// order. The queue itself is the engine's main-thread queue of a world, so work queued for a
// world that has ended is dropped instead of running in the next one.
#include <memory>

#include "app/permissions/singleton.h"
#include "engine/routines/routine.h"

namespace engine {
class MainThreadQueue;
}

namespace Quillmoth::PermissionManager {

class MainThreadQueue final : public Singleton<MainThreadQueue> {
    ENGINE_OBJECT(MainThreadQueue, Singleton<MainThreadQueue>)
public:
    // On the main thread it queues for the current world, and on a pool worker for the world
    // its work came from. Other threads have no world of their own: they take the queue on the
    // main thread (engine::MainThreadQueue::Current()) and use EnqueueTo; here they get
    // std::logic_error.
    static void Enqueue(engine::Routine routine);
    // Queues into the given world's queue: for callers that took it on the main thread.
    static void EnqueueTo(const std::shared_ptr<engine::MainThreadQueue>& home,
                          engine::Routine routine);
};

}  // namespace Quillmoth::PermissionManager
