#pragma once
// Closed outlines (paths) in the object's local x and y, shifted by the offset. Content fills the
// paths; code reads and replaces them. Each path is cut into triangles for the simulation, so a
// concave outline collides as drawn; a path of fewer than three points has no area.
#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_OBJECT(PolygonCollider2D, Collider2D)
public:
    int pathCount() const { return static_cast<int>(m_Paths.size()); }
    // Grows or shrinks the list; new paths are empty.
    void SetPathCount(int count);
    // The points of path `index`; empty for an index outside the list.
    std::vector<Vector2> GetPath(int index) const;
    // Replaces path `index`, growing the list when needed; a negative index does nothing.
    void SetPath(int index, std::vector<Vector2> points);
    // Every point of every path, in order.
    std::vector<Vector2> points() const;
    // One path holding `points`.
    void SetPoints(std::vector<Vector2> points);

protected:
    void AppendShapes(const Matrix4x4& toWorld, std::vector<detail::Shape2D>& out) const override;

private:
    std::vector<std::vector<Vector2>> m_Paths;
};

}  // namespace engine
