#include "engine/jobs/job_handle.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// The task group of a chain of jobs: waiting for it waits for every job started on it. Only
// handles own it, so it never ends inside one of its own tasks.
struct JobChain {
    tbb::task_group group;
    ~JobChain() { group.wait(); }
};

// One scheduled job. A job whose predecessor is not done yet is started by the predecessor's
// task as it ends, never by a task waiting for another (which could wait under itself on a
// worker's stack).
struct JobState {
    std::mutex mutex;
    bool done = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> next;  // started when this one is done

    void Finish() {
        std::vector<std::function<void()>> starts;
        {
            std::lock_guard lock(mutex);
            done = true;
            starts.swap(next);
        }
        for (auto& start : starts) start();
    }

    bool IsDone() {
        std::lock_guard lock(mutex);
        return done;
    }
};

}  // namespace detail

void JobHandle::Complete() {
    if (!state_) return;
    auto chain = std::move(chain_);
    auto state = std::move(state_);
    chain->group.wait();
    if (state->error) std::rethrow_exception(state->error);
}

bool JobHandle::IsCompleted() const {
    return !state_ || state_->IsDone();
}

JobHandle ScheduleParallelForBatches(int count, int batchSize,
                                     std::function<void(int begin, int end)> body,
                                     JobHandle dependsOn) {
    auto state = std::make_shared<detail::JobState>();
    std::shared_ptr<detail::JobState> before = std::move(dependsOn.state_);
    std::shared_ptr<detail::JobChain> chain =
        before ? std::move(dependsOn.chain_) : std::make_shared<detail::JobChain>();
    const int grain = batchSize < 1 ? 1 : batchSize;
    auto run = [state, before, count, grain, body = std::move(body)] {
        if (before && before->error) state->error = before->error;
        if (!state->error && count > 0) {
            try {
                // The batches exactly as the caller cut them; TBB spreads whole batches.
                const int batches = (count - 1) / grain + 1;
                tbb::parallel_for(
                    tbb::blocked_range<int>(0, batches), [&](const tbb::blocked_range<int>& range) {
                        for (int b = range.begin(); b < range.end(); ++b)
                            body(b * grain, b + 1 == batches ? count : (b + 1) * grain);
                    });
            } catch (...) {
                state->error = std::current_exception();
            }
        }
        state->Finish();
    };
    auto start = [group = &chain->group, run = std::move(run)] { group->run(run); };
    bool startNow = true;
    if (before) {
        std::lock_guard lock(before->mutex);
        if (!before->done) {
            before->next.push_back(start);
            startNow = false;
        }
    }
    if (startNow) start();
    JobHandle handle;
    handle.chain_ = std::move(chain);
    handle.state_ = std::move(state);
    return handle;
}

}  // namespace engine
