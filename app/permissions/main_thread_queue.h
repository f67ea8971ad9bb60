#pragma once
// Carries work from platform threads (the Java side's permission answers) to the main thread:
// each queued routine starts on the queue's component at the start of a later frame, in arrival
// order. The queue itself is the engine's main-thread queue of the instance's world, so work
// queued for a world that has ended is dropped instead of running in the next one.
#include <memory>
#include <mutex>

#include "app/permissions/singleton.h"
#include "engine/routines/routine.h"

namespace engine {
class MainThreadQueue;
}

namespace Quillmoth::PermissionManager {

class MainThreadQueue final : public Singleton<MainThreadQueue> {
    ENGINE_OBJECT(MainThreadQueue, Singleton<MainThreadQueue>)
public:
    // Any thread. On the main thread it queues for the current world. Elsewhere it queues for
    // the world of the latest instance (work for a world that has ended is dropped), so make the
    // instance on the main thread first, as RequestPermission does; before any instance was made
    // it throws std::logic_error, since making one there would touch scene objects from the
    // wrong thread.
    static void Enqueue(engine::Routine routine);
    // Queues into the given world's queue: for callers that took it on the main thread.
    static void EnqueueTo(const std::shared_ptr<engine::MainThreadQueue>& home, engine::Routine routine);

protected:
    void OnInitialize() override;

private:
    static inline std::mutex lockObject;  // guards `queue`
    static inline std::shared_ptr<engine::MainThreadQueue> queue;
};

}  // namespace Quillmoth::PermissionManager
