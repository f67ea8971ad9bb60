#pragma once
// The triangles a navigation surface is built from: the solid colliders it collects, each
// turned into a closed triangle mesh in world space (a box's twelve triangles, spheres and
// capsules as coarse rings; Recast voxelises them, so a few rings suffice).
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine {
class NavMeshSurface;
}

namespace engine::detail {

struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle, outside facing Recast
    Bounds bounds;                // around every vertex; valid only with triangles
    bool empty() const { return triangles.empty(); }
};

// What `surface` collects: the enabled solid colliders of active objects on its layer mask, of
// the kind its collect mode names, leaving out objects that carry agents or obstacles when it
// says so.
NavGeometry CollectGeometry(const NavMeshSurface& surface);

}  // namespace engine::detail
