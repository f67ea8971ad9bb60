/*
 * Runs posted work on threads that are started on demand and kept until the pool is destroyed. Run
 * captures the caller's main-thread queue along with the work, Post queues the job and wakes or
 * starts a thread, and Work makes that queue the thread's home while the job runs. One mutex
 * guards the jobs and the counters.
 */
#include "engine/threading/worker_pool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/run_logged.h"
#include "engine/threading/main_thread.h"
#include "engine/threading/main_thread_queue.h"

namespace engine {

namespace {

struct Job {
    std::function<void()> work;
    std::shared_ptr<MainThreadQueue> home;
};

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Joined without the lock, which the workers need in order to finish. They still run the
        // jobs left in the queue, since Work returns only once it is empty.
        for (auto& t : threads_) t.join();
    }

    void Post(Job job) {
        std::lock_guard lock(mutex_);
        // Pushed before the comparison so that the new job counts: with one idle thread and one
        // job already waiting, the size becomes 2 and a thread is started.
        jobs_.push_back(std::move(job));
        // Every waiting job needs an idle thread of its own, or a job that blocks could starve it.
        if (jobs_.size() <= idle_) {
            wake_.notify_one();
        } else {
            threads_.emplace_back([this] { Work(); });
        }
    }

    bool WaitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return idleChanged_.wait_for(lock, limit,
                                     [this] { return jobs_.empty() && running_ == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            idle_++;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // A woken thread counts as idle until it holds the lock again, and its job stays
            // queued as long, so the two numbers Post compares remain in step.
            idle_--;
            if (jobs_.empty()) return;  // stopping
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            running_++;
            lock.unlock();
            {
                detail::HomeQueueScope home(std::move(job.home));
                detail::RunLogged(job.work, "worker-thread work");
                job.work = nullptr;  // released while the home queue is still in place
            }
            lock.lock();
            // Lowered only after the work object is released, so a successful WaitUntilIdle means
            // the captures are gone too.
            if (--running_ == 0 && jobs_.empty()) idleChanged_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idleChanged_;
    std::deque<Job> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    std::size_t running_ = 0;
    bool stopping_ = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void WorkerPool::Run(std::function<void()> work) {
    std::shared_ptr<MainThreadQueue> home;
    try {
        home = MainThreadQueue::Current();
    } catch (const std::logic_error&) {
        // No world (or a foreign thread): the work simply has no way back.
    }
    ThePool().Post(Job{std::move(work), std::move(home)});
}

bool WorkerPool::WaitUntilIdle(int milliseconds) {
    return ThePool().WaitUntilIdle(std::chrono::milliseconds(milliseconds));
}

}  // namespace engine
