#pragma once
// An agent that walks its object over the world's navigation mesh. The navigation step of each
// frame (after the tweens, before animation and LateUpdate) moves every enabled agent on the
// mesh along its path: it steers for the path's next corner at `speed`, changes velocity by at
// most `acceleration` a second, brakes to stop at the end (`autoBraking`), turns its object
// toward its motion at `angularSpeed` degrees a second (`updateRotation`) and writes the position
// to its transform (`updatePosition`, raised by `baseOffset`). Reaching the end of its path (within
// `stoppingDistance`) clears the path.
//
// Local avoidance: an agent steers round the agents near it that are as important as it is or
// more (a lower `avoidancePriority`, 0..99, default 50) and ignores the less important ones;
// when two overlap, the less important one is pushed aside, two alike share the push.
//
// Placement: an enabled agent is put on the mesh point nearest its object (within twice its
// radius across and its height up and down); when there is none it is not on the mesh and tries
// again whenever a mesh is built. A transform moved by code moves the agent to the mesh point
// nearest the new position at the next step.
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

class NavMeshAgent : public GameBehaviour {
    ENGINE_OBJECT(NavMeshAgent, GameBehaviour)
public:
    NavMeshAgent();

    float speed() const { return m_Speed; }
    void SetSpeed(float value) { m_Speed = value; }
    float acceleration() const { return m_Acceleration; }
    void SetAcceleration(float value) { m_Acceleration = value; }
    float angularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float value) { m_AngularSpeed = value; }
    float stoppingDistance() const { return m_StoppingDistance; }
    void SetStoppingDistance(float value) { m_StoppingDistance = value; }
    bool autoBraking() const { return m_AutoBraking; }
    void SetAutoBraking(bool value) { m_AutoBraking = value; }
    float radius() const { return m_Radius; }
    void SetRadius(float value) { m_Radius = value; }
    float height() const { return m_Height; }
    void SetHeight(float value) { m_Height = value; }
    float baseOffset() const { return m_BaseOffset; }
    void SetBaseOffset(float value) { m_BaseOffset = value; }
    int avoidancePriority() const { return m_AvoidancePriority; }
    void SetAvoidancePriority(int value);
    ObstacleAvoidanceType obstacleAvoidanceType() const { return m_ObstacleAvoidanceType; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType value) { m_ObstacleAvoidanceType = value; }
    int areaMask() const { return m_WalkableMask; }
    void SetAreaMask(int value) { m_WalkableMask = value; }
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool value) { updatePosition_ = value; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool value) { updateRotation_ = value; }
    // Stopped agents keep their path and brake to a standstill.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool value) { isStopped_ = value; }

    bool isOnNavMesh() const { return onMesh_; }
    bool hasPath() const { return hasPath_; }
    // A destination asked for that the next navigation step turns into a path.
    bool pathPending() const { return pathPending_; }
    // The status of the current path; without one, complete, unless the last destination asked
    // for could not be reached at all (invalid).
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // Along the path from the agent to its end; 0 without a path, infinite while only a
    // pending one is known.
    float remainingDistance() const;
    // The end of the current path; the agent's position without one.
    Vector3 pathEndPosition() const;
    // The destination asked for last; the agent's position before any.
    Vector3 destination() const;
    // The simulated position on the mesh (what the transform follows with updatePosition).
    Vector3 nextPosition() const { return position_; }
    Vector3 velocity() const { return velocity_; }
    // Replaces the agent's velocity for this step; it steers on from there.
    void SetVelocity(const Vector3& value) { velocity_ = value; }
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    // The current path's corners from the agent's position.
    NavMeshPath path() const;

    // Asks for a path to the mesh point nearest `target`, made at the next navigation step. False
    // (with an error) when the agent is not enabled and on the mesh.
    bool SetDestination(const Vector3& target);
    // Follows `path` (from CalculatePath) at once. False when the agent is not enabled and on the
    // mesh, or the path is invalid.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // Places the agent on the mesh point nearest `position` at once (the transform too, with
    // updatePosition), clearing its path and velocity. False when there is no mesh point near.
    bool Warp(const Vector3& position);
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    float m_Speed = 3.5f;
    float m_Acceleration = 8.0f;
    float m_AngularSpeed = 120.0f;
    float m_StoppingDistance = 0.0f;
    bool m_AutoBraking = true;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    float m_BaseOffset = 0.0f;
    int m_AvoidancePriority = 50;
    ObstacleAvoidanceType m_ObstacleAvoidanceType =
        ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int m_WalkableMask = NavMesh::AllAreas;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;

    // Kept by the navigation world.
    bool onMesh_ = false;
    bool hasPath_ = false;
    bool pathPending_ = false;
    bool hasDestination_ = false;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathComplete;
    Vector3 destination_;
    Vector3 position_;
    Vector3 velocity_;
    Vector3 desiredVelocity_;
    Vector3 written_;  // the transform position the last step wrote
};

}  // namespace engine
