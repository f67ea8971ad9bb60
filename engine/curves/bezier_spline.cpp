/*
 * Evaluates and edits a chain of cubic Bezier segments in which neighbours share an end point. A
 * query maps the chain parameter to a segment and a local parameter, computes the cubic in local
 * space and takes the result to world space through the object's transform. Edits keep one rule:
 * while the loop flag is set and there are at least four points, the last point equals the first.
 * The points and the flag are also registered as fields.
 */
#include "engine/curves/bezier_spline.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace engine {

// Starts as one straight segment along local x, the smallest chain that can be evaluated.
BezierSpline::BezierSpline() : points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}} {}

Vector3 BezierSpline::CubicPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                 const Vector3& p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1.0f - t;
    // The four weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 BezierSpline::CubicDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

void BezierSpline::LocateSegment(int pointCount, float t, int& firstPoint, float& localT) {
    // The end needs its own case: with 7 points, t = 1 would otherwise give segment 2, first point
    // 6, and the cubic would read past the last point.
    if (t >= 1.0f) {
        firstPoint = pointCount - 4;
        localT = 1.0f;
        return;
    }
    int segments = (pointCount - 1) / 3;
    // With 7 points there are 2 segments, so t = 0.75 becomes 1.5: segment 1, first point 3, local
    // parameter 0.5.
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    int i = static_cast<int>(t);
    localT = t - static_cast<float>(i);
    firstPoint = i * 3;
}

Vector3 BezierSpline::GetPoint(float t) const {
    if (points.size() < 4) return transform()->position();
    int i;
    float u;
    LocateSegment(ControlPointCount(), t, i, u);
    auto p = [&](int k) { return points[static_cast<std::size_t>(i + k)]; };
    return transform()->TransformPoint(CubicPoint(p(0), p(1), p(2), p(3), u));
}

Vector3 BezierSpline::GetVelocity(float t) const {
    if (points.size() < 4) return Vector3::zero();
    int i;
    float u;
    LocateSegment(ControlPointCount(), t, i, u);
    auto p = [&](int k) { return points[static_cast<std::size_t>(i + k)]; };
    // The derivative is taken by the segment's local parameter. It is a difference of points, so
    // it goes through TransformVector rather than TransformPoint.
    return transform()->TransformVector(CubicDerivative(p(0), p(1), p(2), p(3), u));
}

Vector3 BezierSpline::GetDirection(float t) const {
    return GetVelocity(t).normalized();
}

void BezierSpline::SetControlPoint(int index, const Vector3& point) {
    // A negative index becomes a huge unsigned value, so at() throws for it as for one past the
    // end.
    points.at(static_cast<std::size_t>(index)) = point;
    if (!loop || points.size() < 4) return;
    if (index == 0) points.back() = point;
    if (index == ControlPointCount() - 1) points.front() = point;
}

void BezierSpline::SetControlPoints(std::vector<Vector3> controlPoints) {
    points = std::move(controlPoints);
    if (loop && points.size() >= 4) points.back() = points.front();
}

void BezierSpline::AddSegment() {
    Vector3 last = points.empty() ? Vector3::zero() : points.back();
    // Only three points are added because the old last point serves as the new segment's first.
    for (int k = 1; k <= 3; ++k) points.push_back(last + Vector3(static_cast<float>(k), 0, 0));
    // On a loop the point just added at the end is moved onto the first, so the new segment closes
    // the chain.
    if (loop && points.size() >= 4) points.back() = points.front();
}

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (loop && points.size() >= 4) points.back() = points.front();
}

}  // namespace engine

ENGINE_REGISTER(engine::BezierSpline, engine::GameBehaviour, "Engine.Curves.BezierSpline",
                t.Field("points", &engine::BezierSpline::points);
                t.Field("loop", &engine::BezierSpline::loop))
