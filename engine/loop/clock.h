#pragma once
// The frame clock of a world (World::Clock), in a header of its own so Time can read the current
// one inline.
namespace engine {

struct FrameClock {
    double time = 0, unscaledTime = 0, realTime = 0, fixedTime = 0, fixedUnscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 0.33333334f, timeScale = 1;
    double levelLoadTime = 0;
    int frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
};

namespace detail {
// The current world's clock, or null with no world; kept by World as it becomes current and ends.
extern FrameClock* g_currentClock;
}  // namespace detail

}  // namespace engine
