#pragma once
// The hose drawn as a Bezier curve through designer control points, one of which follows the
// dragged nozzle: 50 vertices sampled every frame into one array kept for the component's life.
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class BezierCurveLineRenderer : public engine::GameBehaviour {
    ENGINE_OBJECT(BezierCurveLineRenderer, engine::GameBehaviour)
public:
    enum class BezierType : std::int32_t { Linear = 0, Quadratic = 1, Cubic = 2, Quintic = 3 };
    static constexpr int TotalPoints = 50;

    BezierCurveLineRenderer() : _positions(TotalPoints) {}

    void Awake() override;
    void Update() override;

    // The vertices of the last draw.
    const std::vector<engine::Vector3>& Positions() const { return _positions; }

    // For scenes built in code.
    void SetCurve(BezierType curve, engine::LineRenderer* line,
                  const std::vector<engine::Transform*>& points);

private:
    engine::Vector3 Point(int index) const;

    BezierType type = BezierType::Cubic;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> point0;
    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;
    engine::Ref<engine::Transform> point3;
    engine::Ref<engine::Transform> point4;
    std::vector<engine::Vector3> _positions;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
