#pragma once
// Drives a three-point interface line from three animatable points.
#include <array>

#include "core/views/component_base.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_line_renderer.h"

namespace Core::Engine::Animation {

class UILineRendered3PointAnim : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(UILineRendered3PointAnim, QXVCore::Harrowfen::Components::ComponentBase)
public:
    engine::Vector2 Point0;
    engine::Vector2 Point1;
    engine::Vector2 Point2;
    engine::Ref<engine::UILineRenderer> LineRenderer;

    // Without a designer-set graphic, takes the one on this object (adding it when missing, as
    // the component requires one); a graphic of two points or fewer gets three zero points. A
    // designer-set graphic is taken as it is.
    void Awake() override;
    // Writes the three points into the graphic and marks it for a full rebuild. A designer-set
    // graphic with fewer points gets only as many as it holds.
    void Update() override;

    // The three points, copied into one array that every call returns.
    const std::array<engine::Vector2, 3>& Points();
    // 0, 1 and 2 are Point0 to Point2; any other index throws std::out_of_range.
    engine::Vector2& operator[](int index);
    const engine::Vector2& operator[](int index) const;

private:
    std::array<engine::Vector2, 3> _tmpPoints{};
};

}  // namespace Core::Engine::Animation
