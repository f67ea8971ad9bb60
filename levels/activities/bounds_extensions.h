#pragma once
// Containment tests of an activity area: the leader's collider has to lie wholly in the box.
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"

namespace Game::Levels::Activities::Bounds::Extensions {

struct BoundsExtensions {
    // Both corners of `other` inside `box` (faces included); the maximum corner is tested only
    // when the minimum one is inside.
    static bool Contains(const engine::Bounds& box, const engine::Bounds& other) {
        if (!box.Contains(other.min())) return false;
        return box.Contains(other.max());
    }
    // The collider's current world bounds wholly inside `box`.
    static bool Contains(const engine::Bounds& box, const engine::Collider& collider) {
        return Contains(box, collider.bounds());
    }
};

}  // namespace Game::Levels::Activities::Bounds::Extensions
