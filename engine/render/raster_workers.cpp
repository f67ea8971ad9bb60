/*
 * Shares numbered bands of work between sleeping helper threads and the calling thread. Run
 * publishes a job under the mutex, raises generation_ to wake the helpers, works on bands itself
 * and waits until finished_ reaches count_. All threads draw the next index from the same counter,
 * so a fast thread takes more bands. There is one set of job fields, so calls to Run must not
 * overlap or nest.
 */
#include "engine/render/raster_workers.h"

#include <algorithm>

namespace engine {

namespace {
// Enough to help a full-screen copy; more threads mostly wait on memory.
constexpr unsigned kMaxHelpers = 7;
}  // namespace

RasterWorkers::RasterWorkers() {
    const unsigned hw = std::thread::hardware_concurrency();
    // One hardware thread is left for the caller: 4 give 3 helpers and 16 give 7. An unknown count
    // is reported as 0 and gives none.
    const unsigned helpers = hw > 1 ? std::min(hw - 1, kMaxHelpers) : 0;
    for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { Work(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void RasterWorkers::RunBands() {
    for (;;) {
        int i;
        {
            std::lock_guard lock(mutex_);
            if (next_ >= count_) return;
            // Until this index is counted as finished, Run can't return, so band_ stays valid for
            // the call made outside the lock.
            i = next_++;
        }
        (*band_)(i);
        std::lock_guard lock(mutex_);
        if (++finished_ == count_) done_.notify_all();
    }
}

void RasterWorkers::Work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing generations means a helper that was still busy when the wake-up came
            // notices the new job anyway.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        RunBands();
    }
}

void RasterWorkers::Run(int count, const std::function<void(int)>& band) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) band(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        band_ = &band;
        count_ = count;
        next_ = 0;
        finished_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    RunBands();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ == count_; });
    band_ = nullptr;
    // A helper that wakes after the job is over finds no index left and never touches the cleared
    // band_.
    count_ = 0;
}

}  // namespace engine
