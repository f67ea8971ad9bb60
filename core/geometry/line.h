#pragma once
// A polyline that answers the position and the facing at a distance along it, and the distance
// along it of the point nearest to a given one.
#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace Tamblin {

class Line {
public:
    enum class RotationCalculationMode {
        SegmentDirection = 0,    // face along the current segment
        LinePointRotations = 1,  // blend the stored per-point rotations
    };

    // Built from points the stored rotations are all zero quaternions: LinePointRotations needs
    // SetRotations first. Throws std::out_of_range for no points.
    explicit Line(const std::vector<engine::Vector3>& verts);
    // The transforms' world positions and rotations.
    explicit Line(const std::vector<engine::Transform*>& transforms);

    // The line keeps the point count it was built with: more values than that throw
    // std::out_of_range, fewer overwrite only the first ones.
    void SetPositions(const std::vector<engine::Vector3>& verts);
    void SetRotations(const std::vector<engine::Quaternion>& newRotations);

    const std::vector<engine::Vector3>& Positions() const { return positions; }
    float Length() const { return length; }

    // Clamped to the ends.
    engine::Vector3 GetPoint(float distanceFromStart) const;
    engine::Quaternion GetRotation(float distanceFromStart) const {
        return GetRotation(distanceFromStart, RotationCalculationMode::SegmentDirection);
    }
    // Before the start no segment matches, so the facing is that of the end.
    engine::Quaternion GetRotation(float distanceFromStart,
                                   RotationCalculationMode rotationsCalcMode) const;
    float GetDistanceFromStart(const engine::Vector3& pos) const;

private:
    // The first segment with distancesFromStart[i] <= d < distancesFromStart[i + 1].
    std::optional<std::size_t> FindSegment(float d) const;
    float SegmentFraction(std::size_t i, float d) const;

    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;
    std::vector<float> distancesFromStart;
    float length = 0.0f;
};

}  // namespace Tamblin
