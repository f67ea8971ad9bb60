/*
 * Copies three points held as component fields into a line graphic on every update, so whatever
 * changes the fields moves the line. Awake must have found or added the graphic first, since
 * Update does nothing without one.
 */
#include "core/views/ui_line_renderer_3point_anim.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Core::Engine::Animation {

void UILineRendered3PointAnim::Awake() {
    if (LineRenderer) return;
    auto* line = GetComponent<engine::UILineRenderer>();
    if (!line) line = sceneObject()->AddComponent<engine::UILineRenderer>();
    LineRenderer = line;
    // Gives Update three slots to write, because it never grows the list itself.
    if (line && line->Points().size() <= 2) line->SetPoints(std::vector<engine::Vector2>(3));
}

void UILineRendered3PointAnim::Update() {
    engine::UILineRenderer* line = LineRenderer.get();
    if (!line) return;
    auto& points = line->Points();
    const engine::Vector2* source[] = {&Point0, &Point1, &Point2};
    // With two points in the graphic, n is 2 and Point2 is left out.
    std::size_t n = std::min<std::size_t>(points.size(), 3);
    for (std::size_t i = 0; i < n; ++i) points[i] = *source[i];
    line->SetAllDirty();
}

const std::array<engine::Vector2, 3>& UILineRendered3PointAnim::Points() {
    _tmpPoints = {Point0, Point1, Point2};
    return _tmpPoints;
}

engine::Vector2& UILineRendered3PointAnim::operator[](int index) {
    // Reuses the const overload's index check. The cast is valid because this overload runs only
    // on a non-const object.
    return const_cast<engine::Vector2&>(std::as_const(*this)[index]);
}

const engine::Vector2& UILineRendered3PointAnim::operator[](int index) const {
    switch (index) {
        case 0:
            return Point0;
        case 1:
            return Point1;
        case 2:
            return Point2;
        default:
            throw std::out_of_range("Index was outside the bounds of the array.");
    }
}

// The names in quotes are the keys these fields are registered under.
ENGINE_REGISTER(UILineRendered3PointAnim, QXVCore::Harrowfen::Components::ComponentBase,
                "Core.Engine.Animation.UILineRendered3PointAnim",
                t.Field("Point0", &UILineRendered3PointAnim::Point0);
                t.Field("Point1", &UILineRendered3PointAnim::Point1);
                t.Field("Point2", &UILineRendered3PointAnim::Point2);
                t.Field("LineRenderer", &UILineRendered3PointAnim::LineRenderer))

}  // namespace Core::Engine::Animation
