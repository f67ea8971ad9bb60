#pragma once
// Frame-stepped routines as C++20 coroutines. A function returning Routine is started with
// GameBehaviour::StartCoroutine, runs synchronously to its first wait, and is then resumed by the
// frame loop. Waits are awaited: `co_await NextFrame{}`, `co_await WaitForSeconds{1.5f}`,
// `co_await OtherRoutine()` (runs nested; the caller continues when it ends), `co_await handle`
// (waits for a routine started elsewhere), `co_await task` (goes on where the Task completes).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/slot_store.h"
#include "engine/loop/clock.h"

namespace engine {

class GameBehaviour;
struct ObjectLife;
template <class T>
class Task;  // engine/tasks/task.h, included where one is awaited

enum class WaitKind : std::uint8_t {
    None,        // running (a pass reached from inside it leaves it alone) or finished
    NextFrame,   // next routine pass on a later frame
    Seconds,     // scaled time
    Realtime,    // unscaled real time
    Predicate,   // polled each routine pass on later frames
    EndOfFrame,  // end of the current frame
    FixedStep,   // after the next fixed step's physics
};

// What a routine keeps that the routine pass does not read: its owner and the share of its life,
// a predicate wait's function, and the identity its handles and ids hold. Made as the routine
// starts (or when an id is first asked for), and freed just after its frame.
struct RoutineExtra {
    std::shared_ptr<ObjectLife> ownerLife;
    GameBehaviour* owner = nullptr;
    // A predicate wait's function; kept for the routine's next such wait.
    std::function<bool()> ready;
    // Coroutine handles and RoutineIds hold it weakly, so both read as gone once the frame is.
    std::shared_ptr<const void> identity;
    ENGINE_SLOT_STORED(::engine::SlotStore::Kind::RoutineStates)
};

// The running state of one started routine and its nested chain: all the routine pass reads of
// a routine. It sits in the outermost frame's promise, so the pass reads a routine's frame and
// nothing else; frames are cut in start order from a store of their own, so a pass walks them
// forwards in memory.
struct RoutineState {
    // The frame it last started or resumed in: waits begun then (all of them) end on a later one.
    int frame = 0;
    WaitKind kind = WaitKind::None;
    bool done = false;     // the outermost routine returned
    bool stopped = false;  // stopped, threw, or its owner went
    // Zero: the routine pass reads the wait and the two flags as one word (see world_routines).
    std::uint8_t spare = 0;
    std::coroutine_handle<> current;  // innermost suspended coroutine
    ObjectLife* ownerLife = nullptr;  // its share is held by extra
    union {
        double deadline = 0;  // Seconds / Realtime
        long long fixedStep;  // FixedStep: the fixed-step count the wait began at
    };
    // The frame's own, made on first need; freed after the frame by whoever destroys it, so the
    // frame's destructor is trivial and stays off the routine's resume.
    RoutineExtra* extra = nullptr;
};
static_assert(sizeof(RoutineState) == 40);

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
// What running routines tell their world: that one ended (returned or threw), and how many waits
// with passes of their own (end of frame, fixed step) began. Written where that happens, so a
// pass reads nothing of a routine after resuming it.
struct RoutineNotes {
    bool ended = false;
    int endOfFrameWaits = 0;
    int fixedStepWaits = 0;
};
// The current world's notes (it sets them as it becomes current, as it does its clock): a
// routine resumed elsewhere than a pass, as one waiting on a task is by the task's completion,
// notes there too. With no world they name memory nobody reads.
extern RoutineNotes* g_routineNotes;
RoutineNotes& NoWorldNotes();

// A wait with no predicate, set in place: beginning it allocates and moves nothing. Who resumed
// the routine stamped its frame. The waiting frame is the state's innermost already: only starts
// and nested routines change that. Only a started routine runs (frames begin suspended, and
// only the world or a nested await resumes one), so it has its state.
inline void BeginPlainWait(RoutineState* state, WaitKind kind, double deadline = 0) {
    state->kind = kind;
    if (kind == WaitKind::FixedStep) {
        state->fixedStep = FixedStepNow();
        ++g_routineNotes->fixedStepWaits;
    } else if (kind == WaitKind::EndOfFrame) {
        ++g_routineNotes->endOfFrameWaits;
    } else if (kind == WaitKind::Seconds || kind == WaitKind::Realtime) {
        state->deadline = deadline;
    }
}
// What a task awaited by a routine runs once it completes: resumes `h`, the waiting frame, unless
// the routine was stopped or its frame is gone meanwhile. The world owns the frame, so dropping
// it unrun leaves the frame alone.
std::function<void()> TaskResumer(std::coroutine_handle<> h, RoutineState* state);
template <class A>
inline constexpr bool kIsTask = false;
template <class T>
inline constexpr bool kIsTask<Task<T>> = true;
template <class A>
concept NotTask = !kIsTask<std::remove_cvref_t<A>>;
// A wait polled each routine pass on later frames until `ready` returns true. The one way
// predicate waits begin; `h`, the waiting frame, is the state's innermost already.
void BeginPredicateWait(RoutineState* state, std::coroutine_handle<> h,
                        std::function<bool()> ready);
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Read only in an outermost routine's frame once started; a nested frame's holds at most
        // the extra its id was taken into.
        RoutineState own;
        // The outermost routine's state: `own` for it, its caller's for a nested routine.
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Frames are cut in order from the routines' store: routines started one after another
        // are resumed walking memory forwards. Out of line, so the frame's destroy path is one
        // call and the routine's resume needs no stack frame of its own.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // A task is not handed the frame: one that can never complete leaves the routine
        // waiting until it is stopped or its owner or world goes, like any other wait.
        template <class T>
        struct TaskWait {
            Task<T> task;
            bool await_ready() const noexcept { return task.IsCompleted(); }
            void await_suspend(Handle h) const {
                task.operator co_await().state->OnCompleted(
                    detail::TaskResumer(h, h.promise().state));
            }
            T await_resume() const { return task.GetResult(); }
        };
        template <class T>
        TaskWait<T> await_transform(const Task<T>& task) {
            return {task};
        }
        template <detail::NotTask A>
        A&& await_transform(A&& a) noexcept {
            return std::forward<A>(a);
        }
        RoutineExtra& Extra() {
            if (!own.extra) own.extra = new RoutineExtra;
            return *own.extra;
        }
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
    // Destroys a frame, then its extra: the frame's destructors still see its identity.
    static void Destroy(Handle h) {
        RoutineExtra* extra = h.promise().own.extra;
        h.destroy();
        delete extra;
    }
    Handle handle() const { return h_; }
    // Taken before the routine is started; see RoutineId.
    RoutineId id() const;

private:
    explicit Routine(Handle h) : h_(h) {}
    void destroy() {
        if (h_) Destroy(h_);
        h_ = {};
    }
    Handle h_;
};

// The world's started routines in start order, each named by its outermost frame, which holds
// its state. It owns the frames; a routine's memory goes once it has ended and the list is
// cleaned.
class RoutineList {
public:
    RoutineList() = default;
    RoutineList(const RoutineList&) = delete;
    RoutineList& operator=(const RoutineList&) = delete;
    ~RoutineList() { clear(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Routine::Handle root(std::size_t i) const { return items_[i]; }
    RoutineState* operator[](std::size_t i) const { return &items_[i].promise().own; }
    // Takes a started routine's outermost frame.
    void push_back(Routine::Handle root) { items_.push_back(root); }
    // Calls fn(state) on each routine in order.
    template <class F>
    void ForEach(F fn) const {
        for (Routine::Handle h : items_) fn(h.promise().own);
    }
    // Ends every routine; frames destroyed meanwhile may start or stop others.
    void clear();
    // Takes the routines `ended` picks off the list, keeping the order of the rest, then
    // destroys them: their frames' destructors may start or stop routines.
    template <class F>
    void RemoveIf(F ended) {
        std::vector<Routine::Handle> gone;
        std::size_t kept = 0;
        for (Routine::Handle h : items_) {
            if (ended(h.promise().own))
                gone.push_back(h);
            else
                items_[kept++] = h;
        }
        items_.resize(kept);
        for (Routine::Handle h : gone) Routine::Destroy(h);
    }

private:
    std::vector<Routine::Handle> items_;
};

// --- waits -----------------------------------------------------------------------------------

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, WaitKind::NextFrame);
    }
};

struct WaitForSeconds : WaitBase {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, WaitKind::Seconds, detail::ScaledNow() + seconds);
    }
};

struct WaitForSecondsRealtime : WaitBase {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, WaitKind::Realtime, detail::RealNow() + seconds);
    }
};

struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, WaitKind::EndOfFrame);
    }
};

struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Routine::Handle h) const {
        detail::BeginPlainWait(h.promise().state, WaitKind::FixedStep);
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
