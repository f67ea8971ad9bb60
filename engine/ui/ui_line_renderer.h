#pragma once
// An interface polyline through points in the rectangle's space (or in fractions of its size
// with RelativeSize). Writing elements of Points in place does not mark the graphic; callers
// that do so call SetAllDirty, as assigning the whole array does.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace engine {

class UILineRenderer : public Graphic {
    ENGINE_OBJECT(UILineRenderer, Graphic)
public:
    std::vector<Vector2>& Points() { return m_points; }
    const std::vector<Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points) {
        m_points = std::move(points);
        SetAllDirty();
    }
    float LineThickness() const { return lineThickness; }
    void SetLineThickness(float value) {
        lineThickness = value;
        SetAllDirty();
    }
    bool RelativeSize() const { return relativeSize; }
    void SetRelativeSize(bool value) {
        relativeSize = value;
        SetVerticesDirty();
    }

private:
    std::vector<Vector2> m_points;
    float lineThickness = 2.0f;
    bool relativeSize = false;
};

}  // namespace engine
