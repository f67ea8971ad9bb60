#pragma once
// Queries of the current world's navigation mesh (its NavigationWorld): nearest-point sampling
// and paths. Areas are 0..15; an area mask has bit n for area n, and AllAreas takes every area.
// Every answer is about the mesh as it stood at the last navigation step or build: obstacles
// moved since then carve at the next frame's navigation step.
#include <optional>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshHit {
    Vector3 position;  // the point on the mesh
    Vector3 normal;    // up for the mesh's flat polygons
    float distance = 0;
    int mask = 0;  // the area bit of the polygon hit
    bool hit = false;
};

// The corners of a path from its start to its end (both included) and how far it got.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavigationWorld;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int kMaxAreas = 16;

    // The point of the mesh nearest to `sourcePosition` within `maxDistance` (a sphere) on the
    // areas of the mask; nothing when there is no mesh or no such point.
    static std::optional<NavMeshHit> SamplePosition(const Vector3& sourcePosition,
                                                    float maxDistance, int areaMask);
    // Fills `path` with the path between the mesh points nearest to `source` and `target` (each
    // within the built agent's radius twice across and its height up and down). True when a
    // path was found: complete, or partial when the target cannot be reached (the path then
    // ends at the reachable point nearest to it). False leaves the path empty and invalid.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                              NavMeshPath& path);
};

}  // namespace engine
