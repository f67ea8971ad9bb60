#include "engine/jobs/job_handle.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <atomic>
#include <exception>
#include <utility>

namespace engine {

namespace detail {

// One scheduled job: its task in a group of its own, so that waiting for it waits for nothing
// else; a waiting thread runs queued batches meanwhile.
struct JobState {
    tbb::task_group group;
    std::atomic<bool> done{false};
    std::exception_ptr error;
    // The job this one is chained on, held until this one starts its batches.
    std::shared_ptr<JobState> before;

    ~JobState() { group.wait(); }

    void Wait() {
        if (!done.load(std::memory_order_acquire)) group.wait();
    }
};

}  // namespace detail

void JobHandle::Complete() {
    if (!state_) return;
    state_->Wait();
    auto error = std::exchange(state_->error, nullptr);
    state_.reset();
    if (error) std::rethrow_exception(error);
}

bool JobHandle::IsCompleted() const {
    return !state_ || state_->done.load(std::memory_order_acquire);
}

JobHandle ScheduleParallelForBatches(int count, int batchSize,
                                     std::function<void(int begin, int end)> body,
                                     JobHandle dependsOn) {
    JobHandle handle;
    auto state = std::make_shared<detail::JobState>();
    handle.state_ = state;
    const int grain = batchSize < 1 ? 1 : batchSize;
    // A job holds the one before it (not the other way round), so a chain lives as long as its
    // last handle and each link finishes before the next one starts.
    state->before = std::move(dependsOn.state_);
    state->group.run([raw = state.get(), count, grain, body = std::move(body)] {
        if (auto before = std::move(raw->before)) {
            before->Wait();
            if (before->error) raw->error = before->error;
        }
        if (!raw->error && count > 0) {
            try {
                // The batches exactly as the caller cut them; TBB spreads whole batches.
                const int batches = (count - 1) / grain + 1;
                tbb::parallel_for(
                    tbb::blocked_range<int>(0, batches), [&](const tbb::blocked_range<int>& range) {
                        for (int b = range.begin(); b < range.end(); ++b)
                            body(b * grain, b + 1 == batches ? count : (b + 1) * grain);
                    });
            } catch (...) {
                raw->error = std::current_exception();
            }
        }
        raw->done.store(true, std::memory_order_release);
    });
    return handle;
}

}  // namespace engine
