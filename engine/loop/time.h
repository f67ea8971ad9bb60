#pragma once
// The frame clock, as static members. Values are those of the current world.
namespace engine {

class Time {
public:
    static float deltaTime();  // scaled; fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();  // scaled seconds at frame start; fixedTime inside FixedUpdate
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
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
    static int frameCount();
    static float timeSinceLevelLoad();
    static bool inFixedTimeStep();
    static float smoothDeltaTime();
};

}  // namespace engine
