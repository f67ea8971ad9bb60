#pragma once
// Tamblin::Bezier: samples chains of cubic Bezier control points into point lists (the hose of a
// scene prop redraws through it whenever its handles move). Not Vimmet::Bezier, the single
// arc-length table curve of the developer utilities.
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Tamblin {

// One control point; the tangents are absolute handle positions, not offsets.
class BezierPoint {
public:
    BezierPoint() = default;
    BezierPoint(const engine::Vector3& position, const engine::Vector3& leftTangent,
                const engine::Vector3& rightTangent)
        : Position(position), LeftTangent(leftTangent), RightTangent(rightTangent) {}

    engine::Vector3 Position;
    engine::Vector3 LeftTangent;   // shapes the segment arriving here
    engine::Vector3 RightTangent;  // shapes the segment leaving here
};

// A way point whose forward axis is the direction of travel.
class BezierPointSimplified {
public:
    BezierPointSimplified() = default;
    BezierPointSimplified(const engine::Vector3& position, const engine::Quaternion& rotation)
        : Position(position), Rotation(rotation) {}

    engine::Vector3 Position;
    engine::Quaternion Rotation = engine::Quaternion::identity();
};

class Bezier {
public:
    // quality × (n − 1) + 1 points: each control point's position, with quality − 1 curve points
    // between neighbours. The list keeps its storage when it already has that length, so a caller
    // redrawing every frame does not allocate. Throws std::invalid_argument when the count would
    // be below one (no control points, or a negative quality).
    static void GenerateLinePoints(const std::vector<BezierPoint>& bezierPoints, int quality,
                                   std::vector<engine::Vector3>& refLinePoints);
};

}  // namespace Tamblin
