/*
 * Each pass writes the x distance moved since the previous pass, not a speed per second, through
 * references the caller must keep alive.
 */
#include "ui/widgets/finger_speed.h"

namespace Tamblin::UI {

engine::Routine FingerSpeed::Track(int& trackerId, const engine::Vector2& fingerCanvasPosition,
                                   float& velocity) {
    const int id = ++trackerId;
    float lastX = fingerCanvasPosition.x;
    while (id == trackerId) {
        velocity = fingerCanvasPosition.x - lastX;
        lastX = fingerCanvasPosition.x;
        co_await engine::WaitForSeconds(kSampleSeconds);
    }
}

}  // namespace Tamblin::UI
