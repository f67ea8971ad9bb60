#pragma once
// Queries and settings of the current world's 2D physics (its Physics2DWorld).
//
// - Layer masks as in 3D: bit n stands for layer n; DefaultRaycastLayers leaves out layer 2.
// - Triggers are hit while queriesHitTriggers is on (the default).
// - A query that starts inside a collider hits it, at distance 0 with the normal against the
//   direction (queriesStartInColliders, on by default).
// - Every query first brings the colliders in line with their transforms.
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector2 gravity();
    static void SetGravity(const Vector2& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);
    // Layers 0..31; an ignored pair neither touches nor reports.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Two colliders that never touch nor report, whatever their layers.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);

    static void SyncTransforms();

    // The nearest collider along the segment from origin, in the plane.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    // The first collider a 3D ray meets, each collider taken in the plane z of its object: the
    // nearest along the ray.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Mathf::Infinity,
                                           int layerMask = DefaultRaycastLayers);
    // The colliders holding the point, in creation order; the first of them.
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                    int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
