/*
 * Samples a Bezier path into a polyline and answers queries by length travelled along it. Both
 * constructors end in the sampling step, which fills parallel arrays: the samples, the running
 * length at each and the facing at each. A query finds the segment holding the wanted length, then
 * blends that segment's two ends. Edits to BezierPoints reach the queries only after the sampling
 * step runs again.
 */
#include "core/geometry/bezier_line.h"

#include "engine/math/mathf.h"

namespace Tamblin {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

BezierLine::BezierLine(const std::vector<BezierPointSimplified>& wayPoints, int quality) {
    const std::size_t n = wayPoints.size();
    BezierPoints.resize(n);
    for (std::size_t i = 0; i < n; ++i) BezierPoints[i].Position = wayPoints[i].Position;
    // The guard keeps n - 1 from wrapping around on an empty list.
    if (n > 0) {
        BezierPoints[0].LeftTangent =
            wayPoints[0].Position + wayPoints[0].Rotation * Vector3::back();
        BezierPoints[n - 1].RightTangent =
            wayPoints[n - 1].Position + wayPoints[n - 1].Rotation * Vector3::forward();
    }
    // Inner handles scale with the gap: way points 10 apart get handles 4 long at a ratio of 0.4.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const BezierPointSimplified& from = wayPoints[i];
        const BezierPointSimplified& to = wayPoints[i + 1];
        float length = (to.Position - from.Position).magnitude();
        BezierPoints[i].RightTangent =
            from.Position + from.Rotation * Vector3::forward() * length * tangentToSegmentRatio;
        BezierPoints[i + 1].LeftTangent =
            to.Position + to.Rotation * Vector3::back() * length * tangentToSegmentRatio;
    }
    CalculateVertsDistancesAndRotations(quality);
}

BezierLine::BezierLine(const std::vector<BezierPoint>& bezierPoints, int quality)
    : BezierPoints(bezierPoints) {
    CalculateVertsDistancesAndRotations(quality);
}

void BezierLine::CalculateVertsDistancesAndRotations(int quality) {
    Bezier::GenerateLinePoints(BezierPoints, quality, LineVerts);
    const std::size_t count = LineVerts.size();
    distances.assign(count, 0.0f);
    rotations.assign(count, Quaternion());
    TotalDistance = 0.0f;
    for (std::size_t i = 1; i < count; ++i) {
        Vector3 segment = LineVerts[i] - LineVerts[i - 1];
        TotalDistance += segment.magnitude();
        distances[i] = TotalDistance;
        // A sample faces along the segment that leaves it.
        rotations[i - 1] = Quaternion::LookRotation(segment, Vector3::up());
    }
    // No segment leaves the last sample, so it repeats the facing before it.
    if (count >= 2) rotations[count - 1] = rotations[count - 2];
}

std::optional<BezierLine::Position> BezierLine::Find(float t) const {
    float d = Mathf::Clamp01(t) * TotalDistance;
    for (std::size_t i = 0; i + 1 < LineVerts.size(); ++i) {
        // Both ends are inclusive, so a shared sample belongs to the earlier segment. With lengths
        // 0, 2, 6 and t = 0.5, d is 3, which gives index 1 and fraction 0.25.
        if (!(distances[i] <= d && d <= distances[i + 1])) continue;
        float span = distances[i + 1] - distances[i];
        // Two equal samples in a row: stay on the first rather than divide by zero.
        float f = span > 0.0f ? Mathf::Clamp01((d - distances[i]) / span) : 0.0f;
        return Position{i, f};
    }
    return std::nullopt;
}

Vector3 BezierLine::GetPoint(float t) const {
    auto at = Find(t);
    if (!at) return Vector3::zero();
    return Vector3::Lerp(LineVerts[at->index], LineVerts[at->index + 1], at->fraction);
}

Quaternion BezierLine::GetRotation(float t) const {
    auto at = Find(t);
    if (!at) return Quaternion::identity();
    return Quaternion::Slerp(rotations[at->index], rotations[at->index + 1], at->fraction);
}

}  // namespace Tamblin
