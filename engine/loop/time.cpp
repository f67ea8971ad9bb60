/*
 * Reads and sets the current world's FrameClock through one pointer, which World's constructor and
 * destructor switch. With no world, reads give a fresh clock's defaults and setters do nothing.
 * World::Step advances the times, so a new setting counts from the loop's next read of it.
 */
#include "engine/loop/time.h"

#include "engine/loop/world.h"

namespace engine {

namespace detail {
FrameClock* g_currentClock = nullptr;
}  // namespace detail

namespace {
FrameClock* clock() {
    return detail::g_currentClock;
}
}  // namespace

float Time::unscaledTime() {
    return clock() ? static_cast<float>(clock()->unscaledTime) : 0.0f;
}
double Time::unscaledTimeAsDouble() {
    return clock() ? clock()->unscaledTime : 0.0;
}
float Time::realtimeSinceStartup() {
    return clock() ? static_cast<float>(clock()->realTime) : 0.0f;
}
double Time::realtimeSinceStartupAsDouble() {
    return clock() ? clock()->realTime : 0.0;
}
float Time::fixedDeltaTime() {
    return clock() ? clock()->fixedDeltaTime : 0.02f;
}
void Time::SetFixedDeltaTime(float value) {
    // Zero would keep RunFixedSteps looping forever, as each pass advances fixedTime by this
    // value.
    if (auto* c = clock(); c && value > 0) c->fixedDeltaTime = value;
}
float Time::fixedTime() {
    return clock() ? static_cast<float>(clock()->fixedTime) : 0.0f;
}
float Time::fixedUnscaledTime() {
    return clock() ? static_cast<float>(clock()->fixedUnscaledTime) : 0.0f;
}
float Time::maximumDeltaTime() {
    return clock() ? clock()->maximumDeltaTime : 0.33333334f;
}
void Time::SetMaximumDeltaTime(float value) {
    // With a cap of 0.1, a 0.5 s frame adds 0.1 to unscaledTime but 0.5 to realTime.
    if (auto* c = clock(); c && value > 0) c->maximumDeltaTime = value;
}
float Time::timeScale() {
    return clock() ? clock()->timeScale : 1.0f;
}
void Time::SetTimeScale(float value) {
    // Zero pauses: scaled time stands still, and RunFixedSteps returns before dividing by it.
    if (auto* c = clock(); c && value >= 0) c->timeScale = value;
}
float Time::timeSinceLevelLoad() {
    auto* c = clock();
    // Subtracted as doubles before narrowing, so short spans stay precise late in a long run.
    return c ? static_cast<float>(c->time - c->levelLoadTime) : 0.0f;
}
bool Time::inFixedTimeStep() {
    // Already false when routines waiting on the fixed step resume.
    return clock() && clock()->inFixedStep;
}
float Time::smoothDeltaTime() {
    return clock() ? clock()->smoothDeltaTime : 0.0f;
}

}  // namespace engine
