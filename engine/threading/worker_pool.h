#pragma once
// Threads for work that leaves the main thread. A thread is added whenever none is idle, so work
// may block without holding up other work.
#include <functional>

namespace engine {

class WorkerPool {
public:
    // Runs `work` on a pool thread. There, MainThreadQueue::Current() is the queue of the world
    // current when Run was called (on the main thread) or of the calling worker.
    static void Run(std::function<void()> work);
    // Waits until no work is queued or running, at most `milliseconds`; true when idle. For
    // hosts and tests that step frames and must not outrun work they handed off.
    static bool WaitUntilIdle(int milliseconds);
};

}  // namespace engine
