#pragma once
// Parallel loops over flat buffers on the engine's worker threads (oneTBB underneath; no public
// header includes its headers). A job is an index range cut into batches; a job may be chained
// on another one and starts only once that one is done. The main thread schedules jobs and waits
// for the last of a chain with Complete; a job must not touch what the main thread changes
// before that wait.
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct JobState;
}

// The handle of a scheduled job. A default handle stands for a job already done.
class JobHandle {
public:
    JobHandle() = default;

    // Waits until the job and every job it was chained on are done, helping with their batches
    // meanwhile. An exception thrown by a batch comes out here (once). Done at once for a
    // default handle.
    void Complete();
    bool IsCompleted() const;

private:
    friend JobHandle ScheduleParallelForBatches(int, int, std::function<void(int, int)>, JobHandle);
    std::shared_ptr<detail::JobState> state_;
};

// Runs body(begin, end) over [0, count) in batches of `batchSize` indices (the last may be
// shorter), on worker threads, after `dependsOn` is done. Nothing runs for a count of 0 or less;
// a batch size below 1 is taken as 1.
JobHandle ScheduleParallelForBatches(int count, int batchSize,
                                     std::function<void(int begin, int end)> body,
                                     JobHandle dependsOn = {});

// The same with a body per index, inlined into each batch's loop.
template <class Body>
JobHandle ScheduleParallelFor(int count, int batchSize, Body body, JobHandle dependsOn = {}) {
    return ScheduleParallelForBatches(
        count, batchSize,
        [body = std::move(body)](int begin, int end) {
            for (int i = begin; i < end; ++i) body(i);
        },
        std::move(dependsOn));
}

}  // namespace engine
