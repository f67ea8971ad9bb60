/*
 * Holds the bounds from which ActorsPrioritySystem hands out priorities, one range for moving
 * actors and one for those standing still.
 */
#pragma once
// The two priority ranges of a level, both bounds inclusive.
#include "core/geometry/range.h"
#include "core/util/config_base.h"
#include "engine/core/object.h"

namespace Game::Levels::Internal::Systems::PrioritySystem {

class ActorsPriorityConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(ActorsPriorityConfig, Core::Config::ConfigBase)
public:
    using Range = Core::Util::Math::Range<int>;

    const Range& MovingPriorityRange() const { return _movingPriorityRange; }
    const Range& StationaryPriority() const { return _stationaryPriority; }
    void SetMovingPriorityRange(Range range) { _movingPriorityRange = range; }
    void SetStationaryPriority(Range range) { _stationaryPriority = range; }

private:
    // A value serves one actor at a time, so 5 to 8 has room for four; where the two ranges
    // overlap, a shared value is still used once.
    Range _movingPriorityRange;
    Range _stationaryPriority;
};

}  // namespace Game::Levels::Internal::Systems::PrioritySystem
