/*
 * SetPositions stores the points and a running table of their distances from the start, and the
 * queries by distance search that table through FindSegment and then blend within the segment
 * found. GetDistanceFromStart goes the other way, from a world point to a distance. Rotations are
 * kept apart from positions and matter only in LinePointRotations mode.
 */
#include "core/geometry/line.h"

#include <stdexcept>

#include "core/geometry/geometry_classes.h"
#include "core/tweens/tween.h"
#include "engine/math/mathf.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/scene/transform.h"

namespace Tamblin {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Sizing both vectors here fixes the point count, which SetPositions and SetRotations rely on to
// reject longer input.
Line::Line(const std::vector<Vector3>& verts) : positions(verts.size()), rotations(verts.size()) {
    SetPositions(verts);
}

Line::Line(const std::vector<engine::Transform*>& transforms)
    : positions(transforms.size()), rotations(transforms.size()) {
    std::vector<Vector3> verts;
    std::vector<Quaternion> worldRotations;
    for (engine::Transform* t : transforms) {
        verts.push_back(t->position());
        worldRotations.push_back(t->rotation());
    }
    SetPositions(verts);
    SetRotations(worldRotations);
}

void Line::SetPositions(const std::vector<Vector3>& verts) {
    for (std::size_t i = 0; i < verts.size(); ++i) positions.at(i) = verts[i];
    const std::size_t n = positions.size();
    // Length and table are rebuilt from nothing, so a repeated call does not add to the old
    // length. Points (0,0,0), (3,0,0), (3,4,0) give distances 0, 3, 7 and length 7.
    length = 0.0f;
    distancesFromStart.assign(n, 0.0f);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        distancesFromStart[i] = length;
        length += (positions[i + 1] - positions[i]).magnitude();
    }
    // The loop stops one point short, so the last entry is set here. With no points n - 1 wraps to
    // a huge index and at() throws.
    distancesFromStart.at(n - 1) = length;
}

void Line::SetRotations(const std::vector<Quaternion>& newRotations) {
    for (std::size_t i = 0; i < newRotations.size(); ++i) rotations.at(i) = newRotations[i];
}

std::optional<std::size_t> Line::FindSegment(float d) const {
    // The half-open test never matches a zero-length segment between duplicate points, which keeps
    // SegmentFraction from dividing by zero. A distance equal to the full length matches nothing
    // either, so callers handle the end themselves.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i)
        if (distancesFromStart[i] <= d && d < distancesFromStart[i + 1]) return i;
    return std::nullopt;
}

float Line::SegmentFraction(std::size_t i, float d) const {
    return Mathf::Clamp01((d - distancesFromStart[i]) /
                          (distancesFromStart[i + 1] - distancesFromStart[i]));
}

Vector3 Line::GetPoint(float distanceFromStart) const {
    // Needed because FindSegment finds nothing for a negative distance, and the fallback below
    // would return the end point.
    if (distanceFromStart <= 0.0f) return positions.at(0);
    if (auto i = FindSegment(distanceFromStart))
        return Vector3::Lerp(positions[*i], positions[*i + 1],
                             SegmentFraction(*i, distanceFromStart));
    return positions.at(positions.size() - 1);
}

Quaternion Line::GetRotation(float distanceFromStart, RotationCalculationMode mode) const {
    auto i = FindSegment(distanceFromStart);
    if (mode == RotationCalculationMode::LinePointRotations) {
        if (!i) return rotations.at(rotations.size() - 1);
        // Turns quickly near the points and slowly mid-segment.
        float eased = Tween::EaseMiddle(SegmentFraction(*i, distanceFromStart), 0.0f, 1.0f, 1.0f);
        return Quaternion::Slerp(rotations[*i], rotations[*i + 1], eased);
    }
    const std::size_t n = positions.size();
    // Past the last segment the facing is that of the final two points. A line of one point has no
    // direction: n - 2 wraps and at() throws.
    if (!i) return Quaternion::LookRotation(positions.at(n - 1) - positions.at(n - 2));
    return Quaternion::LookRotation(positions[*i + 1] - positions[*i]);
}

// Tries the points first, then the perpendicular foot on each segment, comparing squared
// distances. The strict comparison keeps the earlier candidate on a tie.
float Line::GetDistanceFromStart(const Vector3& pos) const {
    float bestSqr = Mathf::Infinity;
    float best = 0.0f;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        float sqr = (positions[k] - pos).sqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = distancesFromStart[k];
        }
    }
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const Vector3& a = positions[i];
        const Vector3& b = positions[i + 1];
        // Only where pos projects strictly inside the segment.
        if (!(Vector3::Dot(b - a, pos - a) * Vector3::Dot(a - b, pos - b) > 0.0f)) continue;
        Vector3 along = (b - a).normalized();
        // The plane through pos, square to the segment, is hit by a ray from b back toward a,
        // which gives the foot of the perpendicular. The check above guarantees that the plane
        // lies ahead of the ray, so the zero vector for a miss does not arise, and it also skips
        // zero-length segments.
        Vector3 foot = GeometryClasses::GetPlaneAndRayIntersectionPoint(engine::Plane(along, pos),
                                                                        engine::Ray(b, -along));
        float sqr = (pos - foot).sqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = distancesFromStart[i] + (foot - a).magnitude();
        }
    }
    return best;
}

}  // namespace Tamblin
