#pragma once
// A circle about the collider's offset; its radius scales with the larger of the object's x and y
// scales.
#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_OBJECT(CircleCollider2D, Collider2D)
public:
    float radius() const { return m_Radius; }
    void SetRadius(float value) { m_Radius = value; }

protected:
    void AppendShapes(const Matrix4x4& toWorld, std::vector<detail::Shape2D>& out) const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace engine
