#pragma once
// Ordering of ray-cast hits for the interaction code.
#include <algorithm>
#include <span>

#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"

namespace Core::Engine::Extensions {

class RaycastHitExtensions {
public:
    // In place, nearest to `cameraPosition` first (squared distance to each hit's point). Not
    // stable: hits at equal distance end in no defined order. Pass the origin of the cast ray.
    static void OrderHitsByCameraDistance(std::span<engine::RaycastHit> hits,
                                          const engine::Vector3& cameraPosition) {
        std::sort(hits.begin(), hits.end(),
                  [&](const engine::RaycastHit& a, const engine::RaycastHit& b) {
                      return (a.point() - cameraPosition).sqrMagnitude() <
                             (b.point() - cameraPosition).sqrMagnitude();
                  });
    }
};

}  // namespace Core::Engine::Extensions
