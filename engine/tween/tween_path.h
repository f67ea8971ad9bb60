#pragma once
// Path tweens: a transform moved through waypoints at constant speed. The eased fraction of the
// tween (0..1, clamped) is a fraction of the path's length, so eases shape the speed along the
// whole path, not per segment.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

enum class PathType {
    Linear,      // straight segments between the waypoints
    CatmullRom,  // a smooth curve through every waypoint
};
// The plane an orientation along the path would keep to. Path tweens here do not turn their
// object, so every mode moves along all three axes alike.
enum class PathMode { Ignore, Full3D, TopDown2D, Sideways2D };

// A path through waypoints, with a table of lengths for constant speed. A closed path returns
// from the last waypoint to the first.
class Path {
public:
    Path() = default;
    // Fewer than two waypoints make a path that stays at the one point (or the origin).
    Path(PathType type, std::vector<Vector3> waypoints, bool closed = false, int resolution = 10);

    PathType type() const { return type_; }
    // The waypoints the path passes, the closing return included (last == first when closed).
    const std::vector<Vector3>& waypoints() const { return wps_; }
    float length() const { return length_; }
    // The point at `fraction` (clamped to 0..1) of the path's length.
    Vector3 PointAtFraction(float fraction) const;
    // The point of the curve's own parameter `t` (0..1, each segment an equal share): no
    // constant speed.
    Vector3 PointAtParameter(float t) const;

    // Uniform Catmull-Rom between b and c with neighbours a and d, at u in 0..1.
    static Vector3 CatmullRom(const Vector3& a, const Vector3& b, const Vector3& c,
                              const Vector3& d, float u);

private:
    PathType type_ = PathType::Linear;
    std::vector<Vector3> wps_;
    Vector3 before_;  // the neighbour before the first waypoint (Catmull-Rom)
    Vector3 after_;   // the neighbour after the last one
    float length_ = 0;
    // Catmull-Rom: the curve parameter and the length walked so far, per sample. Linear: the
    // length walked at each waypoint.
    std::vector<float> times_;
    std::vector<float> lengths_;
};

struct PathOptions {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;  // Catmull-Rom samples per waypoint for the length table
    bool closePath = false;
};

// Moves the transform's position (or local position) along `waypoints` in `duration` seconds.
// The path is built at the tween's first step: the current position goes first unless it is the
// first waypoint already; relative tweens offset every waypoint by it. Targets the transform.
TweenerPtr<float> TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                            PathOptions options = {});
TweenerPtr<float> TweenLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                                 PathOptions options = {});

}  // namespace engine
