#include "coloring/painting/painting_helpers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/ui/event_system.h"

namespace QXV::Painting {

engine::Touch PaintingHelpers::GetTouchForId(int fingerId) {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == fingerId) return t;
    engine::Debug::LogError(fmt::format("No valid touch for id '{0}'", fingerId));
    // Empty, but read as cancelled: a gesture waiting for its finger to lift ends instead of
    // waiting for ever.
    engine::Touch none;
    none.tapCount = 0;
    none.phase = engine::TouchPhase::Canceled;
    none.pressure = 0;
    none.maximumPossiblePressure = 0;
    return none;
}

float PaintingHelpers::ClampPressure(float pressure, float maximumPossiblePressure) {
    if (pressure <= 1) return pressure;
    if (maximumPossiblePressure <= 1) return 1;  // no pressure sensing
    return std::min(2.0f, 1 + (pressure - 1) / (maximumPossiblePressure - 1));
}

bool PaintingHelpers::IsTouchOverUI(const engine::Touch& touch) {
    auto* events = engine::EventSystem::current();
    return events && events->IsPointerOverSceneObject(touch.touchId);
}

}  // namespace QXV::Painting
