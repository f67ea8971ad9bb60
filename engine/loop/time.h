#pragma once
// The frame clock, as static members. Values are those of the current world. The per-frame reads
// are inline: components read them in every callback.
#include "engine/loop/clock.h"

namespace engine {

class Time {
public:
    // Scaled; fixedDeltaTime inside FixedUpdate.
    static float deltaTime() {
        auto* c = detail::g_currentClock;
        return c ? c->deltaTime : 0.0f;
    }
    static float unscaledDeltaTime() {
        auto* c = detail::g_currentClock;
        return c ? c->unscaledDeltaTime : 0.0f;
    }
    // Scaled seconds at frame start; fixedTime inside FixedUpdate.
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() {
        auto* c = detail::g_currentClock;
        if (!c) return 0;
        return c->inFixedStep ? c->fixedTime : c->time;
    }
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float fixedTime();
    static float fixedUnscaledTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static float timeScale();
    static void SetTimeScale(float value);  // negative values are ignored
    static int frameCount() {
        auto* c = detail::g_currentClock;
        return c ? c->frameCount : 0;
    }
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();
    static float smoothDeltaTime();
};

}  // namespace engine
