#pragma once
// Frame stepping for tests whose work is real I/O (web requests on local sockets): simulated
// frames as usual, and between frames a short wait on the world's pending transfers (libcurl's
// own wait, which returns as soon as a socket is ready) and on the worker threads' work instead
// of a sleep.
#include <functional>

#include "engine/loop/world.h"

namespace testkit {

// Steps frames until `done` holds (checked before each frame) or `maxFrames` have run; false
// then. Each wait between frames lasts at most `waitMilliseconds`, so the budget bounds the real
// time too (2000 frames: at most about 20 s).
bool StepUntil(engine::World& world, const std::function<bool()>& done, int maxFrames = 2000,
               int waitMilliseconds = 10, float frameDelta = 1.0f / 60.0f);

}  // namespace testkit
