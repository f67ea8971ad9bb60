#pragma once
// How the swipe and flick gestures measure a finger: a tracker samples the finger's canvas x
// every 0.05 s while it is the newest one, and the release speed is twenty samples a second, or
// the whole press's x movement over its time when the press was shorter than one sample.
#include "engine/math/vector2.h"
#include "engine/routines/routine.h"

namespace Tamblin::UI {

class FingerSpeed {
public:
    static constexpr float kSampleSeconds = 0.05f;

    // Start on the owning component, which keeps the three fields it names for the routine's
    // life. It takes a new id from `trackerId` and ends once a newer one took it (the release
    // increments it). The first sample, at the start, is 0.
    static engine::Routine Track(int& trackerId, const engine::Vector2& fingerCanvasPosition,
                                 float& velocity);

    // Canvas units per second. A release in its press's own frame has no speed.
    static float AtRelease(float elapsed, float sampledVelocity, float releaseX, float pressX,
                           float canvasScale) {
        if (elapsed > kSampleSeconds) return sampledVelocity * 20;
        if (elapsed > 0) return (releaseX - pressX) * canvasScale / elapsed;
        return 0;
    }
};

}  // namespace Tamblin::UI
