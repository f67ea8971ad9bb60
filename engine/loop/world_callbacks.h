#pragma once
// Inside the world's sources: how the world runs one lifecycle callback. Not for other code.
#include "engine/log/run_logged.h"

namespace engine::detail {

// An exception is logged against the component and the frame goes on, so one faulty component
// cannot stop the others.
template <class Fn>
void Guarded(const Object* context, Fn&& fn) {
    RunLogged(fn, "a callback", context);
}

}  // namespace engine::detail
