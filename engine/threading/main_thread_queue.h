#pragma once
// Work for the main thread, queued from any thread and run by the frame loop once per frame, at
// the start of the frame (before the task waits are polled). Callbacks that arrive on platform or
// worker threads come back to the engine through here.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class MainThreadQueue {
public:
    // Any thread. Once the queue's world has ended, actions are dropped without running.
    void Enqueue(std::function<void()> action);
    // Main thread: runs what was queued before the call, oldest first; actions queued meanwhile
    // wait for the next drain. An exception is logged and the drain goes on.
    void Drain();
    std::size_t Count() const;

    // On the main thread, the current world's queue; on a pool worker, the queue of the world
    // its work came from. Elsewhere there is none (throws std::logic_error): code that receives
    // callbacks on its own threads takes the queue on the main thread beforehand.
    static std::shared_ptr<MainThreadQueue> Current();

private:
    friend class MainThreadLoop;
    void Close();

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> items_;
    bool closed_ = false;
};

namespace detail {
// While it lives, MainThreadQueue::Current() on this thread returns `queue`.
class HomeQueueScope {
public:
    explicit HomeQueueScope(std::shared_ptr<MainThreadQueue> queue);
    ~HomeQueueScope();
    HomeQueueScope(const HomeQueueScope&) = delete;
    HomeQueueScope& operator=(const HomeQueueScope&) = delete;

private:
    std::shared_ptr<MainThreadQueue> previous_;
};
}  // namespace detail

}  // namespace engine
