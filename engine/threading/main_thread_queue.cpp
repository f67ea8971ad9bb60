/*
 * Carries actions from other threads to the main thread through a deque under one mutex. Enqueue
 * appends, Drain swaps the whole batch out and runs it, and Close makes later Enqueue calls drop
 * their action. Current finds the queue through the world on the main thread, and elsewhere
 * through a thread-local pointer that HomeQueueScope sets.
 */
#include "engine/threading/main_thread_queue.h"

#include <stdexcept>
#include <utility>

#include "engine/log/run_logged.h"
#include "engine/threading/main_thread.h"
#include "engine/threading/main_thread_loop.h"

namespace engine {

namespace {
thread_local std::shared_ptr<MainThreadQueue> t_homeQueue;
}

void MainThreadQueue::Enqueue(std::function<void()> action) {
    if (!action) throw std::invalid_argument("action");
    std::unique_lock lock(mutex_);
    if (closed_) {
        lock.unlock();
        return;  // the action (and what it holds) goes here, outside the lock
    }
    items_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Emptying the deque here lets the actions run without the lock, so one that calls Enqueue
        // does not deadlock on the non-recursive mutex.
        batch.swap(items_);
    }
    for (auto& action : batch) {
        detail::RunLogged(action, "a main-thread action");
        // Frees what this action captured before the next one runs.
        action = nullptr;
    }
}

std::size_t MainThreadQueue::Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void MainThreadQueue::Close() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(items_);
    // `dropped` is destroyed after the lock is released (declared before it).
}

std::shared_ptr<MainThreadQueue> MainThreadQueue::Current() {
    if (MainThread::IsMainThread()) return MainThreadLoop::Current().queue();
    if (t_homeQueue) return t_homeQueue;
    throw std::logic_error("No main-thread queue on this thread; take it on the main thread first");
}

namespace detail {
// Scopes may nest, as each keeps the queue it replaced and restores it at its end.
HomeQueueScope::HomeQueueScope(std::shared_ptr<MainThreadQueue> queue)
    : previous_(std::exchange(t_homeQueue, std::move(queue))) {}
HomeQueueScope::~HomeQueueScope() {
    t_homeQueue = std::move(previous_);
}
}  // namespace detail

}  // namespace engine
