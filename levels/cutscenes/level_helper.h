#pragma once
// Level-wide lookups without state.
#include <vector>

#include "engine/math/vector3.h"

namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Levels::Internal::Systems::Cutscenes {

class LevelHelper {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    // Layers 6 and 7: where actors keep the colliders others find them by.
    static constexpr int ActorsAroundLayerMask = 192;

    // The actor of every collider overlapping the sphere on those layers, in the physics
    // query's order: an actor with several such colliders is listed once per collider;
    // colliders without an actor on their object or above are skipped.
    static std::vector<IActor*> LookForActorsAroundRadius(const engine::Vector3& position,
                                                          float radius);
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes
