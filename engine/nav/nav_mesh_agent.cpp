/*
 * Records what game code asks of an agent and leaves the navigation itself to NavigationWorld.
 * Construction adds the agent there, enabling places it and disabling removes it. SetDestination
 * only stores a request for the next navigation step, while SetPath, ResetPath and Warp call the
 * navigation world immediately.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/nav/navigation_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

NavMeshAgent::NavMeshAgent() {
    // With no current world the agent can still be constructed; it is just not added.
    if (World* w = World::TryCurrent()) w->GetSystem<NavigationWorld>().Add(this);
}

void NavMeshAgent::SetAvoidancePriority(int value) {
    m_AvoidancePriority = std::clamp(value, 0, 99);
}

float NavMeshAgent::remainingDistance() const {
    // Infinity while a request is pending keeps a check against the stopping distance from reading
    // as arrival before the path exists.
    if (!hasPath_) return pathPending_ ? Mathf::Infinity : 0.0f;
    return NavigationWorld::Current().RemainingDistance(*this);
}

Vector3 NavMeshAgent::pathEndPosition() const {
    // Off the mesh the simulated position means nothing, so the transform's is used.
    if (!hasPath_) return onMesh_ ? position_ : transform()->position();
    return NavigationWorld::Current().PathEndPosition(*this);
}

Vector3 NavMeshAgent::destination() const {
    if (hasDestination_) return destination_;
    return onMesh_ ? position_ : transform()->position();
}

NavMeshPath NavMeshAgent::path() const {
    return NavigationWorld::Current().PathOf(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled() || !onMesh_) {
        Debug::LogError(
            "[NavMeshAgent] SetDestination needs an enabled agent on the navigation mesh", this);
        return false;
    }
    // Stores the target as given; a second call before the step replaces it. True means the
    // request was accepted, not that the target can be reached. hasPath_ is untouched, so
    // remainingDistance() goes on measuring an existing path meanwhile.
    destination_ = target;
    hasDestination_ = true;
    pathPending_ = true;
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!isActiveAndEnabled() || !onMesh_) {
        Debug::LogError("[NavMeshAgent] SetPath needs an enabled agent on the navigation mesh",
                        this);
        return false;
    }
    return NavigationWorld::Current().SetPath(*this, path);
}

void NavMeshAgent::ResetPath() {
    if (!isActiveAndEnabled() || !onMesh_) {
        Debug::LogError("[NavMeshAgent] ResetPath needs an enabled agent on the navigation mesh",
                        this);
        return;
    }
    NavigationWorld::Current().ResetPath(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Being on the mesh is not required here, unlike in SetPath, so an agent that found no place
    // can be warped onto it.
    if (!isActiveAndEnabled()) return false;
    return NavigationWorld::Current().Warp(*this, position);
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    if (!isActiveAndEnabled() || !onMesh_) {
        // Clears the caller's path so that corners from an earlier query don't survive a failure.
        path.ClearCorners();
        return false;
    }
    // Starts at the simulated position, not the transform's, and uses the agent's own area mask.
    return NavigationWorld::Current().CalculatePath(position_, target, m_WalkableMask, path);
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Current().Place(*this);
}

void NavMeshAgent::OnDisable() {
    NavigationWorld::Current().Remove(*this);
}

}  // namespace engine

// Registers the m_ settings only; the update flags, isStopped_ and the path state are not among
// the fields.
ENGINE_REGISTER(engine::NavMeshAgent, engine::GameBehaviour, "Engine.NavMeshAgent",
                t.Field("m_Speed", &engine::NavMeshAgent::m_Speed);
                t.Field("m_Acceleration", &engine::NavMeshAgent::m_Acceleration);
                t.Field("m_AngularSpeed", &engine::NavMeshAgent::m_AngularSpeed);
                t.Field("m_StoppingDistance", &engine::NavMeshAgent::m_StoppingDistance);
                t.Field("m_AutoBraking", &engine::NavMeshAgent::m_AutoBraking);
                t.Field("m_Radius", &engine::NavMeshAgent::m_Radius);
                t.Field("m_Height", &engine::NavMeshAgent::m_Height);
                t.Field("m_BaseOffset", &engine::NavMeshAgent::m_BaseOffset);
                t.Field("m_AvoidancePriority", &engine::NavMeshAgent::m_AvoidancePriority);
                t.Field("m_ObstacleAvoidanceType", &engine::NavMeshAgent::m_ObstacleAvoidanceType);
                t.Field("m_WalkableMask", &engine::NavMeshAgent::m_WalkableMask))
