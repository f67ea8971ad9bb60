/*
 * Ties a surface's life to the world's single navigation mesh: enabling may build it, disabling
 * takes it away, and NavigationWorld does the work itself. The one piece of state kept here,
 * built_, holds back a second automatic build until the surface has been disabled.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/content/field_codec.h"
#include "engine/nav/navigation_world.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
    // Set before the build, so a build that finds nothing walkable also counts, and so does one
    // asked for by hand before OnEnable.
    built_ = true;
    return NavigationWorld::Current().Build(*this);
}

void NavMeshSurface::RemoveData() {
    NavigationWorld::Current().RemoveData(*this);
}

bool NavMeshSurface::hasData() const {
    return NavigationWorld::Current().HasData(*this);
}

void NavMeshSurface::OnEnable() {
    if (m_BuildOnEnable && !built_) BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    // Does nothing when another surface has built since, because the world's mesh then belongs to
    // that one.
    RemoveData();
    // A surface enabled again builds afresh, as it did the first time.
    built_ = false;
}

}  // namespace engine

ENGINE_REGISTER(engine::NavMeshSurface, engine::GameBehaviour, "Engine.NavMeshSurface",
                t.Field("m_CollectObjects", &engine::NavMeshSurface::m_CollectObjects);
                t.Field("m_Center", &engine::NavMeshSurface::m_Center);
                t.Field("m_Size", &engine::NavMeshSurface::m_Size);
                t.Field("m_LayerMask", &engine::NavMeshSurface::m_LayerMask);
                t.Field("m_DefaultArea", &engine::NavMeshSurface::m_DefaultArea);
                t.Field("m_IgnoreNavMeshAgent", &engine::NavMeshSurface::m_IgnoreNavMeshAgent);
                t.Field("m_IgnoreNavMeshObstacle",
                        &engine::NavMeshSurface::m_IgnoreNavMeshObstacle);
                t.Field("m_BuildOnEnable", &engine::NavMeshSurface::m_BuildOnEnable);
                t.Field("m_AgentRadius", &engine::NavMeshSurface::m_AgentRadius);
                t.Field("m_AgentHeight", &engine::NavMeshSurface::m_AgentHeight);
                t.Field("m_AgentClimb", &engine::NavMeshSurface::m_AgentClimb);
                t.Field("m_AgentSlope", &engine::NavMeshSurface::m_AgentSlope);
                t.Field("m_VoxelSize", &engine::NavMeshSurface::m_VoxelSize);
                t.Field("m_TileSize", &engine::NavMeshSurface::m_TileSize))
