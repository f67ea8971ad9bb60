#pragma once
// A chain of cubic Bezier segments in the local space of its object, edited as designer data:
// points 0, 3, 6, ... are joints on the path, the two points beside each joint are its handles,
// and every joint has a continuity mode that the editing operations keep while points move.
// Answers points, velocities, directions and lengths for a parameter t from 0 to 1 spread evenly
// over the segments. Content must give at least 4 points (3n + 1); nothing here checks it.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Tamblin::Paths {

enum class PathControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

class WayPath : public engine::GameBehaviour {
    ENGINE_OBJECT(WayPath, engine::GameBehaviour)
public:
    // The two cubic formulas; t is clamped to [0, 1].
    class Bezier {
    public:
        static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                        const engine::Vector3& p2, const engine::Vector3& p3,
                                        float t);
        static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0,
                                                  const engine::Vector3& p1,
                                                  const engine::Vector3& p2,
                                                  const engine::Vector3& p3, float t);
    };

    WayPath();

    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetVelocity(float t) const;
    engine::Vector3 GetDirection(float t) const;
    // The polyline through accuracy + 1 evenly spread samples; 0 when accuracy < 1.
    float GetLength(int accuracy) const;

    engine::Vector3 GetControlPoint(int index) const;
    void SetControlPoint(int index, const engine::Vector3& point);
    PathControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, PathControlPointMode mode);
    void AddSegment();
    // Never removes the last segment.
    void RemoveSegment();
    // Four points along local x, both joints Free, not a loop.
    void Reset();

    bool IsLoop() const { return isLoop; }
    // Closing the path snaps its last joint onto the first.
    void SetIsLoop(bool value);
    int SegmentCount() const { return static_cast<int>(points.size() - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }

private:
    void EnforceMode(int index);
    engine::Vector3& P(int index) { return points[static_cast<std::size_t>(index)]; }

    std::vector<engine::Vector3> points;
    std::vector<PathControlPointMode> modes;
    bool isLoop = false;
};

}  // namespace Tamblin::Paths
