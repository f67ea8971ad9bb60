/*
 * Keeps one process-wide settings record and holds its level inside the table of names.
 */
#include "engine/app/quality_settings.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

namespace {
int ClampIndex(int index, size_t levels) {
    // Needs at least one level, since std::clamp is undefined when the upper bound is below the
    // lower; SetNames refuses an empty table.
    return std::clamp(index, 0, static_cast<int>(levels) - 1);
}
}  // namespace

QualitySettings::State& QualitySettings::state() {
    static State s;
    return s;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) {
        Debug::LogError("QualitySettings: the quality table needs at least one level");
        return;
    }
    state().names = std::move(names);
    // Level 3 with a new table of two names becomes 1; history gets no entry for it.
    state().level = ClampIndex(state().level, state().names.size());
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    state().level = ClampIndex(index, state().names.size());
    state().history.push_back({state().level, applyExpensiveChanges});
}

}  // namespace engine
