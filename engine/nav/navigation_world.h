#pragma once
// The navigation of one world (a world system) on Recast and Detour: the mesh a surface built
// (tiled, in a tile cache so obstacles carve it), its queries, the agents and the obstacles.
// It joins the frame in the navigation phase: carving first, then every agent's step. Agents
// follow their paths through Detour's path corridors and avoid each other with its velocity
// sampling; the stepping of agents is ours so that priorities and braking decide between
// those stages. Game code goes through NavMesh, NavMeshSurface, NavMeshAgent and
// NavMeshObstacle; see docs/engine.md ("Navigation").
#include <memory>
#include <optional>

#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class World;

class NavigationWorld {
public:
    explicit NavigationWorld(World& world);
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static NavigationWorld& Current();

    // Builds the surface's mesh and makes it the world's; false when nothing walkable was found
    // (the world then has no mesh).
    bool Build(const NavMeshSurface& surface);
    // Drops the mesh when `surface` built it.
    void RemoveData(const NavMeshSurface& surface);
    bool HasData(const NavMeshSurface& surface) const;
    bool hasMesh() const;

    std::optional<NavMeshHit> SamplePosition(const Vector3& sourcePosition, float maxDistance,
                                             int areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                       NavMeshPath& path) const;

    // Called by the components.
    void Add(NavMeshAgent* agent);
    void Add(NavMeshObstacle* obstacle);
    void Place(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool SetPath(NavMeshAgent& agent, const NavMeshPath& path);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    float RemainingDistance(const NavMeshAgent& agent) const;
    Vector3 PathEndPosition(const NavMeshAgent& agent) const;
    NavMeshPath PathOf(const NavMeshAgent& agent) const;

    // One navigation step of `dt` seconds (the frame's scaled delta).
    void Step(float dt);

    // The Recast and Detour side; only the sources know it.
    struct Impl;

private:
    World& world_;
    std::unique_ptr<Impl> impl_;
    Subscription hook_;  // ends with the system
};

}  // namespace engine
