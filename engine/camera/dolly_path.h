#pragma once
// A path for a tracked dolly: waypoints in the object's local space joined by uniform
// Catmull-Rom segments, so the path passes through every waypoint. An open path's ends continue
// the line of their last segment (a mirrored point beyond each end); a looped path joins its
// last waypoint to the first.
//
// Positions along it come in three units: path units (0 = first waypoint, 1 = second, fractions
// between; up to n - 1 open, n looped), distance (arc length in world units, from samples of
// m_Resolution per segment) and normalized (0..1 of the length). Looped paths wrap positions,
// open paths clamp them.
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class PathPositionUnits { PathUnits, Distance, Normalized };

struct DollyPathWaypoint {
    ENGINE_STRUCT(DollyPathWaypoint)
public:
    Vector3 position;
};

class DollyPath : public Behaviour {
    ENGINE_OBJECT(DollyPath, Behaviour)
public:
    const std::vector<DollyPathWaypoint>& Waypoints() const { return m_Waypoints; }
    void SetWaypoints(std::vector<DollyPathWaypoint> waypoints);
    bool Looped() const { return m_Looped; }
    void SetLooped(bool looped);

    float MinPos() const { return 0.0f; }
    float MaxPos() const;
    // Wrapped (looped) or clamped into the path, in those units.
    float StandardizeUnit(float pos, PathPositionUnits units) const;
    float PathLength() const;
    float ToNativePathUnits(float pos, PathPositionUnits units) const;
    float FromPathNativeUnits(float pos, PathPositionUnits units) const;

    // World point, unit tangent and orientation (forward along, up from the object) at a
    // position in path units.
    Vector3 EvaluatePosition(float pos) const;
    Vector3 EvaluateTangent(float pos) const;
    Quaternion EvaluateOrientation(float pos) const;
    Vector3 EvaluatePositionAtUnit(float pos, PathPositionUnits units) const {
        return EvaluatePosition(ToNativePathUnits(pos, units));
    }

    // The path position (path units) closest to `point`: sampled at stepsPerSegment per
    // segment within searchRadius segments of startSegment (the whole path when the radius is
    // 0 or less), then refined between the neighbours of the best sample.
    float FindClosestPoint(const Vector3& point, int startSegment, int searchRadius,
                           int stepsPerSegment) const;

private:
    void Segment(float pos, Vector3 (&p)[4], float& t) const;
    void RefreshDistances() const;
    float DistanceAt(float pos) const;
    float PosAtDistance(float distance) const;

    std::vector<DollyPathWaypoint> m_Waypoints;
    bool m_Looped = false;
    int m_Resolution = 20;

    // Distances at every sample, kept while waypoints and placement stay the same.
    mutable std::vector<float> distances_;
    mutable bool distancesDirty_ = true;
    mutable Matrix4x4 cachedPlacement_;
};

}  // namespace engine
