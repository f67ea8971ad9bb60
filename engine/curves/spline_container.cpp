/*
 * Turns a parameter into a point on a chain of cubic Bezier segments. Spline picks the segment and
 * works in local space; SplineContainer picks the spline and carries the point to world space
 * through its transform. The registrations at the end tie the data members to field names.
 */
#include "engine/curves/spline_container.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/curves/bezier_spline.h"
#include "engine/scene/transform.h"

namespace engine {

Vector3 Spline::EvaluatePosition(float t) const {
    const int n = Count();
    if (n == 0) return Vector3::zero();
    if (n == 1) return knots[0].Position;
    const int segments = closed ? n : n - 1;
    // NaN and infinity count as 0; clamp alone would let NaN through to the integer cast.
    const float scaled =
        std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 floor gives the segment count, so the cap keeps the last segment with local at 1.
    // Four open knots at t = 0.5: scaled 1.5, segment 1, local 0.5.
    const int segment = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    const float local = scaled - static_cast<float>(segment);
    const BezierKnot& a = knots[static_cast<std::size_t>(segment)];
    const BezierKnot& b = knots[static_cast<std::size_t>((segment + 1) % n)];
    return BezierSpline::CubicPoint(a.Position, a.Position + a.TangentOut, b.Position + b.TangentIn,
                                    b.Position, local);
}

Vector3 SplineContainer::EvaluatePosition(float t) const {
    return EvaluatePosition(0, t);
}

Vector3 SplineContainer::EvaluatePosition(int splineIndex, float t) const {
    if (splineIndex < 0 || splineIndex >= static_cast<int>(splines_.size()))
        return transform()->position();
    return transform()->TransformPoint(
        splines_[static_cast<std::size_t>(splineIndex)].EvaluatePosition(t));
}

}  // namespace engine

ENGINE_REGISTER(engine::BezierKnot, void, "Engine.Splines.BezierKnot",
                t.Field("Position", &engine::BezierKnot::Position);
                t.Field("TangentIn", &engine::BezierKnot::TangentIn);
                t.Field("TangentOut", &engine::BezierKnot::TangentOut))
ENGINE_REGISTER(engine::Spline, void, "Engine.Splines.Spline",
                t.Field("knots", &engine::Spline::knots);
                t.Field("closed", &engine::Spline::closed))
ENGINE_REGISTER(engine::SplineContainer, engine::GameBehaviour, "Engine.Splines.SplineContainer",
                t.Field("m_Splines", &engine::SplineContainer::splines_))
