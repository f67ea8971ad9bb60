/*
 * Reads and writes a handful of independent switches through Current(), which picks the current
 * world's set or, without a world, a process-wide default. No setter touches another switch, so
 * turning analytics off leaves deviceStats as it was.
 */
#include "engine/app/engine_analytics.h"

#include "engine/loop/world.h"

namespace engine {

namespace {

struct Switches {
    // The default constructor serves the process-wide set, the World one a set that belongs to a
    // world.
    Switches() = default;
    explicit Switches(World&) {}
    bool analytics = true;
    bool deviceStats = true;
    bool initializeOnStartup = true;
    // The one switch that starts off.
    bool limitUserTracking = false;
    bool performanceReporting = true;
};

Switches& Current() {
    return World::CurrentSystemOrProcessDefault<Switches>();
}

}  // namespace

bool Analytics::enabled() {
    return Current().analytics;
}
void Analytics::SetEnabled(bool value) {
    Current().analytics = value;
}
bool Analytics::deviceStatsEnabled() {
    return Current().deviceStats;
}
void Analytics::SetDeviceStatsEnabled(bool value) {
    Current().deviceStats = value;
}
bool Analytics::initializeOnStartup() {
    return Current().initializeOnStartup;
}
void Analytics::SetInitializeOnStartup(bool value) {
    Current().initializeOnStartup = value;
}
bool Analytics::limitUserTracking() {
    return Current().limitUserTracking;
}
void Analytics::SetLimitUserTracking(bool value) {
    Current().limitUserTracking = value;
}

bool PerformanceReporting::enabled() {
    return Current().performanceReporting;
}
void PerformanceReporting::SetEnabled(bool value) {
    Current().performanceReporting = value;
}

}  // namespace engine
