/*
 * Evaluates a spline through waypoints and converts between path units, distance and normalized
 * positions. Segment finds the four control points for a position, and the position and tangent
 * queries feed them to CatmullRom before going to world space. Distances come from a table of
 * cumulative lengths that RefreshDistances rebuilds on demand, so PathLength, DistanceAt and
 * PosAtDistance each call it first. That rebuild samples through EvaluatePosition, which must
 * therefore stay independent of the table.
 */
#include "engine/camera/dolly_path.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/curves/catmull_rom.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace engine {

void DollyPath::SetWaypoints(std::vector<DollyPathWaypoint> waypoints) {
    m_Waypoints = std::move(waypoints);
    // RefreshDistances compares only the placement by itself, so without this flag a change of
    // waypoints would keep the old lengths.
    distancesDirty_ = true;
}

void DollyPath::SetLooped(bool looped) {
    m_Looped = looped;
    distancesDirty_ = true;
}

float DollyPath::MaxPos() const {
    int n = static_cast<int>(m_Waypoints.size());
    // Fewer than two waypoints make no segment. Four waypoints give 3 on an open path and 4 on a
    // looped one, whose extra segment leads back to the start.
    if (n < 2) return 0.0f;
    return static_cast<float>(m_Looped ? n : n - 1);
}

float DollyPath::StandardizeUnit(float pos, PathPositionUnits units) const {
    float max = 0.0f;
    switch (units) {
        case PathPositionUnits::PathUnits:
            max = MaxPos();
            break;
        case PathPositionUnits::Distance:
            max = PathLength();
            break;
        case PathPositionUnits::Normalized:
            max = 1.0f;
            break;
    }
    // A path without length maps every position to 0, and Repeat is not called with a zero range.
    if (max <= 0.0f) return 0.0f;
    // With a range of 4, a loop turns 4.5 into 0.5 and -0.5 into 3.5, where an open path gives 4
    // and 0.
    if (m_Looped) return Mathf::Repeat(pos, max);
    return Mathf::Clamp(pos, 0.0f, max);
}

// Needs at least two waypoints; the callers handle smaller paths before they get here.
void DollyPath::Segment(float pos, Vector3 (&p)[4], float& t) const {
    int n = static_cast<int>(m_Waypoints.size());
    pos = StandardizeUnit(pos, PathPositionUnits::PathUnits);
    int last = m_Looped ? n - 1 : n - 2;
    // The end of an open path floors to the last waypoint, which starts no segment; the cap picks
    // the segment before it with t = 1.
    int i = std::min(static_cast<int>(Mathf::Floor(pos)), last);
    t = pos - static_cast<float>(i);
    auto at = [&](int k) { return m_Waypoints[static_cast<std::size_t>(k)].position; };
    auto point = [&](int k) -> Vector3 {
        // k runs from -1 to n + 1 here. The remainder of a negative number is negative in C++, so
        // n is added before the second one.
        if (m_Looped) return at(((k % n) + n) % n);
        if (k < 0) return at(0) * 2.0f - at(1);
        if (k >= n) return at(n - 1) * 2.0f - at(n - 2);
        return at(k);
    };
    // The curve runs from p[1] to p[2], with p[0] and p[3] shaping its ends. For pos 2.25, p holds
    // points 1 to 4 and t is 0.25.
    for (int k = 0; k < 4; ++k) p[k] = point(i - 1 + k);
}

Vector3 DollyPath::EvaluatePosition(float pos) const {
    if (m_Waypoints.empty()) return transform()->position();
    if (m_Waypoints.size() == 1) return transform()->TransformPoint(m_Waypoints[0].position);
    Vector3 p[4];
    float t = 0.0f;
    Segment(pos, p, t);
    return transform()->TransformPoint(CatmullRom::Point(p[0], p[1], p[2], p[3], t));
}

Vector3 DollyPath::EvaluateTangent(float pos) const {
    if (m_Waypoints.size() < 2) return transform()->forward();
    Vector3 p[4];
    float t = 0.0f;
    Segment(pos, p, t);
    return Vector3::Normalize(
        transform()->TransformDirection(CatmullRom::Tangent(p[0], p[1], p[2], p[3], t)));
}

Quaternion DollyPath::EvaluateOrientation(float pos) const {
    Vector3 tangent = EvaluateTangent(pos);
    // Waypoints on the same spot can leave no tangent; the object's own rotation is used then.
    if (tangent.sqrMagnitude() < 1e-8f) return transform()->rotation();
    return Quaternion::LookRotation(tangent, transform()->up());
}

void DollyPath::RefreshDistances() const {
    Matrix4x4 placement = transform()->localToWorldMatrix();
    // The lengths are in world units, so moving, turning or scaling the object also calls for a
    // rebuild.
    if (!distancesDirty_ && placement == cachedPlacement_) return;
    cachedPlacement_ = placement;
    distancesDirty_ = false;
    int steps = std::max(1, m_Resolution);
    // Entry k holds the length up to path position k / steps. A MaxPos of 3 at 20 steps gives 61
    // entries, and a path without segments gives a single 0.
    int samples = static_cast<int>(MaxPos() * static_cast<float>(steps));
    distances_.assign(static_cast<std::size_t>(samples + 1), 0.0f);
    Vector3 previous = EvaluatePosition(0.0f);
    for (int k = 1; k <= samples; ++k) {
        // A loop's last sample wraps to its first point, which closes it.
        Vector3 here = EvaluatePosition(static_cast<float>(k) / static_cast<float>(steps));
        distances_[static_cast<std::size_t>(k)] =
            distances_[static_cast<std::size_t>(k - 1)] + Vector3::Distance(previous, here);
        previous = here;
    }
}

float DollyPath::PathLength() const {
    RefreshDistances();
    return distances_.empty() ? 0.0f : distances_.back();
}

float DollyPath::DistanceAt(float pos) const {
    RefreshDistances();
    if (distances_.size() < 2) return 0.0f;
    float steps = static_cast<float>(std::max(1, m_Resolution));
    float f = Mathf::Clamp(pos, 0.0f, MaxPos()) * steps;
    // At the very end f equals the last index; the cap keeps i + 1 inside the table and the
    // fraction becomes 1.
    std::size_t i = std::min(static_cast<std::size_t>(f), distances_.size() - 2);
    return Mathf::LerpUnclamped(distances_[i], distances_[i + 1], f - static_cast<float>(i));
}

float DollyPath::PosAtDistance(float distance) const {
    RefreshDistances();
    if (distances_.size() < 2) return 0.0f;
    float steps = static_cast<float>(std::max(1, m_Resolution));
    // Finds the first entry beyond the distance, so the one before it starts the interval that
    // holds it. A negative distance gives 0, and the full length or more gives MaxPos.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    if (it == distances_.begin()) return 0.0f;
    if (it == distances_.end()) return MaxPos();
    std::size_t i = static_cast<std::size_t>(it - distances_.begin()) - 1;
    float span = distances_[i + 1] - distances_[i];
    // For entries 0, 2, 5 and a distance of 3, i is 1 and f is 1/3; at 20 steps per segment that
    // is path position 1.333 / 20, about 0.067.
    float f = span > 0.0f ? (distance - distances_[i]) / span : 0.0f;
    return (static_cast<float>(i) + f) / steps;
}

float DollyPath::ToNativePathUnits(float pos, PathPositionUnits units) const {
    pos = StandardizeUnit(pos, units);
    switch (units) {
        case PathPositionUnits::PathUnits:
            return pos;
        case PathPositionUnits::Distance:
            return PosAtDistance(pos);
        case PathPositionUnits::Normalized:
            // The normalized value becomes a distance first, so 0.5 is half the length, not half
            // the waypoints.
            return PosAtDistance(pos * PathLength());
    }
    return pos;
}

float DollyPath::FromPathNativeUnits(float pos, PathPositionUnits units) const {
    pos = StandardizeUnit(pos, PathPositionUnits::PathUnits);
    switch (units) {
        case PathPositionUnits::PathUnits:
            return pos;
        case PathPositionUnits::Distance:
            return DistanceAt(pos);
        case PathPositionUnits::Normalized: {
            float length = PathLength();
            // A path whose waypoints all coincide has segments but no length, hence the test.
            return length > 0.0f ? DistanceAt(pos) / length : 0.0f;
        }
    }
    return pos;
}

float DollyPath::FindClosestPoint(const Vector3& point, int startSegment, int searchRadius,
                                  int stepsPerSegment) const {
    float max = MaxPos();
    if (max <= 0.0f) return 0.0f;
    float start = 0.0f, end = max;
    if (searchRadius > 0) {
        // Segment 2 with a radius of 1 searches path positions 1 to 4. On a loop the range may
        // pass either end, since EvaluatePosition wraps it.
        start = static_cast<float>(startSegment - searchRadius);
        end = static_cast<float>(startSegment + searchRadius + 1);
        if (!m_Looped) {
            start = std::max(start, 0.0f);
            end = std::min(end, max);
        }
    }
    float step = 1.0f / static_cast<float>(std::max(1, stepsPerSegment));
    // Squared distances order the samples the same way without a square root.
    auto distance = [&](float pos) { return (EvaluatePosition(pos) - point).sqrMagnitude(); };
    float best = start, bestDistance = distance(start);
    int count = static_cast<int>(Mathf::Ceil((end - start) / step));
    for (int k = 1; k <= count; ++k) {
        // The last sample is cut to end, so the end is tested even when the step doesn't divide
        // the range.
        float pos = std::min(start + static_cast<float>(k) * step, end);
        if (float d = distance(pos); d < bestDistance) {
            best = pos;
            bestDistance = d;
        }
    }
    // Narrow in around the best sample.
    for (int round = 0; round < 12; ++round) {
        step *= 0.5f;
        // Both candidates are computed from best as the round starts, so a hit on the first
        // doesn't move the second. Twelve halvings take a step of 0.1 down to about 0.00002.
        for (float pos : {best - step, best + step}) {
            if (!m_Looped) pos = Mathf::Clamp(pos, 0.0f, max);
            if (float d = distance(pos); d < bestDistance) {
                best = pos;
                bestDistance = d;
            }
        }
    }
    // On a loop best may lie below 0 or beyond MaxPos, so it is wrapped before it is returned.
    return StandardizeUnit(best, PathPositionUnits::PathUnits);
}

}  // namespace engine

// The distance table is not registered; distancesDirty_ starts out true, so the first length query
// builds it.
ENGINE_REGISTER(engine::DollyPathWaypoint, void, "Engine.DollyPathWaypoint",
                t.Field("position", &engine::DollyPathWaypoint::position))
ENGINE_REGISTER(engine::DollyPath, engine::Behaviour, "Engine.DollyPath",
                t.Field("m_Waypoints", &engine::DollyPath::m_Waypoints);
                t.Field("m_Looped", &engine::DollyPath::m_Looped);
                t.Field("m_Resolution", &engine::DollyPath::m_Resolution))
