#pragma once
// Vimmet::Bezier, the developer library's single cubic curve sampled into tables so it can be
// walked by arc length (not Tamblin::Bezier in core/geometry/tamblin_bezier.h, which samples chains
// of control points into point lists).
//
// The tables hold quality + 1 samples: the polyline distance to each, the sample point, its ray
// (point and unit tangent) and how sharply the tangent turned since the previous sample. Walking
// by distance follows the tangent at the sample below the distance, so distances before the
// start or past the end extend the curve along its end tangents.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace Vimmet {

class Bezier {
public:
    using Vector3 = engine::Vector3;
    using Ray = engine::Ray;
    using Color = engine::Color;

    Vector3 P0, P1, P2, P3;
    float length = 0.0f;
    float gFactor = 0.0f;
    std::vector<float> distances;
    std::vector<Vector3> Points;
    std::vector<Ray> rays;
    std::vector<float> gFactors;

    Bezier() = default;
    Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
           int quality = 20);

    // With optimizeTangents the handles are pulled towards 0.4 chord lengths along their own
    // directions, the more so the better they line up with the chord. A quality below 1 counts
    // as 1.
    void SetPoints(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   int quality = 20, bool optimizeTangents = true);

    // t is not clamped.
    Vector3 Evaluate(float t) const;
    Ray EvaluateRay(float t) const;

    // Before SetPoints there are no tables: the point is P0 and the g-factor 0.
    Vector3 GetPoint(float distanceFromCurveBegin) const;
    Ray GetRay(float distanceFromCurveBegin) const;
    float GetGFactor(float distanceFromCurveBegin) const;

    // The mean of the chord and the control-polygon length.
    float GetApproximateLength() const;

    void Debug(const Color& startColor, const Color& endColor, int quality = 10) const;
    // Without tangents: the two handles and the curve; with them, also the unit tangent at each
    // drawn point, scaled to the spacing of the points.
    static void DrawGizmos(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                           const Vector3& p3, const Color& startColor, const Color& endColor,
                           int quality = 10, bool drawTangents = true);

private:
    void BuildTables(int quality);
    // The sample a distance falls after.
    std::size_t SampleAt(float distance) const;
};

}  // namespace Vimmet
