#pragma once
// A developer aid that pauses, slows or speeds up the engine's time scale, remembering the mode
// so a change of the slow or fast speed shows at once while that mode runs. Its state belongs to
// the current world.
#include "engine/core/type_info.h"

class DebugTimeScaleUtility {
    ENGINE_STRUCT(DebugTimeScaleUtility)
public:
    enum class PlaybackMode : int { Paused = 0, Default = 1, SlowMo = 2, FastForward = 3 };

    static void Pause();
    static void DefaultSpeed();
    static void SlowMo();
    static void FastForward();

    static float SlowMoSpeed();
    static void SetSlowMoSpeed(float value);
    static float FastForwardSpeed();
    static void SetFastForwardSpeed(float value);
    // The engine's own; setting it leaves the mode as it is.
    static float TimeScale();
    static void SetTimeScale(float value);

    static PlaybackMode& playbackMode();

private:
    struct State;
    static State& state();
};

template <>
struct engine::EnumNames<DebugTimeScaleUtility::PlaybackMode> {
    static const std::vector<std::pair<DebugTimeScaleUtility::PlaybackMode, const char*>>& Get();
};
