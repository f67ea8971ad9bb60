/*
 * Adds each obstacle to the current world's navigation system as it is constructed, and lists the
 * fields it is stored with.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/nav/navigation_world.h"

namespace engine {

NavMeshObstacle::NavMeshObstacle() {
    // With no current world the obstacle is left out. NavigationWorld drops the entry itself once
    // its reference goes null, so there is no matching removal here.
    if (World* w = World::TryCurrent()) w->GetSystem<NavigationWorld>().Add(this);
}

}  // namespace engine

ENGINE_REGISTER(engine::NavMeshObstacle, engine::GameBehaviour, "Engine.NavMeshObstacle",
                t.Field("m_Shape", &engine::NavMeshObstacle::m_Shape);
                t.Field("m_Center", &engine::NavMeshObstacle::m_Center);
                t.Field("m_Extents", &engine::NavMeshObstacle::m_Extents);
                t.Field("m_Carve", &engine::NavMeshObstacle::m_Carve);
                t.Field("m_CarveOnlyStationary", &engine::NavMeshObstacle::m_CarveOnlyStationary);
                t.Field("m_MoveThreshold", &engine::NavMeshObstacle::m_MoveThreshold);
                t.Field("m_TimeToStationary", &engine::NavMeshObstacle::m_TimeToStationary))
