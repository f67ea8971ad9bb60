/*
 * Keeps the cancelled flag and the callback list in one state that a source, its copies and its
 * tokens share through shared_ptr. Register queues a callback under the state's mutex, and Cancel
 * sets the flag under that mutex and then drains the queue, running callbacks with the mutex
 * released. Timers, registrations and links to parents hold weak pointers, so none of them keeps a
 * source's state alive. A linked source is an ordinary one whose Cancel is registered as a
 * callback on its parents.
 */
#include "engine/tasks/cancellation.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/threading/main_thread_loop.h"

namespace engine {

namespace detail {

struct CancellationState {
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
    };

    std::atomic<bool> cancelled{false};
    std::atomic<bool> disposed{false};
    // Raised by CancelAfter and Dispose; a timer poller that holds an older number retires at its
    // next pass.
    std::atomic<std::uint64_t> timerGeneration{0};

    std::mutex mutex;
    std::condition_variable callbackDone;
    std::vector<Entry> entries;
    // Incremented before use, so ids start at 1 and 0 in runningId can mean that no callback is
    // running.
    std::uint64_t lastId = 0;
    std::uint64_t runningId = 0;  // the callback Cancel is running now
    std::thread::id runningThread;
    std::vector<DisposablePtr> parentLinks;  // a linked source's registrations on its parents

    // Takes the entries off parents that live longer; otherwise a long-lived parent would collect
    // dead callbacks.
    ~CancellationState() {
        for (auto& link : parentLinks) link->Dispose();
    }

    void Cancel() {
        {
            std::lock_guard lock(mutex);
            // Set under the mutex so that a concurrent Register either queued its callback before
            // this and gets drained, or sees the flag and runs it itself. A second caller returns
            // here, possibly while the first is still running callbacks.
            if (cancelled.exchange(true)) return;
        }
        std::exception_ptr first;
        for (;;) {
            // One entry is taken per round and run unlocked, so a callback may use this state,
            // even to dispose another registration. With A, B and C registered, C runs first; if
            // it disposes A's registration, B runs next and A never does.
            Entry entry;
            {
                std::lock_guard lock(mutex);
                if (entries.empty()) break;
                entry = std::move(entries.back());  // last registered runs first
                entries.pop_back();
                runningId = entry.id;
                runningThread = std::this_thread::get_id();
            }
            try {
                entry.callback();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
            {
                // Cleared under the mutex so that a waiter in Unregister cannot miss the
                // notification between testing runningId and going to sleep.
                std::lock_guard lock(mutex);
                runningId = 0;
            }
            callbackDone.notify_all();
        }
        if (first) std::rethrow_exception(first);
    }

    // A queued callback is removed and will not run. One that disposes its own registration while
    // running returns without waiting, since waiting for itself would deadlock.
    void Unregister(std::uint64_t id) {
        std::unique_lock lock(mutex);
        if (std::erase_if(entries, [id](const Entry& e) { return e.id == id; }) > 0) return;
        // Running on another thread right now: the caller may free what the callback uses once
        // Dispose returns, so wait for it.
        if (runningId == id && runningThread != std::this_thread::get_id())
            callbackDone.wait(lock, [&] { return runningId != id; });
    }
};

}  // namespace detail

// --- token -----------------------------------------------------------------------------------

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->cancelled.load();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException(*this);
}

DisposablePtr CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return Disposable::Empty();
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->cancelled.load()) {
            std::uint64_t id = ++state_->lastId;
            state_->entries.push_back({id, std::move(callback)});
            // The id, not a position, names the entry, because the list shifts as others leave.
            return Disposable::Create([weak = std::weak_ptr(state_), id] {
                if (auto s = weak.lock()) s->Unregister(id);
            });
        }
    }
    // Runs after the lock is released, so the callback may use this token again; its exception
    // reaches the caller of Register.
    callback();
    return Disposable::Empty();
}

OperationCanceledException::OperationCanceledException(CancellationToken token)
    : std::runtime_error("The operation was canceled."), token_(std::move(token)) {}

// --- source ----------------------------------------------------------------------------------

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->cancelled.load();
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (state_->disposed.load())
        throw ObjectDisposedException::ForObject("CancellationTokenSource");
}

CancellationToken CancellationTokenSource::Token() const {
    ThrowIfDisposed();
    return CancellationToken(state_);
}

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed();
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(float seconds, DelayType type) {
    ThrowIfDisposed();
    if (seconds < 0 && seconds != -1)
        throw std::out_of_range("CancelAfter: seconds must be -1 or at least 0");
    if (state_->cancelled.load()) return;
    // This alone stops an earlier countdown, which is all that -1 needs. After CancelAfter(5)
    // takes generation 1 and CancelAfter(2) takes 2, the first poller finds 2 instead of 1 and
    // ends without cancelling.
    std::uint64_t generation = ++state_->timerGeneration;
    if (seconds < 0) return;
    MainThreadLoop::Current().AddPoller(LoopTiming::Update,
                                        [weak = std::weak_ptr(state_), generation,
                                         clock = detail::DelayClock(seconds, type)]() mutable {
                                            auto s = weak.lock();
                                            if (!s || s->timerGeneration.load() != generation ||
                                                s->cancelled.load() || s->disposed.load())
                                                return true;
                                            if (!clock.Elapsed()) return false;
                                            s->Cancel();
                                            return true;
                                        });
}

void CancellationTokenSource::Dispose() {
    if (state_->disposed.exchange(true)) return;
    state_->timerGeneration++;
    // The links are moved out and disposed after unlocking: disposing one may wait for a parent's
    // callback on another thread, and that callback needs this same mutex to cancel.
    std::vector<DisposablePtr> links;
    {
        std::lock_guard lock(state_->mutex);
        links.swap(state_->parentLinks);
    }
    for (auto& link : links) link->Dispose();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> parents) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(parents));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& parents) {
    CancellationTokenSource linked;
    for (const auto& parent : parents) {
        // With a parent already cancelled, Register runs this lambda at once, so the new source is
        // cancelled before it is returned.
        auto link = parent.Register([weak = std::weak_ptr(linked.state_)] {
            if (auto s = weak.lock()) s->Cancel();
        });
        // Locked only after Register, which may have called Cancel on this state and taken the
        // same non-recursive mutex.
        std::lock_guard lock(linked.state_->mutex);
        linked.state_->parentLinks.push_back(std::move(link));
    }
    return linked;
}

}  // namespace engine
