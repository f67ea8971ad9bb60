#pragma once
// An activity's area: the box the party leader has to stand in for the activity to start, and
// the mute that keeps overlapping areas from flipping back right after a switch.
#include "engine/math/bounds.h"

namespace Game::Levels::Activities::Bounds::Interfaces {

class IActivityBounds {
public:
    virtual ~IActivityBounds() = default;
    // World box of the area's trigger volume, as it was when the area was last enabled.
    virtual engine::Bounds Bounds() const = 0;
    // Switches the trigger volume off for `seconds` of scaled game time; a new call restarts it.
    virtual void DeactivateForTime(float seconds) = 0;
};

}  // namespace Game::Levels::Activities::Bounds::Interfaces
