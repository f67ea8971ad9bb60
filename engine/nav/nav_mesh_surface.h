#pragma once
// A navigation surface: builds the world's navigation mesh at run time from the colliders of the
// scene (boxes, spheres and capsules; triggers left out) on the chosen layers, for one agent
// size. A world has one mesh: the one its last built surface made; disabling or destroying that
// surface removes it. With `m_BuildOnEnable` (the default) the surface builds when it is first
// enabled, the way a mesh saved with the scene would be there on load; BuildNavMesh rebuilds on
// request (after colliders moved), and agents on the old mesh are placed on the new one.
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class CollectObjects {
    All = 0,       // every collider of the world
    Volume = 1,    // colliders inside the box (m_Center, m_Size in the surface's space)
    Children = 2,  // colliders on the surface's object and below it
};

class NavMeshSurface : public GameBehaviour {
    ENGINE_OBJECT(NavMeshSurface, GameBehaviour)
public:
    CollectObjects collectObjects() const { return m_CollectObjects; }
    void SetCollectObjects(CollectObjects value) { m_CollectObjects = value; }
    Vector3 center() const { return m_Center; }
    void SetCenter(const Vector3& value) { m_Center = value; }
    Vector3 size() const { return m_Size; }
    void SetSize(const Vector3& value) { m_Size = value; }
    int layerMask() const { return m_LayerMask; }
    void SetLayerMask(int value) { m_LayerMask = value; }
    int defaultArea() const { return m_DefaultArea; }
    void SetDefaultArea(int value) { m_DefaultArea = value; }
    bool ignoreNavMeshAgent() const { return m_IgnoreNavMeshAgent; }
    void SetIgnoreNavMeshAgent(bool value) { m_IgnoreNavMeshAgent = value; }
    bool ignoreNavMeshObstacle() const { return m_IgnoreNavMeshObstacle; }
    void SetIgnoreNavMeshObstacle(bool value) { m_IgnoreNavMeshObstacle = value; }
    bool buildOnEnable() const { return m_BuildOnEnable; }
    void SetBuildOnEnable(bool value) { m_BuildOnEnable = value; }

    // The agent the mesh is built for: radius and height, the step it climbs, the steepest
    // walkable slope in degrees.
    float agentRadius() const { return m_AgentRadius; }
    void SetAgentRadius(float value) { m_AgentRadius = value; }
    float agentHeight() const { return m_AgentHeight; }
    void SetAgentHeight(float value) { m_AgentHeight = value; }
    float agentClimb() const { return m_AgentClimb; }
    void SetAgentClimb(float value) { m_AgentClimb = value; }
    float agentSlope() const { return m_AgentSlope; }
    void SetAgentSlope(float value) { m_AgentSlope = value; }
    // Voxel width; 0 takes a third of the agent radius. Tile side in voxels (8..255).
    float voxelSize() const { return m_VoxelSize; }
    void SetVoxelSize(float value) { m_VoxelSize = value; }
    int tileSize() const { return m_TileSize; }
    void SetTileSize(int value) { m_TileSize = value; }

    // Builds the mesh from the colliders as they are now and makes it the world's. False (with
    // a warning) when nothing walkable was found; the old mesh is then removed too.
    bool BuildNavMesh();
    // Removes this surface's mesh from the world, if it is the world's.
    void RemoveData();
    bool hasData() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    CollectObjects m_CollectObjects = CollectObjects::All;
    Vector3 m_Center;
    Vector3 m_Size{10.0f, 10.0f, 10.0f};
    int m_LayerMask = ~0;
    int m_DefaultArea = 0;
    bool m_IgnoreNavMeshAgent = true;
    bool m_IgnoreNavMeshObstacle = true;
    bool m_BuildOnEnable = true;
    float m_AgentRadius = 0.5f;
    float m_AgentHeight = 2.0f;
    float m_AgentClimb = 0.4f;
    float m_AgentSlope = 45.0f;
    float m_VoxelSize = 0.0f;
    int m_TileSize = 64;
    bool built_ = false;  // built at least once
};

}  // namespace engine
