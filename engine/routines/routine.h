#pragma once
// Frame-stepped routines as C++20 coroutines. A function returning Routine is started with
// GameBehaviour::StartCoroutine, runs synchronously to its first wait, and is then resumed by the
// frame loop. Waits are awaited: `co_await NextFrame{}`, `co_await WaitForSeconds{1.5f}`,
// `co_await OtherRoutine()` (runs nested; the caller continues when it ends), `co_await handle`
// (waits for a routine started elsewhere).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/slot_store.h"
#include "engine/loop/clock.h"

namespace engine {

class GameBehaviour;
struct ObjectLife;

enum class WaitKind : std::uint8_t {
    None,        // running or finished
    NextFrame,   // next routine pass on a later frame
    Seconds,     // scaled time
    Realtime,    // unscaled real time
    Predicate,   // polled each routine pass on later frames
    EndOfFrame,  // end of the current frame
    FixedStep,   // after the next fixed step's physics
};

// The running state of one started routine and its nested chain: one cache line, all the
// routine pass reads of a routine that is not due. States are cut in start order from a store of
// their own (frames from another), so a pass walks both forwards in memory.
struct RoutineState {
    std::coroutine_handle<> current;  // innermost suspended coroutine
    WaitKind kind = WaitKind::None;
    bool done = false;     // the outermost routine returned
    bool stopped = false;  // stopped, threw, or its owner went
    bool running = false;  // resuming now (a pass reached from inside it leaves it alone)
    // The frame it last started or resumed in: waits begun then (all of them) end on a later one.
    int frame = 0;
    union {
        double deadline = 0;  // Seconds / Realtime
        long long fixedStep;  // FixedStep: the fixed-step count the wait began at
    };
    std::shared_ptr<ObjectLife> ownerLife;
    GameBehaviour* owner = nullptr;  // checked through ownerLife
    std::coroutine_handle<> root;
    // A predicate wait's function; made on the routine's first such wait and kept for the next.
    std::unique_ptr<std::function<bool()>> ready;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();
    ENGINE_SLOT_STORED(::engine::SlotStore::Kind::RoutineStates)
};
// One cache line: the states' store cuts its blocks at line boundaries.
static_assert(sizeof(RoutineState) <= 64);

// The handle StartCoroutine returns. Empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    // `s` shares the routine's identity (see Routine::promise_type): it expires with the frame.
    explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    // True while the routine has neither finished nor been stopped.
    bool running() const {
        auto s = state_.lock();
        return s && !s->done && !s->stopped;
    }
    bool valid() const { return !state_.expired(); }
    // Null once the routine has ended and been cleaned up; for the length of a call.
    RoutineState* state() const { return state_.lock().get(); }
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
// A wait with no predicate, set in place: beginning it allocates and moves nothing. Who resumed
// the routine stamped its frame and counts the end-of-frame and fixed-step waits it left.
inline void BeginPlainWait(RoutineState* state, std::coroutine_handle<> h, WaitKind kind,
                           double deadline = 0) {
    if (!state) return;
    state->current = h;
    state->kind = kind;
    if (kind == WaitKind::FixedStep)
        state->fixedStep = FixedStepNow();
    else if (kind == WaitKind::Seconds || kind == WaitKind::Realtime)
        state->deadline = deadline;
}
// A wait polled each routine pass on later frames until `ready` returns true. The one way
// predicate waits begin.
void BeginPredicateWait(RoutineState* state, std::coroutine_handle<> h,
                        std::function<bool()> ready);
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent, if nested
        // Made when an id is first asked for, or as the routine starts: Coroutine handles and
        // RoutineIds hold it weakly, so both read as gone once the frame is.
        std::shared_ptr<const void> identity;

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
        const std::shared_ptr<const void>& Identity();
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

// The world's started routines in start order. It owns their states, and through them their
// frames; a routine's memory goes once it has ended and the list is cleaned.
class RoutineList {
public:
    RoutineList() = default;
    RoutineList(const RoutineList&) = delete;
    RoutineList& operator=(const RoutineList&) = delete;
    ~RoutineList() { clear(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    RoutineState* operator[](std::size_t i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void push_back(std::unique_ptr<RoutineState> s) { items_.push_back(s.release()); }
    // Ends every routine; frames destroyed meanwhile may start or stop others.
    void clear();
    // Takes the routines `ended` picks off the list, keeping the order of the rest, then
    // destroys them: their frames' destructors may start or stop routines.
    template <class F>
    void RemoveIf(F ended) {
        std::vector<RoutineState*> gone;
        std::size_t kept = 0;
        for (RoutineState* s : items_) {
            if (ended(*s))
                gone.push_back(s);
            else
                items_[kept++] = s;
        }
        items_.resize(kept);
        for (RoutineState* s : gone) delete s;
    }

private:
    std::vector<RoutineState*> items_;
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
