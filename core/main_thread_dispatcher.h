#pragma once
// An app-wide queue of actions and routines for the main thread, drained once per frame by the
// dispatcher's own component. Any thread may enqueue.
#include <deque>
#include <functional>

#include "core/singleton.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "engine/threading/reentrant_lock.h"

namespace Quillmoth::Core {

class MainThreadDispatcher final : public Singleton<MainThreadDispatcher> {
    ENGINE_OBJECT(MainThreadDispatcher, Singleton<MainThreadDispatcher>)
public:
    // Starts the routine on the dispatcher's component at the next drain.
    void Enqueue(engine::Routine routine);
    // Runs the action at the next drain (inside a routine that ends one frame later).
    void Enqueue(std::function<void()> action);
    // True once the action has run. When the action throws, the task faults with its exception
    // instead of never completing.
    engine::Task<bool> EnqueueAsync(std::function<void()> action);

    // The drain: every queued action, oldest first, under the lock.
    void Update() override;

private:
    // Each entry starts its work on the dispatcher that drains it.
    using Entry = std::function<void(MainThreadDispatcher&)>;
    static inline std::deque<Entry> _executionQueue;
    static inline engine::ReentrantLock queueLock_;  // guards _executionQueue
};

}  // namespace Quillmoth::Core
