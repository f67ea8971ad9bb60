#pragma once
// The curves package's Bezier spline: a chain of cubic Bezier segments through control points in
// the local space of its object. Points 0, 3, 6, ... are on the curve; the two beside each are
// its handles, so a valid chain has 3n + 1 points. A parameter t from 0 to 1 is spread evenly
// over the segments (not by arc length).
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class BezierSpline : public GameBehaviour {
    ENGINE_OBJECT(BezierSpline, GameBehaviour)
public:
    BezierSpline();

    // The cubic through p0..p3 and its first derivative; t is clamped to [0, 1].
    static Vector3 CubicPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                              const Vector3& p3, float t);
    static Vector3 CubicDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                   const Vector3& p3, float t);
    // The segment that a chain parameter falls in: its first point index and local parameter.
    // t >= 1 is the end of the last segment; other values are clamped to [0, 1].
    static void LocateSegment(int pointCount, float t, int& firstPoint, float& localT);

    // World point and world derivative at t; a chain of fewer than 4 points gives the object's
    // position and the zero vector.
    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    // The unit tangent at t; zero where the derivative vanishes.
    Vector3 GetDirection(float t) const;

    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int SegmentCount() const {
        return points.size() < 4 ? 0 : static_cast<int>((points.size() - 1) / 3);
    }
    Vector3 GetControlPoint(int index) const { return points.at(static_cast<std::size_t>(index)); }
    // On a loop the first and last points are one joint: setting either sets both.
    void SetControlPoint(int index, const Vector3& point);
    void SetControlPoints(std::vector<Vector3> controlPoints);
    const std::vector<Vector3>& ControlPoints() const { return points; }
    // Appends a straight segment continuing along local x.
    void AddSegment();

    bool Loop() const { return loop; }
    // Closing the chain moves its last point onto the first.
    void SetLoop(bool value);

private:
    std::vector<Vector3> points;
    bool loop = false;
};

}  // namespace engine
