/*
 * Holds the out-of-line parts of a routine: its frame storage, what happens when a frame returns
 * or throws, and the waits that carry a function. A nested chain shares the outermost frame's
 * state, so an end is flagged there and noted in g_routineNotes. The frame itself stays until its
 * owner destroys it.
 */
#include "engine/routines/routine.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) {
    return SlotStore::Of(SlotStore::Kind::Routines).Allocate(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    SlotStore::Of(SlotStore::Kind::Routines).Free(p, size);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (!p.state) return std::noop_coroutine();
    if (!p.continuation) {
        p.state->done = true;  // the outermost routine returned
        detail::g_routineNotes->ended = true;
    } else if (!p.state->stopped) {
        // The parent becomes innermost before it runs, so its next wait resumes the right frame. A
        // child that threw has set stopped, and its parent stays suspended.
        p.state->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

const std::shared_ptr<const void>& Routine::promise_type::Identity() {
    auto& identity = Extra().identity;
    // Only its lifetime matters: handles and ids test whether it has expired.
    if (!identity) identity = std::make_shared<const char>('\0');
    return identity;
}

RoutineId Routine::id() const {
    if (!h_) return {};
    return RoutineId(h_.promise().Identity());
}

void Routine::promise_type::unhandled_exception() {
    const Object* context =
        state && state->ownerLife && state->ownerLife->object ? state->ownerLife->object : nullptr;
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogError("Unknown exception in a routine", context);
    }
    if (state) {
        // The state is the whole chain's, so a throw in a nested routine ends its callers too,
        // without reaching their catch blocks.
        state->stopped = true;
        detail::g_routineNotes->ended = true;
    }
}

void RoutineList::clear() {
    // Destroying a frame may start routines, which land in the emptied items_; the loop repeats
    // until none are left.
    while (!items_.empty()) {
        auto items = std::move(items_);
        items_.clear();
        for (Routine::Handle h : items) Routine::Destroy(h);
    }
}

namespace detail {
RoutineNotes& NoWorldNotes() {
    static RoutineNotes unread;  // memory, not game state: never read
    return unread;
}
RoutineNotes* g_routineNotes = &NoWorldNotes();

std::function<void()> TaskResumer(std::coroutine_handle<> h, RoutineState* state) {
    // Held weakly: it expires with the frame, which its task may outlive.
    std::weak_ptr<const void> frame = state->extra->identity;
    return [h, state, frame = std::move(frame)] {
        // The expiry test must come first: state lies inside the outermost frame and dangles once
        // that is gone.
        if (frame.expired() || state->done || state->stopped) return;
        if (!state->ownerLife->object) {
            state->stopped = true;
            g_routineNotes->ended = true;
            return;
        }
        h.resume();
    };
}

// `ready` returns true to go on, so WaitWhile and CustomYieldInstruction negate theirs before
// calling.
void BeginPredicateWait(RoutineState* state, std::coroutine_handle<> /*h*/,
                        std::function<bool()> ready) {
    if (!state) return;
    state->kind = WaitKind::Predicate;
    state->extra->ready = std::move(ready);
}
}  // namespace detail

}  // namespace engine
