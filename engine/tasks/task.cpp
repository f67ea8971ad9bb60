/*
 * Implements the shared task state, the frame-loop waits, the combinators and the thread switches.
 * A task's state holds its continuations until Complete swaps them out under the lock and runs
 * them unlocked on the completing thread. The waits all go through one helper, which adds a poller
 * to the main-thread loop and completes a TaskCompletionSource from it. The combinators instead
 * hang continuations on their child tasks. Pollers, queued jobs and continuations own what they
 * will resume, so dropping them releases the waiting coroutines.
 */
#include "engine/tasks/task.h"

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/threading/main_thread.h"
#include "engine/threading/main_thread_loop.h"
#include "engine/threading/main_thread_queue.h"
#include "engine/threading/worker_pool.h"

namespace engine {

namespace detail {

std::function<void()> Resumer(std::coroutine_handle<> h) {
    // std::function needs a copyable callable and ResumeOnce cannot be copied, so the copies share
    // one.
    return [r = std::make_shared<ResumeOnce>(h)] { r->Resume(); };
}

void PublishTaskException(std::exception_ptr e) noexcept {
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    } catch (...) {
        Debug::LogError("Unknown exception in a task");
    }
}

// --- state -----------------------------------------------------------------------------------

TaskStateBase::~TaskStateBase() {
    // Cancellation has its own status and is not logged here. A forgotten task is skipped because
    // its fault was logged when it happened.
    if (status_.load() == TaskStatus::Faulted && !observed_ && !forgotten_)
        PublishTaskException(exception_);
}

void TaskStateBase::OnCompleted(std::function<void()> continuation) {
    {
        std::lock_guard lock(mutex_);
        // Tested under the lock that Complete holds while changing the status, so a continuation
        // is either in the list it swaps out or run below, never lost.
        if (status_.load() == TaskStatus::Pending) {
            continuations_.push_back(std::move(continuation));
            return;
        }
    }
    // Called unlocked, since it may come back to this state and the mutex is not recursive.
    continuation();
}

bool TaskStateBase::AddResumer(std::coroutine_handle<> h) {
    auto once = std::make_shared<ResumeOnce>(h);
    std::lock_guard lock(mutex_);
    if (status_.load() != TaskStatus::Pending) {
        // Without this, the destructor of `once` would destroy a coroutine that is about to carry
        // on.
        once->Release();  // the caller goes on without suspending
        return false;
    }
    // Once the lock goes, another thread may resume and free the coroutine, so nothing may touch
    // `h` after this.
    continuations_.push_back([once] { once->Resume(); });
    return true;
}

void TaskStateBase::RunContinuations(std::vector<std::function<void()>>& continuations,
                                     bool publish) {
    for (auto& c : continuations) {
        try {
            c();
        } catch (...) {
            PublishTaskException(std::current_exception());
        }
        // Frees the captures before the next continuation runs instead of holding them until the
        // whole list is done.
        c = nullptr;
    }
    if (publish) PublishTaskException(exception_);
}

void TaskStateBase::RethrowIfFailed() {
    if (auto e = Exception()) std::rethrow_exception(e);
}

std::exception_ptr TaskStateBase::Exception() {
    std::lock_guard lock(mutex_);
    // Asking counts as observing even while the task is pending, so the destructor will not log a
    // later fault.
    observed_ = true;
    return exception_;
}

void TaskStateBase::Forget() {
    {
        std::lock_guard lock(mutex_);
        forgotten_ = true;
        // The lock settles who logs: if the fault comes later, Complete sees forgotten_ and
        // publishes it; if it came first, this call does.
        if (status_.load() != TaskStatus::Faulted) return;
    }
    PublishTaskException(exception_);
}

bool TaskStateBase::TrySetException(std::exception_ptr e) {
    TaskStatus status = TaskStatus::Faulted;
    try {
        // Rethrowing is how the stored exception's type is found; it decides between Canceled and
        // Faulted.
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        status = TaskStatus::Canceled;
    } catch (...) {
    }
    return Complete(status, std::move(e), [] {});
}

bool TaskStateBase::TrySetCanceled(CancellationToken token) {
    return Complete(TaskStatus::Canceled,
                    std::make_exception_ptr(OperationCanceledException(std::move(token))), [] {});
}

// The status stays Pending, so handles that remain see a task that never ends.
void TaskStateBase::Abandon() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    if (status_.load() == TaskStatus::Pending) dropped.swap(continuations_);
    // `dropped` goes after the lock: destroying a waiting coroutine may reach this state again.
}

// --- waits -----------------------------------------------------------------------------------

namespace {

// A task that ends when the poller made by `begin` (on the main thread, at the call or, from
// another thread, at the next drain of the main-thread queue) says so, or is canceled by
// `token` at a pass after the cancellation.
Task<> Wait(LoopTiming timing, CancellationToken token,
            std::function<std::function<bool()>()> begin) {
    if (token.IsCancellationRequested()) return TaskOperations::FromCanceled(token);
    TaskCompletionSource<> source;
    // begin() runs when the poller is added, so clocks and frame numbers are read on the main
    // thread; from another thread, a delay counts from the queue's drain. The poller's copy of
    // `source` keeps the task completable after this function returns.
    auto start = [source, token, timing, begin = std::move(begin)]() {
        MainThreadLoop::Current().AddPoller(timing, [source, token, ready = begin()]() mutable {
            // Checked before ready(), so cancellation wins when both hold in the same pass.
            if (token.IsCancellationRequested()) {
                source.TrySetCanceled(token);
                return true;
            }
            try {
                if (!ready()) return false;
            } catch (...) {
                source.TrySetException(std::current_exception());
                return true;
            }
            source.TrySetResult();
            return true;
        });
    };
    if (MainThread::IsMainThread())
        start();
    else
        MainThreadQueue::Current()->Enqueue(std::move(start));
    return source.Task();
}

std::function<bool()> Always() {
    return [] { return true; };
}

}  // namespace

// A negative value throws from the call itself, not through the task. Delay(0.1) with frame deltas
// of 0.04 skips the starting frame, then sums 0.04, 0.08 and 0.12, ending in the third later
// frame.
Task<> TaskOperations::Delay(float seconds, DelayType type, CancellationToken token) {
    if (seconds < 0) throw std::out_of_range("Delay: seconds must not be negative");
    return Wait(LoopTiming::Update, std::move(token), [seconds, type]() -> std::function<bool()> {
        return [clock = DelayClock(seconds, type)]() mutable { return clock.Elapsed(); };
    });
}

Task<> TaskOperations::Yield(CancellationToken token) {
    return Wait(LoopTiming::Update, std::move(token), Always);
}

Task<> TaskOperations::NextFrame(CancellationToken token) {
    return Wait(LoopTiming::Update, std::move(token), []() -> std::function<bool()> {
        // Called in frame 7 before its Update pass, this still reads 7 there and waits for frame
        // 8, where Yield would end in frame 7.
        return [frame = World::Current().clock().frameCount] {
            return World::Current().clock().frameCount != frame;
        };
    });
}

Task<> TaskOperations::WaitForEndOfFrame(CancellationToken token) {
    return Wait(LoopTiming::EndOfFrame, std::move(token), Always);
}

Task<> TaskOperations::WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return Wait(LoopTiming::Update, std::move(token), [p = std::move(predicate)] { return p; });
}

Task<> TaskOperations::WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return Wait(
        LoopTiming::Update, std::move(token),
        [p = std::move(predicate)]() -> std::function<bool()> { return [p] { return !p(); }; });
}

// --- combinators -----------------------------------------------------------------------------

Task<> TaskOperations::WhenAll(const std::vector<Task<>>& tasks) {
    // With no children nothing would ever complete the source, and the result would stay pending.
    if (tasks.empty()) return CompletedTask();
    struct Shared {
        TaskCompletionSource<> source;
        std::atomic<std::size_t> remaining;
    };
    auto shared = std::make_shared<Shared>();
    // Set in full before the loop, because a finished child runs its continuation inside
    // OnCompleted. Of three tasks with two done, the count goes 3, 2, 1 and waits for the last.
    shared->remaining = tasks.size();
    auto result = shared->source.Task();
    for (const auto& t : tasks) {
        if (!t.state_) {
            if (--shared->remaining == 0) shared->source.TrySetResult();
            continue;
        }
        // A plain pointer, since the continuation is stored in the child's own state; a shared_ptr
        // there would be a cycle that keeps an unfinished task alive.
        TaskStateBase* child = t.state_.get();
        child->OnCompleted([shared, child] {
            if (auto e = child->Exception())
                shared->source.TrySetException(e);
            else if (--shared->remaining == 0)
                shared->source.TrySetResult();
        });
    }
    return result;
}

Task<int> TaskOperations::WhenAny(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    TaskCompletionSource<int> source;
    auto result = source.Task();
    // Every task gets a continuation, so the losers' outcomes count as looked at.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        int index = static_cast<int>(i);
        // An empty task counts as finished, so it wins unless an earlier one already has: for
        // pending, empty, finished the result is 1.
        if (!tasks[i].state_) {
            source.TrySetResult(index);
            continue;
        }
        TaskStateBase* child = tasks[i].state_.get();
        child->OnCompleted([source, child, index]() mutable {
            if (auto e = child->Exception())
                source.TrySetException(e);
            else
                source.TrySetResult(index);
        });
    }
    return result;
}

// --- switching threads -----------------------------------------------------------------------

void ThreadPoolAwaiter::await_suspend(std::coroutine_handle<> h) const {
    WorkerPool::Run(Resumer(h));
}

bool MainThreadAwaiter::await_ready() const noexcept {
    // On the main thread the coroutine goes on without suspending, though await_resume still
    // checks the token.
    return MainThread::IsMainThread();
}

void MainThreadAwaiter::await_suspend(std::coroutine_handle<> h) const {
    MainThreadQueue::Current()->Enqueue(Resumer(h));
}

// --- ready-made tasks ------------------------------------------------------------------------

Task<> TaskOperations::CompletedTask() {
    // A task without state reads as Succeeded, so nothing needs allocating.
    return Task<>();
}

Task<> TaskOperations::FromException(std::exception_ptr e) {
    TaskCompletionSource<> source;
    // Completed before `source` goes out of scope, so its Abandon finds nothing pending. An
    // OperationCanceledException makes the task Canceled here too.
    source.TrySetException(std::move(e));
    return source.Task();
}

Task<> TaskOperations::FromCanceled(CancellationToken token) {
    TaskCompletionSource<> source;
    source.TrySetCanceled(std::move(token));
    return source.Task();
}

}  // namespace detail
}  // namespace engine
