#pragma once
// The splines package's container: splines of knots in the local space of its object. A knot is
// a point on the curve with two tangents (offsets from the knot: in toward it, out away from
// it); each pair of neighbouring knots spans one cubic Bezier segment, and a closed spline has
// one more from the last knot back to the first. A parameter t from 0 to 1 is spread evenly over
// the segments (not by arc length); outside it is clamped.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

struct BezierKnot {
    ENGINE_STRUCT(BezierKnot)
public:
    Vector3 Position;
    Vector3 TangentIn;
    Vector3 TangentOut;
};

struct Spline {
    ENGINE_STRUCT(Spline)
public:
    std::vector<BezierKnot> knots;
    bool closed = false;

    int Count() const { return static_cast<int>(knots.size()); }
    // Local position at t; one knot gives that knot, none the zero vector.
    Vector3 EvaluatePosition(float t) const;
};

class SplineContainer : public GameBehaviour {
    ENGINE_OBJECT(SplineContainer, GameBehaviour)
public:
    const std::vector<Spline>& Splines() const { return splines_; }
    void SetSplines(std::vector<Spline> splines) { splines_ = std::move(splines); }
    // The first spline; the container must hold one.
    const Spline& spline() const { return splines_.at(0); }

    // World position on the first spline at t; the object's position when there is none.
    Vector3 EvaluatePosition(float t) const;
    Vector3 EvaluatePosition(int splineIndex, float t) const;

private:
    std::vector<Spline> splines_;
};

}  // namespace engine
