/*
 * Turns up to five control transforms into the vertices of a line. Update picks the formula by
 * type, reads the control positions through Point and hands the finished array to the line
 * renderer in one call. point0 and point4 are the ends in each type; the types differ in how many
 * of the points between them pull on the curve. Without a line renderer nothing is computed.
 */
#include "activities/slime/slime_wash/bezier_curve_line_renderer.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

void BezierCurveLineRenderer::SetCurve(BezierType curve, engine::LineRenderer* line,
                                       const std::vector<engine::Transform*>& points) {
    type = curve;
    lineRenderer = line;
    engine::Ref<engine::Transform>* slots[] = {&point0, &point1, &point2, &point3, &point4};
    // Missing entries become null and extra ones are ignored. The end of the curve is slot 4, so
    // even a Linear curve needs five entries, with its end last.
    for (std::size_t i = 0; i < 5; ++i) *slots[i] = i < points.size() ? points[i] : nullptr;
    if (lineRenderer) lineRenderer->SetPositionCount(TotalPoints);
}

void BezierCurveLineRenderer::Awake() {
    if (lineRenderer) lineRenderer->SetPositionCount(TotalPoints);
}

engine::Vector3 BezierCurveLineRenderer::Point(int index) const {
    const engine::Ref<engine::Transform>* slots[] = {&point0, &point1, &point2, &point3, &point4};
    // The index is not checked and must lie between 0 and 4.
    const auto& point = *slots[index];
    return point ? point->position() : engine::Vector3();
}

void BezierCurveLineRenderer::Update() {
    if (!lineRenderer) return;
    for (int j = 1; j <= TotalPoints; ++j) {
        // Because j starts at 1, t runs from 0.02 to 1: the last vertex lies on point4, the first
        // a little past point0. The cast avoids an integer division, which would give 0 for j from
        // 1 to 49.
        const float t = static_cast<float>(j) / TotalPoints;
        const float a = 1 - t;
        engine::Vector3 b;
        switch (type) {
            case BezierType::Linear:
                b = Point(0) + (Point(4) - Point(0)) * t;
                break;
            case BezierType::Quadratic:
                b = Point(0) * (a * a) + Point(1) * (2 * a * t) + Point(4) * (t * t);
                break;
            case BezierType::Cubic:
                b = Point(0) * (a * a * a) + Point(1) * (3 * a * a * t) +
                    Point(2) * (3 * a * t * t) + Point(4) * (t * t * t);
                break;
            // Five points with weights 1, 4, 6, 4, 1. At t = 0.5 they contribute 0.0625, 0.25,
            // 0.375, 0.25 and 0.0625, which add up to 1.
            case BezierType::Quintic:
                b = Point(0) * (a * a * a * a) + Point(1) * (4 * a * a * a * t) +
                    Point(2) * (6 * a * a * t * t) + Point(3) * (4 * a * t * t * t) +
                    Point(4) * (t * t * t * t);
                break;
            default:
                // A value outside the enum leaves before SetPositions, so the line keeps its
                // earlier vertices.
                return;
        }
        _positions[static_cast<std::size_t>(j - 1)] = b;
    }
    lineRenderer->SetPositions(_positions);
}

using B = BezierCurveLineRenderer;
ENGINE_REGISTER(BezierCurveLineRenderer, engine::GameBehaviour,
                "Tamblin.Activities.RevavEzadi.SlimeWash.BezierCurveLineRenderer",
                t.Field("type", &B::type);
                t.Field("lineRenderer", &B::lineRenderer); t.Field("point0", &B::point0);
                t.Field("point1", &B::point1); t.Field("point2", &B::point2);
                t.Field("point3", &B::point3); t.Field("point4", &B::point4))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
