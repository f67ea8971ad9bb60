#include "engine/routines/routine.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace engine {

RoutineState::~RoutineState() {
    if (root) root.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (!p.state) return std::noop_coroutine();
    if (!p.continuation) {
        p.state->done = true;  // the outermost routine returned
    } else if (!p.state->stopped) {
        p.state->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

const std::shared_ptr<const void>& Routine::promise_type::Identity() {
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
    if (state) state->stopped = true;
}

void RoutineList::clear() {
    while (!items_.empty()) {
        auto items = std::move(items_);
        items_.clear();
        for (RoutineState* s : items) delete s;
    }
}

namespace detail {
void BeginPredicateWait(RoutineState* state, std::coroutine_handle<> h,
                        std::function<bool()> ready) {
    if (!state) return;
    state->current = h;
    state->kind = WaitKind::Predicate;
    if (state->ready)
        *state->ready = std::move(ready);
    else
        state->ready = std::make_unique<std::function<bool()>>(std::move(ready));
}
}  // namespace detail

}  // namespace engine
