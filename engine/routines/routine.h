#pragma once
// Frame-stepped routines as C++20 coroutines. A function returning Routine is started with
// GameBehaviour::StartCoroutine, runs synchronously to its first wait, and is then resumed by the
// frame loop. Waits are awaited: `co_await NextFrame{}`, `co_await WaitForSeconds{1.5f}`,
// `co_await OtherRoutine()` (runs nested; the caller continues when it ends), `co_await handle`
// (waits for a routine started elsewhere).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/slot_store.h"
#include "engine/loop/clock.h"

namespace engine {

class GameBehaviour;
struct RoutineState;

enum class WaitKind {
    None,        // running or finished
    NextFrame,   // next routine pass on a later frame
    Seconds,     // scaled time
    Realtime,    // unscaled real time
    Predicate,   // polled each routine pass on later frames
    EndOfFrame,  // end of the current frame
    FixedStep,   // after the next fixed step's physics
};

struct Wait {
    WaitKind kind = WaitKind::None;
    int frame = 0;                // frame the wait began in
    double deadline = 0;          // Seconds / Realtime
    long long fixedStep = 0;      // FixedStep: fixed-step count the wait began at
    std::function<bool()> ready;  // Predicate: resume when it returns true
};

// The running state of one started routine and its nested chain. What the routine pass reads of
// every routine comes first; states are cut in start order from the routines' store (see
// World::StartRoutine), beside the coroutine frames.
struct RoutineState {
    std::coroutine_handle<> current;  // innermost suspended coroutine
    bool done = false;
    bool stopped = false;
    bool running = false;
    std::shared_ptr<struct ObjectLife> ownerLife;
    Wait wait;  // its function last
    std::coroutine_handle<> root;
    GameBehaviour* owner = nullptr;  // checked through ownerLife
    std::uint64_t sequence = 0;
    // The world's count of end-of-frame and fixed-step waits begun since its last such pass,
    // so passes with nothing to resume are skipped.
    int* endOfFrameWaits = nullptr;
    int* fixedStepWaits = nullptr;
    ~RoutineState();
};

// The handle StartCoroutine returns. Empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    // True while the routine has neither finished nor been stopped.
    bool running() const {
        auto s = state_.lock();
        return s && !s->done && !s->stopped;
    }
    bool valid() const { return !state_.expired(); }
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }
    friend bool operator==(const Coroutine& a, const Coroutine& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    std::weak_ptr<RoutineState> state_;
};

// Names a routine across its start, since StartCoroutine takes the Routine itself: the routine
// can then be stopped by what it was (GameBehaviour::StopCoroutine(id)) as well as by its
// Coroutine handle. It never names another routine, even once this one has ended; an empty
// Routine's id names nothing.
class RoutineId {
public:
    RoutineId() = default;
    // False once the routine has ended and its frame is gone, or for an empty Routine's id.
    bool valid() const { return !token_.expired(); }

private:
    friend class Routine;
    friend class World;
    explicit RoutineId(std::weak_ptr<const void> token) : token_(std::move(token)) {}
    std::weak_ptr<const void> token_;
};

namespace detail {
// Registers `w` as the state's wait and suspends.
void BeginWait(RoutineState* state, std::coroutine_handle<> h, Wait w);
inline double ScaledNow() {
    return g_currentClock ? g_currentClock->time : 0.0;
}
inline double RealNow() {
    return g_currentClock ? g_currentClock->realTime : 0.0;
}
inline int FrameNow() {
    return g_currentClock ? g_currentClock->frameCount : 0;
}
inline long long FixedStepNow() {
    return g_currentClock ? g_currentClock->fixedStepCount : 0;
}
// A wait with no predicate, set in place: resuming a routine allocates and moves nothing.
inline void BeginPlainWait(RoutineState* state, std::coroutine_handle<> h, WaitKind kind,
                           double deadline = 0) {
    if (!state) return;
    state->current = h;
    Wait& w = state->wait;
    w.kind = kind;
    w.deadline = deadline;
    w.frame = FrameNow();
    w.fixedStep = kind == WaitKind::FixedStep ? FixedStepNow() : 0;
    if (kind == WaitKind::EndOfFrame && state->endOfFrameWaits) ++*state->endOfFrameWaits;
    if (kind == WaitKind::FixedStep && state->fixedStepWaits) ++*state->fixedStepWaits;
}
// A wait polled each routine pass on later frames until `ready` returns true.
inline void BeginPredicateWait(RoutineState* state, std::coroutine_handle<> h,
                               std::function<bool()> ready) {
    BeginWait(state, h, Wait{WaitKind::Predicate, FrameNow(), 0, 0, std::move(ready)});
}
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent, if nested
        std::shared_ptr<const void> identity;  // made when an id is first asked for

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Frames are cut in order from the routines' store: routines started one after another
        // are resumed walking memory forwards.
        static void* operator new(std::size_t size) {
            return SlotStore::Of(SlotStore::Kind::Routines).Allocate(size);
        }
        static void operator delete(void* p, std::size_t size) noexcept {
            SlotStore::Of(SlotStore::Kind::Routines).Free(p, size);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Nested: starts the child at once on the caller's routine state.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            child.promise().state->current = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {h_}; }
    Awaiter operator co_await() const&& noexcept { return {h_}; }

    Handle release() { return std::exchange(h_, {}); }
    Handle handle() const { return h_; }
    // Taken before the routine is started; see RoutineId.
    RoutineId id() const;

private:
    explicit Routine(Handle h) : h_(h) {}
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// --- waits -----------------------------------------------------------------------------------

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, h, WaitKind::NextFrame);
    }
};

struct WaitForSeconds : WaitBase {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, h, WaitKind::Seconds,
                               detail::ScaledNow() + seconds);
    }
};

struct WaitForSecondsRealtime : WaitBase {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, h, WaitKind::Realtime,
                               detail::RealNow() + seconds);
    }
};

struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, h, WaitKind::EndOfFrame);
    }
};

struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, h, WaitKind::FixedStep);
    }
};

struct WaitUntil : WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const {
        detail::BeginPredicateWait(h.promise().state, h, predicate);
    }
};

struct WaitWhile : WaitBase {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const {
        auto p = predicate;
        detail::BeginPredicateWait(h.promise().state, h, [p] { return !p(); });
    }
};

// Base of custom waits: the routine goes on once keepWaiting() returns false. Awaited by
// reference; the object must outlive the wait.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
    struct Awaiter : WaitBase {
        CustomYieldInstruction* self;
        void await_suspend(Routine::Handle h) const {
            auto* s = self;
            detail::BeginPredicateWait(h.promise().state, h, [s] { return !s->keepWaiting(); });
        }
    };
    Awaiter operator co_await() & { return Awaiter{{}, this}; }
};

// Waiting on a routine started elsewhere.
struct CoroutineAwaiter : WaitBase {
    Coroutine other;
    bool await_ready() const noexcept { return !other.running(); }
    void await_suspend(Routine::Handle h) const {
        auto o = other;
        detail::BeginPredicateWait(h.promise().state, h, [o] { return !o.running(); });
    }
};
inline CoroutineAwaiter operator co_await(const Coroutine& c) {
    return CoroutineAwaiter{{}, c};
}

}  // namespace engine
