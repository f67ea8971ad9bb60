/*
 * Turns a chain of control points into a flat list of positions, sampling each pair of neighbours
 * as one cubic and sharing the joint between them.
 */
#include "core/geometry/tamblin_bezier.h"

#include <stdexcept>

#include "engine/math/mathf.h"

namespace Tamblin {

using engine::Vector3;

namespace {

// De Casteljau by repeated lerps, in the order the hose has always drawn with.
Vector3 CubicPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float m) {
    Vector3 a = Vector3::Lerp(p0, p1, m);
    Vector3 b = Vector3::Lerp(p1, p2, m);
    Vector3 c = Vector3::Lerp(p2, p3, m);
    return Vector3::Lerp(Vector3::Lerp(a, b, m), Vector3::Lerp(b, c, m), m);
}

}  // namespace

void Bezier::GenerateLinePoints(const std::vector<BezierPoint>& bezierPoints, int quality,
                                std::vector<Vector3>& refLinePoints) {
    // Signed 64-bit arithmetic lets n - 1 go to -1 for an empty chain and keeps the product from
    // overflowing int. Three control points at quality 4 give 4 * 2 + 1 = 9 points, with the
    // control points at 0, 4 and 8.
    const long long n = static_cast<long long>(bezierPoints.size());
    const long long count = static_cast<long long>(quality) * (n - 1) + 1;
    // The empty chain needs its own test, because with quality 0 its count is still 1.
    if (n == 0 || count < 1)
        throw std::invalid_argument(
            "Bezier.GenerateLinePoints needs at least one control point "
            "and a quality of zero or more");
    if (static_cast<long long>(refLinePoints.size()) != count)
        refLinePoints = std::vector<Vector3>(static_cast<std::size_t>(count));

    for (long long i = 0; i + 1 < n; ++i) {
        const BezierPoint& from = bezierPoints[i];
        const BezierPoint& to = bezierPoints[i + 1];
        refLinePoints[quality * i] = from.Position;
        for (int j = 1; j < quality; ++j) {
            float m = engine::Mathf::Clamp01(static_cast<float>(j) / static_cast<float>(quality));
            refLinePoints[quality * i + j] =
                CubicPoint(from.Position, from.RightTangent, to.LeftTangent, to.Position, m);
        }
    }
    // Each segment writes only its own start, so the last position is stored here; at quality 0 it
    // is the one point left.
    refLinePoints[quality * (n - 1)] = bezierPoints[n - 1].Position;
}

}  // namespace Tamblin
