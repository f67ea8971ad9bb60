#pragma once
// One tracked touch of the input services package (not the level touch service's record). The
// touch service keeps one record per finger id and reuses it when that finger begins again, so
// records are shared and their values change frame by frame.
//
// Phases: 0 began; 1 down and not moved this frame; 2 down and moved this frame; 3 ended this
// frame; 4 retired. (The engine's own numbers name 1 moved and 2 stationary; this package uses
// them the other way round, in every service alike.)
#include <memory>
#include <vector>

#include "engine/math/vector2.h"

namespace Quillmoth::Inputs {

struct TouchInfo {
    static constexpr int kBegan = 0;
    static constexpr int kStill = 1;
    static constexpr int kMoved = 2;
    static constexpr int kEnded = 3;
    static constexpr int kRetired = 4;

    int index = 0;            // the engine's finger id
    float startTime = 0;      // real time since start-up, seconds
    float endTime = 0;        // same clock
    float totalDistance = 0;  // pixels moved since it began, summed frame by frame
    int phase = kBegan;
    engine::Vector2 startPosition;
    engine::Vector2 endPosition;
    engine::Vector2 deltaPosition;  // the last frame's movement
    engine::Vector2 currentPosition;
    // The start, then the points drag recognition adds, then the end.
    std::vector<engine::Vector2> pathPositions;
};

using TouchInfoPtr = std::shared_ptr<TouchInfo>;

}  // namespace Quillmoth::Inputs
