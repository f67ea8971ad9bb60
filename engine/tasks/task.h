#pragma once
// Async tasks as C++20 coroutines. A function returning Task<T> (or Task<>) starts at once and
// runs synchronously to its first wait that is not already done; `co_await` on a task gives its
// value or rethrows its exception. Waits are resumed on the main thread by the frame loop (see
// MainThreadLoop); a task that ends with OperationCanceledException counts as canceled.
//
//     Task<> FlyOff(CancellationToken token) {
//         co_await Task<>::Delay(0.5f, DelayType::DeltaTime, token);
//         co_await Task<>::WhenAll(Step(token), Other(token));
//     }
//
// A task may be awaited any number of times. Its awaiters resume on the thread that completes it
// (the main thread for every wait here). A faulted task whose exception nobody looked at is
// logged when its last handle goes; Forget() logs it as soon as it faults. Work that can never
// resume (its completion source, wait or world is gone) is dropped: the suspended coroutines are
// destroyed, so their locals are released. A lambda coroutine keeps its captures in the lambda
// object, which must outlive the task.
#include <atomic>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/delay_type.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

// Owns a suspended coroutine until it is resumed; destroys it when it never is.
class ResumeOnce {
public:
    explicit ResumeOnce(std::coroutine_handle<> h) : h_(h) {}
    ~ResumeOnce() {
        if (h_) h_.destroy();
    }
    ResumeOnce(const ResumeOnce&) = delete;
    ResumeOnce& operator=(const ResumeOnce&) = delete;
    void Resume() { std::exchange(h_, {}).resume(); }
    void Release() { h_ = {}; }

private:
    std::coroutine_handle<> h_;
};

// A callable that resumes `h` (once); dropping every copy unrun destroys the coroutine.
std::function<void()> Resumer(std::coroutine_handle<> h);

// Logs a task's exception the way an unobserved fault is reported; cancellation is dropped.
void PublishTaskException(std::exception_ptr e) noexcept;

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const { return status_.load(); }
    bool Done() const { return Status() != TaskStatus::Pending; }
    // Runs `continuation` on completion, or at once when already complete.
    void OnCompleted(std::function<void()> continuation);
    // Suspends `h` until completion; false when already complete (the caller goes on).
    bool AddResumer(std::coroutine_handle<> h);
    // Throws the stored exception of a faulted or canceled task; marks it observed.
    void RethrowIfFailed();
    std::exception_ptr Exception();  // marks it observed
    void Forget();

    bool TrySetException(std::exception_ptr e);  // an OperationCanceledException cancels
    bool TrySetCanceled(CancellationToken token);
    // No one can complete the task any more: drop its continuations unrun.
    void Abandon();

protected:
    // Completes the task: `store` runs under the lock first (for the value), then the
    // continuations run, in order, on this thread.
    template <class Store>
    bool Complete(TaskStatus status, std::exception_ptr e, Store&& store);
    void RunContinuations(std::vector<std::function<void()>>& continuations, bool publish);

    mutable std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    std::exception_ptr exception_;
    std::vector<std::function<void()>> continuations_;
    bool observed_ = false;
    bool forgotten_ = false;
};

template <class Store>
bool TaskStateBase::Complete(TaskStatus status, std::exception_ptr e, Store&& store) {
    std::vector<std::function<void()>> continuations;
    bool publish;
    {
        std::lock_guard lock(mutex_);
        if (status_.load() != TaskStatus::Pending) return false;
        store();
        exception_ = std::move(e);
        status_.store(status);
        continuations.swap(continuations_);
        publish = forgotten_ && status == TaskStatus::Faulted;
    }
    RunContinuations(continuations, publish);
    return true;
}

template <class T>
class TaskState : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        return Complete(TaskStatus::Succeeded, nullptr, [&] { value_.emplace(std::move(value)); });
    }
    T Value() {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() {
        return Complete(TaskStatus::Succeeded, nullptr, [] {});
    }
    void Value() { RethrowIfFailed(); }
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const noexcept { return !state || state->Done(); }
    bool await_suspend(std::coroutine_handle<> h) const { return state->AddResumer(h); }
    T await_resume() const {
        if (!state) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                return T{};
        }
        return state->Value();
    }
};

template <class T>
class TaskPromise;

// What the promise of a Task<T> coroutine keeps until it ends.
template <class T>
struct PromiseOutcome {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    bool Deliver(TaskState<T>& state) { return state.TrySetResult(std::move(*value)); }
};
template <>
struct PromiseOutcome<void> {
    void return_void() {}
    bool Deliver(TaskState<void>& state) { return state.TrySetResult(); }
};

template <class T>
class TaskPromise : public PromiseOutcome<T> {
public:
    TaskPromise() : state_(std::make_shared<TaskState<T>>()) {}
    ~TaskPromise() {
        if (state_) state_->Abandon();  // destroyed before it ended
    }
    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise> h) const noexcept {
            // Free the frame first, so long chains of continuations do not hold every frame.
            auto& p = h.promise();
            auto state = std::move(p.state_);
            auto error = std::move(p.error_);
            std::optional<PromiseOutcome<T>> outcome;
            if (!error) outcome.emplace(std::move(static_cast<PromiseOutcome<T>&>(p)));
            h.destroy();
            if (error)
                state->TrySetException(std::move(error));
            else
                outcome->Deliver(*state);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

private:
    std::shared_ptr<TaskState<T>> state_;
    std::exception_ptr error_;
};

struct ThreadPoolAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct MainThreadAwaiter {
    CancellationToken token;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const { token.ThrowIfCancellationRequested(); }
};

// The task operations, reached as Task<>::Delay(...), Task<>::WhenAll(...) and so on.
class TaskOperations {
public:
    // Scaled frame time by default: passes in the calling frame do not count, then each frame
    // adds its delta (Delay(0) ends next frame). Realtime counts real time from the call.
    // Negative seconds throw std::out_of_range.
    static Task<> Delay(float seconds, DelayType type = DelayType::DeltaTime,
                        CancellationToken token = {});
    // The next pass of the frame loop's Update point (the next frame when called after it).
    static Task<> Yield(CancellationToken token = {});
    // The first pass in a later frame.
    static Task<> NextFrame(CancellationToken token = {});
    // The frame loop's EndOfFrame point: this frame's when called before it.
    static Task<> WaitForEndOfFrame(CancellationToken token = {});
    // Polled from the next pass on, once per frame; a throwing predicate faults the wait.
    static Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
    static Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

    // Ends when every task has succeeded, or at once with the first fault or cancellation
    // (later ones are discarded). No tasks: already done.
    static Task<> WhenAll(const std::vector<Task<>>& tasks);
    template <class T>
    requires(!std::is_void_v<T>) static Task<std::vector<T>> WhenAll(
        const std::vector<Task<T>>& tasks);  // values in order
    template <class... Ts>
    static Task<> WhenAll(const Task<Ts>&... tasks);
    // The index of the first task to end (its fault or cancellation, if that is how it ended);
    // the others run on. No tasks: std::invalid_argument.
    static Task<int> WhenAny(const std::vector<Task<>>& tasks);
    template <class... Ts>
    static Task<int> WhenAny(const Task<Ts>&... tasks);

    // `co_await Task<>::SwitchToThreadPool()` continues on a worker thread, where it may block;
    // `co_await Task<>::SwitchToMainThread()` comes back through the main-thread queue (at once
    // when already there), then throws if `token` was cancelled meanwhile.
    static ThreadPoolAwaiter SwitchToThreadPool() { return {}; }
    static MainThreadAwaiter SwitchToMainThread(CancellationToken token = {}) {
        return {std::move(token)};
    }

    static Task<> CompletedTask();
    template <class T>
    static Task<T> FromResult(T value);
    static Task<> FromException(std::exception_ptr e);
    static Task<> FromCanceled(CancellationToken token = {});
};

}  // namespace detail

template <class T>
class Task : public detail::TaskOperations {
public:
    using promise_type = detail::TaskPromise<T>;

    // An empty task counts as done with a default value.
    Task() = default;

    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // Once completed: the value, or the task's exception rethrown. Pending: std::logic_error.
    T GetResult() const {
        if (!IsCompleted()) throw std::logic_error("The task has not completed yet");
        return detail::TaskAwaiter<T>{state_}.await_resume();
    }
    // The fault or cancellation, null otherwise.
    std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }
    // Nobody awaits it: a fault is logged when it happens (cancellation is not).
    void Forget() const {
        if (state_) state_->Forget();
    }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return {state_}; }

    // The same outcome without the value.
    operator Task<>() const requires(!std::is_void_v<T>);

    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

private:
    template <class>
    friend class Task;
    template <class>
    friend class TaskCompletionSource;
    friend class detail::TaskPromise<T>;
    friend class detail::TaskOperations;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Completes a task by hand. The first TrySet* wins (true); later ones return false. The
// continuations run synchronously inside the winning call, in the order they were added. When
// every copy of the source is gone before it completed, the task can never end and its
// waiting coroutines are dropped.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

    engine::Task<T> Task() const { return engine::Task<T>(producer_->state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return producer_->state->TrySetResult(std::move(value));
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return producer_->state->TrySetResult(); }
    bool TrySetException(std::exception_ptr e) {
        return producer_->state->TrySetException(std::move(e));
    }
    bool TrySetCanceled(CancellationToken token = {}) {
        return producer_->state->TrySetCanceled(std::move(token));
    }

    // As the TrySet* forms, but completing twice throws std::logic_error.
    template <class... A>
    void SetResult(A&&... value) {
        Check(TrySetResult(std::forward<A>(value)...));
    }
    void SetException(std::exception_ptr e) { Check(TrySetException(std::move(e))); }
    void SetCanceled(CancellationToken token = {}) { Check(TrySetCanceled(std::move(token))); }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->Abandon(); }
    };
    static void Check(bool set) {
        if (!set) throw std::logic_error("The task has already completed");
    }
    std::shared_ptr<Producer> producer_;
};

// --- definitions -----------------------------------------------------------------------------

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(state_);
}

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> TaskOperations::WhenAll(
    const std::vector<Task<T>>& tasks) {
    auto all = WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    TaskCompletionSource<std::vector<T>> source;
    // Continuations run while their task's state lives, so a plain pointer to it is safe.
    TaskStateBase* allState = all.state_.get();
    all.state_->OnCompleted([source, tasks, allState]() mutable {
        if (auto e = allState->Exception()) {
            source.TrySetException(e);
            return;
        }
        std::vector<T> values;
        values.reserve(tasks.size());
        for (const auto& t : tasks) values.push_back(t.GetResult());
        source.TrySetResult(std::move(values));
    });
    return source.Task();
}

template <class... Ts>
Task<> TaskOperations::WhenAll(const Task<Ts>&... tasks) {
    return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

template <class... Ts>
Task<int> TaskOperations::WhenAny(const Task<Ts>&... tasks) {
    return WhenAny(std::vector<Task<>>{Task<>(tasks)...});
}

template <class T>
Task<T> TaskOperations::FromResult(T value) {
    TaskCompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.Task();
}

}  // namespace detail

template <class T>
Task<T>::operator Task<>() const requires(!std::is_void_v<T>) {
    if (!state_) return Task<>();
    TaskCompletionSource<> source;
    detail::TaskStateBase* state = state_.get();  // alive while its continuations run
    state_->OnCompleted([source, state]() mutable {
        if (auto e = state->Exception())
            source.TrySetException(e);
        else
            source.TrySetResult();
    });
    return source.Task();
}

}  // namespace engine
