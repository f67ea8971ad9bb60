/*
 * Maps a TimeScaleType to the engine's frame delta or to a routine wait on the matching clock.
 * Both switches return from each case, so the throw after them is reached only by a value that
 * names neither clock.
 */
#include "core/extensions/time_utils.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/util/enum_name.h"
#include "engine/loop/time.h"

namespace Assets::Source::Core::Util::Time {

float TimeUtils::GetDeltaTime(TimeScaleType timeScale) {
    switch (timeScale) {
        case TimeScaleType::Scaled:
            return engine::Time::deltaTime();
        case TimeScaleType::Unscaled:
            return engine::Time::unscaledDeltaTime();
    }
    throw std::logic_error(
        fmt::format("unrecognized: {0}:{1}", "timeScale", Quillmoth::Core::EnumName(timeScale)));
}

// Wrapping both engine waits in one TimeScaleWait lets the clock be picked at run time under a
// single return type.
TimeScaleWait TimeUtils::GetWaitForSeconds(float time, TimeScaleType timeScale) {
    switch (timeScale) {
        case TimeScaleType::Scaled:
            return TimeScaleWait(engine::WaitForSeconds(time));
        case TimeScaleType::Unscaled:
            return TimeScaleWait(engine::WaitForSecondsRealtime(time));
    }
    throw std::logic_error(
        fmt::format("Unrecognized {0}:{1}", "TimeScaleType", Quillmoth::Core::EnumName(timeScale)));
}

}  // namespace Assets::Source::Core::Util::Time
