#pragma once
// A Bezier path through oriented way points (or given control points), sampled into a polyline
// that answers the point and the facing at a fraction of its length.
#include <optional>
#include <vector>

#include "core/geometry/tamblin_bezier.h"

namespace Tamblin {

class BezierLine {
public:
    // Handles leave each way point along its forward axis at 0.4 of the distance to the
    // neighbour; the outer handles of the two ends stick out one unit.
    BezierLine(const std::vector<BezierPointSimplified>& wayPoints, int quality);
    BezierLine(const std::vector<BezierPoint>& bezierPoints, int quality);

    // Resamples LineVerts from BezierPoints and rebuilds the lengths and facings.
    void CalculateVertsDistancesAndRotations(int quality);

    // t is the fraction 0..1 (clamped) of TotalDistance. Fewer than two samples give the zero
    // vector and the identity rotation; a zero-length segment gives its start sample.
    engine::Vector3 GetPoint(float t) const;
    engine::Quaternion GetRotation(float t) const;

    std::vector<BezierPoint> BezierPoints;
    std::vector<engine::Vector3> LineVerts;
    float TotalDistance = 0.0f;

    static inline float tangentToSegmentRatio = 0.4f;

private:
    struct Position {
        std::size_t index;
        float fraction;
    };
    // The first segment whose span of lengths holds the distance; none with fewer than two samples.
    std::optional<Position> Find(float t) const;

    std::vector<float> distances;
    std::vector<engine::Quaternion> rotations;
};

}  // namespace Tamblin
