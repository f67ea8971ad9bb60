/*
 * Turns the playback mode and the two adjustable speeds into calls that set the engine's time
 * scale. The mode methods store the mode and then push its scale, while each speed setter pushes
 * its value only when its own mode is running. They share one State that is looked up through the
 * current world. The registration at the end hands the same functions to the debug window, with
 * marks that add a display name, slider ranges and a refresh period.
 */
#include "tools/debug_window/debug_time_scale_utility.h"

#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "tools/debug_window/debug_attributes.h"

struct DebugTimeScaleUtility::State {
    explicit State(engine::World&) {}
    // With these starting speeds ten real seconds advance scaled time by one second in slow motion
    // and by thirty in fast forward.
    float slowMoSpeed = 0.1f;
    float fastForwardSpeed = 3.0f;
    PlaybackMode playbackMode = PlaybackMode::Default;
};

DebugTimeScaleUtility::State& DebugTimeScaleUtility::state() {
    // Looked up on each call and not cached, so a change of the current world is followed.
    return engine::World::Current().GetSystem<State>();
}

DebugTimeScaleUtility::PlaybackMode& DebugTimeScaleUtility::playbackMode() {
    return state().playbackMode;
}

void DebugTimeScaleUtility::Pause() {
    // The two speeds are left alone, so SlowMo or FastForward after a pause resumes with the value
    // last set.
    state().playbackMode = PlaybackMode::Paused;
    engine::Time::SetTimeScale(0.0f);
}

void DebugTimeScaleUtility::DefaultSpeed() {
    state().playbackMode = PlaybackMode::Default;
    engine::Time::SetTimeScale(1.0f);
}

void DebugTimeScaleUtility::SlowMo() {
    state().playbackMode = PlaybackMode::SlowMo;
    engine::Time::SetTimeScale(state().slowMoSpeed);
}

void DebugTimeScaleUtility::FastForward() {
    state().playbackMode = PlaybackMode::FastForward;
    engine::Time::SetTimeScale(state().fastForwardSpeed);
}

float DebugTimeScaleUtility::SlowMoSpeed() {
    return state().slowMoSpeed;
}

void DebugTimeScaleUtility::SetSlowMoSpeed(float value) {
    state().slowMoSpeed = value;
    // With 0.5 set during slow motion the scale becomes 0.5 at once; set in the default mode it is
    // only stored, and the next SlowMo applies it. Nothing is clamped here: the 0.1 to 1 range
    // belongs to the slider mark below.
    if (state().playbackMode == PlaybackMode::SlowMo) engine::Time::SetTimeScale(value);
}

float DebugTimeScaleUtility::FastForwardSpeed() {
    return state().fastForwardSpeed;
}

void DebugTimeScaleUtility::SetFastForwardSpeed(float value) {
    state().fastForwardSpeed = value;
    if (state().playbackMode == PlaybackMode::FastForward) engine::Time::SetTimeScale(value);
}

float DebugTimeScaleUtility::TimeScale() {
    return engine::Time::timeScale();
}

void DebugTimeScaleUtility::SetTimeScale(float value) {
    engine::Time::SetTimeScale(value);
}

const std::vector<std::pair<DebugTimeScaleUtility::PlaybackMode, const char*>>&
engine::EnumNames<DebugTimeScaleUtility::PlaybackMode>::Get() {
    using M = DebugTimeScaleUtility::PlaybackMode;
    static const std::vector<std::pair<M, const char*>> names = {{M::Paused, "Paused"},
                                                                 {M::Default, "Default"},
                                                                 {M::SlowMo, "SlowMo"},
                                                                 {M::FastForward, "FastForward"}};
    return names;
}

namespace {
using Quillmoth::DebugWindow::ShowInDebugWindowAttribute;
using namespace Quillmoth::DebugWindow::Attributes;
}  // namespace

// TimeScale carries a refresh period because other code can set the engine's scale without passing
// through this class.
ENGINE_REGISTER(
    DebugTimeScaleUtility, void, "DebugTimeScaleUtility",
    t.StaticField("playbackMode", &DebugTimeScaleUtility::playbackMode)
        .Mark<ShowInDebugWindowAttribute>()
        .Mark<ShowAsStringAttribute>();
    t.StaticMethod("DefaultSpeed", &DebugTimeScaleUtility::DefaultSpeed)
        .Mark<ShowInDebugWindowAttribute>()
        .Mark<CustomNameAttribute>("Play (default speed)");
    t.StaticMethod("Pause", &DebugTimeScaleUtility::Pause).Mark<ShowInDebugWindowAttribute>();
    t.StaticMethod("SlowMo", &DebugTimeScaleUtility::SlowMo).Mark<ShowInDebugWindowAttribute>();
    t.StaticMethod("FastForward", &DebugTimeScaleUtility::FastForward)
        .Mark<ShowInDebugWindowAttribute>();
    t.StaticProperty("SlowMoSpeed", &DebugTimeScaleUtility::SlowMoSpeed,
                     &DebugTimeScaleUtility::SetSlowMoSpeed)
        .Mark<ShowInDebugWindowAttribute>()
        .Mark<SliderAttribute>(0.1f, 1.0f);
    t.StaticProperty("FastForwardSpeed", &DebugTimeScaleUtility::FastForwardSpeed,
                     &DebugTimeScaleUtility::SetFastForwardSpeed)
        .Mark<ShowInDebugWindowAttribute>()
        .Mark<SliderAttribute>(1.0f, 20.0f);
    t.StaticProperty("TimeScale", &DebugTimeScaleUtility::TimeScale,
                     &DebugTimeScaleUtility::SetTimeScale)
        .Mark<ShowInDebugWindowAttribute>()
        .Mark<UpdateEveryAttribute>(0.1f))
