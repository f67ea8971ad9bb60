/*
 * Keeps an editable path of joined cubic segments and evaluates it in world space. Points are
 * stored in the transform's local space as joint, handle, handle, joint, with neighbouring
 * segments sharing a joint, so there are 3 * segments + 1 points and segments + 1 modes. Edits
 * pass through EnforceMode, which moves the handle opposite the fixed one to suit the joint's
 * mode. On a loop the first and last points are one joint, and their positions and modes are kept
 * equal.
 */
#include "core/geometry/way_path.h"

#include "engine/content/field_codec.h"
#include "engine/curves/bezier_spline.h"
#include "engine/scene/transform.h"

namespace engine {
template <>
struct EnumNames<Tamblin::Paths::PathControlPointMode> {
    static const std::vector<std::pair<Tamblin::Paths::PathControlPointMode, const char*>>& Get() {
        using M = Tamblin::Paths::PathControlPointMode;
        // Built on the first call and shared afterwards, which is why a reference can be returned.
        // A new mode needs a pair here to have a name.
        static const std::vector<std::pair<M, const char*>> names = {
            {M::Free, "Free"}, {M::Aligned, "Aligned"}, {M::Mirrored, "Mirrored"}};
        return names;
    }
};
}  // namespace engine

namespace Tamblin::Paths {

using engine::Vector3;

// The same cubic as the engine's spline, so the two kinds of path agree point for point.
Vector3 WayPath::Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                  const Vector3& p3, float t) {
    return engine::BezierSpline::CubicPoint(p0, p1, p2, p3, t);
}

Vector3 WayPath::Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                            const Vector3& p3, float t) {
    return engine::BezierSpline::CubicDerivative(p0, p1, p2, p3, t);
}

WayPath::WayPath() {
    Reset();
}

void WayPath::Reset() {
    // The smallest valid path: one segment of four points, with a mode for each of its two joints.
    points = {{1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {7, 0, 0}};
    modes = {PathControlPointMode::Free, PathControlPointMode::Free};
    isLoop = false;
}

Vector3 WayPath::GetPoint(float t) const {
    int i;
    float u;
    // LocateSegment supplies the segment's first index i and the local parameter u; the cubic then
    // reads points i to i + 3.
    engine::BezierSpline::LocateSegment(ControlPointCount(), t, i, u);
    auto p = [&](int k) { return points[static_cast<std::size_t>(i + k)]; };
    return transform()->TransformPoint(Bezier::GetPoint(p(0), p(1), p(2), p(3), u));
}

Vector3 WayPath::GetVelocity(float t) const {
    int i;
    float u;
    engine::BezierSpline::LocateSegment(ControlPointCount(), t, i, u);
    auto p = [&](int k) { return points[static_cast<std::size_t>(i + k)]; };
    // A derivative is an offset, not a place. Subtracting the transform's position removes the
    // translation that TransformPoint adds, leaving its other effects in the velocity.
    return transform()->TransformPoint(Bezier::GetFirstDerivative(p(0), p(1), p(2), p(3), u)) -
           transform()->position();
}

Vector3 WayPath::GetDirection(float t) const {
    return GetVelocity(t).normalized();
}

float WayPath::GetLength(int accuracy) const {
    if (accuracy < 1) return 0;
    float length = 0;
    Vector3 previous = GetPoint(0);
    for (int i = 1; i <= accuracy; ++i) {
        // Samples are evenly spaced in t, not in distance. The sum of straight pieces is measured
        // after the transform and approaches the true length as accuracy grows.
        Vector3 next = GetPoint(static_cast<float>(i) / static_cast<float>(accuracy));
        length += Vector3::Distance(next, previous);
        previous = next;
    }
    return length;
}

Vector3 WayPath::GetControlPoint(int index) const {
    // A negative index becomes a huge unsigned value, so at() throws std::out_of_range for it as
    // well.
    return points.at(static_cast<std::size_t>(index));
}

void WayPath::SetControlPoint(int index, const Vector3& point) {
    int last = ControlPointCount() - 1;
    if (index % 3 == 0) {
        // Moving a joint carries its handles along, so the curve keeps its shape around it. The
        // offset has to be taken before the joint is overwritten below.
        Vector3 delta = point - P(index);
        if (!isLoop) {
            if (index > 0) P(index - 1) += delta;
            if (index + 1 < ControlPointCount()) P(index + 1) += delta;
        } else if (index == 0) {
            // On a loop the first joint's handles are point 1 and the one before the last, and the
            // duplicate at the end must follow.
            P(1) += delta;
            P(last - 1) += delta;
            P(last) = point;
        } else if (index == last) {
            P(0) = point;
            P(1) += delta;
            P(index - 1) += delta;
        } else {
            P(index - 1) += delta;
            P(index + 1) += delta;
        }
    }
    P(index) = point;
    EnforceMode(index);
}

PathControlPointMode WayPath::GetControlPointMode(int index) const {
    // Each joint shares its mode with the handles beside it: indices 0 and 1 map to mode 0, then
    // 2, 3 and 4 to mode 1.
    return modes.at(static_cast<std::size_t>((index + 1) / 3));
}

void WayPath::SetControlPointMode(int index, PathControlPointMode mode) {
    int modeIndex = (index + 1) / 3;
    modes.at(static_cast<std::size_t>(modeIndex)) = mode;
    if (isLoop) {
        if (modeIndex == 0)
            modes.back() = mode;
        else if (modeIndex == static_cast<int>(modes.size()) - 1)
            modes.front() = mode;
    }
    EnforceMode(index);
}

void WayPath::EnforceMode(int index) {
    int modeIndex = (index + 1) / 3;
    PathControlPointMode mode = modes[static_cast<std::size_t>(modeIndex)];
    // Free joints have nothing to enforce, and the end joints of an open path have a handle on one
    // side only.
    if (mode == PathControlPointMode::Free ||
        (!isLoop && (modeIndex == 0 || modeIndex == static_cast<int>(modes.size()) - 1)))
        return;
    int count = ControlPointCount();
    int middle = modeIndex * 3;
    int fixed, enforced;
    // The handle that was just edited, or the one on the edited side, wins.
    if (index <= middle) {
        fixed = middle - 1;
        if (fixed < 0) fixed = count - 2;
        enforced = middle + 1;
        if (enforced >= count) enforced = 1;
    } else {
        fixed = middle + 1;
        if (fixed >= count) fixed = 1;
        enforced = middle - 1;
        if (enforced < 0) enforced = count - 2;
    }
    Vector3 tangent = P(middle) - P(fixed);
    // Mirrored copies both direction and length: with the joint at x = 3 and the fixed handle at
    // 2, the other goes to 4. Aligned keeps the other handle's own distance, so one that was 2.5
    // away goes to 5.5.
    if (mode == PathControlPointMode::Aligned)
        tangent = tangent.normalized() * Vector3::Distance(P(middle), P(enforced));
    P(enforced) = P(middle) + tangent;
}

void WayPath::SetIsLoop(bool value) {
    isLoop = value;
    if (value) {
        // The flag and the shared mode must be in place before SetControlPoint, which branches on
        // the flag and enforces that mode. Passing point 0 unchanged moves no handles by itself
        // but snaps the last point onto the first.
        modes.back() = modes.front();
        SetControlPoint(0, points[0]);
    }
}

void WayPath::AddSegment() {
    Vector3 p = points.back();
    for (int k = 1; k <= 3; ++k) {
        // The new points continue from the old end in steps of 1 along local x; a freshly reset
        // path gains 8, 9 and 10.
        p.x += 1;
        points.push_back(p);
    }
    modes.push_back(modes.back());
    // Index count - 4 is the former end, now an inner joint with handles on both sides, so its
    // mode starts to apply.
    EnforceMode(ControlPointCount() - 4);
    if (isLoop) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

void WayPath::RemoveSegment() {
    // Four points are the last remaining segment, which is never removed.
    if (ControlPointCount() < 5) return;
    points.resize(points.size() - 3);
    modes.pop_back();
    modes.back() = modes[modes.size() - 2];
    EnforceMode(ControlPointCount() - 4);
    // The shortened path has a new last point, so it is tied to the first again before the shared
    // joint's mode is enforced.
    if (isLoop) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

}  // namespace Tamblin::Paths

// The three registered fields are the whole state that the methods here edit, so points and modes
// must keep their matching sizes however they are filled.
ENGINE_REGISTER(Tamblin::Paths::WayPath, engine::GameBehaviour, "Tamblin.Paths.WayPath",
                t.Field("points", &Tamblin::Paths::WayPath::points);
                t.Field("modes", &Tamblin::Paths::WayPath::modes);
                t.Field("isLoop", &Tamblin::Paths::WayPath::isLoop))
