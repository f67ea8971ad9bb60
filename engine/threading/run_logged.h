#pragma once
// Work the frame loop or a worker runs for someone else: an exception is logged and goes no
// further, so the rest of the work still runs.
#include <exception>
#include <string>
#include <string_view>

#include "engine/log/log.h"

namespace engine::detail {

// False when `fn` threw. `what` names the work in the log line of a non-standard exception.
template <class Fn>
bool RunLogged(Fn&& fn, std::string_view what) noexcept {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("Unknown exception in " + std::string(what));
    }
    return false;
}

}  // namespace engine::detail
