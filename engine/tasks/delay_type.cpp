/*
 * Measures one delay on the current world's clock: real time is compared with the reading taken at
 * construction, while frame deltas are summed, so an extra Elapsed call in a pass would count that
 * delta twice.
 */
#include "engine/tasks/delay_type.h"

#include "engine/loop/world.h"

namespace engine::detail {

DelayClock::DelayClock(float seconds, DelayType type)
    : seconds_(seconds),
      type_(type),
      startFrame_(World::Current().clock().frameCount),
      startReal_(World::Current().clock().realTime) {}

bool DelayClock::Elapsed() {
    const auto& c = World::Current().clock();
    switch (type_) {
        case DelayType::Realtime:
            // The tolerance accepts a difference that rounding left just short.
            return c.realTime - startReal_ + 1e-9 >= seconds_;
        case DelayType::DeltaTime:
        case DelayType::UnscaledDeltaTime:
            if (c.frameCount == startFrame_) return false;
            elapsed_ += type_ == DelayType::DeltaTime ? c.deltaTime : c.unscaledDeltaTime;
            return elapsed_ >= seconds_;
    }
    return true;
}

}  // namespace engine::detail
