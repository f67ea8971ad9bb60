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
    if (p.continuation && p.state && !p.state->stopped) {
        p.state->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

RoutineId Routine::id() const {
    if (!h_) return {};
    auto& identity = h_.promise().identity;
    if (!identity) identity = std::make_shared<const char>('\0');
    return RoutineId(identity);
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

namespace detail {
void BeginWait(RoutineState* state, std::coroutine_handle<> h, Wait w) {
    if (!state) return;
    state->current = h;
    state->wait = std::move(w);
}
}  // namespace detail

}  // namespace engine
