#pragma once
// An obstacle that carves a hole into the navigation mesh while `carving` is on, it is enabled
// and its object is active: the box or upright capsule (in the object's space, scaled; a box
// turns with the object about the vertical only), widened by the mesh's agent radius, so paths
// go round it. Carving is applied at the navigation step of the frame (before the agents move).
// A carving obstacle that moves re-carves once it has moved more than `carvingMoveThreshold`;
// with `carveOnlyStationary` its hole is lifted while it moves and comes back once it has stood
// still for `carvingTimeToStationary` seconds. A non-carving obstacle changes nothing.
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public GameBehaviour {
    ENGINE_OBJECT(NavMeshObstacle, GameBehaviour)
public:
    NavMeshObstacle();

    NavMeshObstacleShape shape() const { return m_Shape; }
    void SetShape(NavMeshObstacleShape value) { m_Shape = value; }
    Vector3 center() const { return m_Center; }
    void SetCenter(const Vector3& value) { m_Center = value; }
    Vector3 size() const { return m_Extents * 2.0f; }  // box
    void SetSize(const Vector3& value) { m_Extents = value * 0.5f; }
    float radius() const { return m_Extents.x; }  // capsule
    void SetRadius(float value) { m_Extents.x = m_Extents.z = value; }
    float height() const { return m_Extents.y * 2.0f; }  // capsule
    void SetHeight(float value) { m_Extents.y = value * 0.5f; }

    bool carving() const { return m_Carve; }
    void SetCarving(bool value) { m_Carve = value; }
    bool carveOnlyStationary() const { return m_CarveOnlyStationary; }
    void SetCarveOnlyStationary(bool value) { m_CarveOnlyStationary = value; }
    float carvingMoveThreshold() const { return m_MoveThreshold; }
    void SetCarvingMoveThreshold(float value) { m_MoveThreshold = value; }
    float carvingTimeToStationary() const { return m_TimeToStationary; }
    void SetCarvingTimeToStationary(float value) { m_TimeToStationary = value; }

private:
    NavMeshObstacleShape m_Shape = NavMeshObstacleShape::Box;
    Vector3 m_Center;
    Vector3 m_Extents{0.5f, 0.5f, 0.5f};
    bool m_Carve = false;
    bool m_CarveOnlyStationary = false;
    float m_MoveThreshold = 0.1f;
    float m_TimeToStationary = 0.5f;
};

}  // namespace engine
