#pragma once
// Work the engine runs for someone else (a callback, a queued action, worker work): an exception
// is logged, with the context object when there is one, and goes no further, so the rest of the
// work still runs.
#include <exception>
#include <string>
#include <string_view>

#include "engine/log/log.h"

namespace engine::detail {

// False when `fn` threw. `what` names the work in the log line of a non-standard exception.
template <class Fn>
bool RunLogged(Fn&& fn, std::string_view what, const Object* context = nullptr) noexcept {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogError("Unknown exception in " + std::string(what), context);
    }
    return false;
}

}  // namespace engine::detail
