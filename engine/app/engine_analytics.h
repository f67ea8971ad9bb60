#pragma once
// The engine's own usage analytics and performance reporting: switches the game may turn off at
// start-up, which nothing here acts on beyond keeping them. Both are on in a fresh run, as they
// are on a device until the game says otherwise. State is per world.
namespace engine {

class Analytics {
public:
    static bool enabled();
    static void SetEnabled(bool value);
    static bool deviceStatsEnabled();
    static void SetDeviceStatsEnabled(bool value);
    static bool initializeOnStartup();
    static void SetInitializeOnStartup(bool value);
    static bool limitUserTracking();
    static void SetLimitUserTracking(bool value);
};

class PerformanceReporting {
public:
    static bool enabled();
    static void SetEnabled(bool value);
};

}  // namespace engine
