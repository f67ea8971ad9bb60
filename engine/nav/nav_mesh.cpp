/*
 * Forwards both static queries to the current world's NavigationWorld and keeps no state of its
 * own; a calculated path is written into the caller's object.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/navigation_world.h"

namespace engine {

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& sourcePosition, float maxDistance,
                                                  int areaMask) {
    return NavigationWorld::Current().SamplePosition(sourcePosition, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                            NavMeshPath& path) {
    return NavigationWorld::Current().CalculatePath(source, target, areaMask, path);
}

}  // namespace engine
