#pragma once
// A queue of actions and routines for the main thread, one per world, drained once per frame by
// the dispatcher's own component. Any thread may enqueue: threads other than the main one hold
// the queue's handle (Queue(), taken on the main thread), which stays valid after the dispatcher
// or its world is gone; what is queued for a world that has ended is dropped.
#include <deque>
#include <functional>
#include <memory>

#include "core/services/singleton.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "engine/threading/reentrant_lock.h"

namespace Quillmoth::Core {

class MainThreadDispatcher final : public Singleton<MainThreadDispatcher> {
    ENGINE_OBJECT(MainThreadDispatcher, Singleton<MainThreadDispatcher>)
    struct WorldQueue;  // the world system that owns and closes the queue

public:
    class ExecutionQueue {
    public:
        // Starts the routine on the dispatcher's component at the next drain.
        void Enqueue(engine::Routine routine);
        // Runs the action at the next drain (inside a routine that ends one frame later).
        void Enqueue(std::function<void()> action);
        // True once the action has run. When the action throws, the task faults with its
        // exception instead of never completing.
        engine::Task<bool> EnqueueAsync(std::function<void()> action);

    private:
        friend class MainThreadDispatcher;
        friend struct WorldQueue;
        // Each entry starts its work on the dispatcher that drains it.
        using Entry = std::function<void(MainThreadDispatcher&)>;
        void Push(Entry entry);
        // Every queued entry, oldest first, under the lock: an entry queued by a running one (same
        // thread) joins this drain, one from another thread waits for the next.
        void Drain(MainThreadDispatcher& dispatcher);
        // The world has ended: drops what waits and all that comes later.
        void Close();

        std::deque<Entry> _executionQueue;
        bool closed_ = false;
        engine::ReentrantLock queueLock_;  // guards _executionQueue and closed_
    };

    // Main thread: the current world's queue, for threads that enqueue later.
    static std::shared_ptr<ExecutionQueue> Queue();

    // Any thread, as the queue's own forms.
    void Enqueue(engine::Routine routine) { queue_->Enqueue(std::move(routine)); }
    void Enqueue(std::function<void()> action) { queue_->Enqueue(std::move(action)); }
    engine::Task<bool> EnqueueAsync(std::function<void()> action) {
        return queue_->EnqueueAsync(std::move(action));
    }

    // The drain: every queued action, oldest first, under the lock.
    void Update() override;

private:
    std::shared_ptr<ExecutionQueue> queue_ = Queue();
};

}  // namespace Quillmoth::Core
