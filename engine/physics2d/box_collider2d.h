#pragma once
// A rectangle: a size about the collider's offset, in the object's local x and y.
#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_OBJECT(BoxCollider2D, Collider2D)
public:
    Vector2 size() const { return m_Size; }
    void SetSize(const Vector2& value) { m_Size = value; }

protected:
    void AppendShapes(const Matrix4x4& toWorld, std::vector<detail::Shape2D>& out) const override;

private:
    Vector2 m_Size = Vector2::one();
};

}  // namespace engine
