#pragma once
// Frame time and routine waits on the clock a caller names. A value that names neither clock
// throws std::logic_error (the not-implemented case) at the call.
#include <variant>

#include "core/tweens/time_scale_type.h"
#include "engine/routines/routine.h"

namespace Assets::Source::Core::Util::Time {

using Enums::TimeScaleType;

// Awaited in a routine: `co_await TimeUtils::GetWaitForSeconds(2, TimeScaleType::Unscaled)`.
class TimeScaleWait : public engine::WaitBase {
public:
    explicit TimeScaleWait(engine::WaitForSeconds wait) : wait_(wait) {}
    explicit TimeScaleWait(engine::WaitForSecondsRealtime wait) : wait_(wait) {}

    void await_suspend(engine::Routine::Handle h) const {
        std::visit([h](const auto& wait) { wait.await_suspend(h); }, wait_);
    }
    bool IsRealtime() const {
        return std::holds_alternative<engine::WaitForSecondsRealtime>(wait_);
    }

private:
    std::variant<engine::WaitForSeconds, engine::WaitForSecondsRealtime> wait_;
};

class TimeUtils {
public:
    static float GetDeltaTime(TimeScaleType timeScale);
    static TimeScaleWait GetWaitForSeconds(float time, TimeScaleType timeScale);
};

}  // namespace Assets::Source::Core::Util::Time
