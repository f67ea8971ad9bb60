#pragma once

namespace engine {

// The clock a task delay or a timed cancellation counts on.
enum class DelayType {
    DeltaTime,          // scaled frame time: stands still at time scale 0
    UnscaledDeltaTime,  // unscaled frame time
    Realtime,           // real time since the call
};

namespace detail {

// Counts one delay from the frame loop's passes. Frame-time delays ignore the passes of the
// frame they began in and then add each pass's delta; real-time delays compare against the
// real clock at the call, from the first pass on.
class DelayClock {
public:
    DelayClock(float seconds, DelayType type);
    // Called once per pass; true once the delay has run out.
    bool Elapsed();

private:
    float seconds_;
    DelayType type_;
    int startFrame_;
    double startReal_;
    float elapsed_ = 0;
};

}  // namespace detail
}  // namespace engine
