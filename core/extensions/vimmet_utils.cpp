/*
 * Provides a conditional frame routine, damped rotations, fall formulas, a name search and numeric
 * calculus on animation curves. Derivative chains several parts: it takes sampled slopes, thins
 * them with Simplify, sets tangents with SmoothTangents and builds a new curve. Both rotation
 * functions share one core and differ only in whether the final interpolation is clamped. Their
 * velocity belongs to the caller, who has to pass the same variable in again on the next frame.
 */
#include "core/extensions/vimmet_utils.h"

#include <cmath>
#include <deque>
#include <limits>

#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/scene/scene_object.h"

namespace Vimmet {

namespace {

// Projects p onto the segment and clamps to its ends, so a point beyond an end is measured to that
// end: (7, 4) against (0, 0)-(4, 0) gives 5. A segment of zero length measures to a.
float DistanceToSegment(const engine::Vector2& p, const engine::Vector2& a,
                        const engine::Vector2& b) {
    engine::Vector2 ab = b - a;
    float lengthSq = ab.x * ab.x + ab.y * ab.y;
    float t = lengthSq > 0
                  ? engine::Mathf::Clamp01(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq)
                  : 0.0f;
    engine::Vector2 closest(a.x + ab.x * t, a.y + ab.y * t);
    return engine::Vector2::Distance(p, closest);
}

// Ramer–Douglas–Peucker: keeps the ends and every point farther than the tolerance from the
// chord of its stretch.
void Simplify(const std::vector<engine::Vector2>& points, std::size_t first, std::size_t last,
              float tolerance, std::vector<bool>& keep) {
    // No points lie between the ends. The ends themselves are never marked here; the caller has to
    // keep them.
    if (last <= first + 1) return;
    float farthest = 0;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        float d = DistanceToSegment(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    // Beyond this test a tolerance of 0 or more guarantees that index lies strictly between the
    // ends, so both halves are shorter and the recursion ends.
    if (farthest <= tolerance) return;
    keep[index] = true;
    Simplify(points, first, index, tolerance, keep);
    Simplify(points, index, last, tolerance, keep);
}

// Weight-0 smoothing: an inner key takes the mean of its two neighbouring chord slopes, an end
// key the slope of its one chord.
void SmoothTangents(std::vector<engine::Keyframe>& keys) {
    auto slope = [&](std::size_t a, std::size_t b) {
        float dt = keys[b].time - keys[a].time;
        // Two keys at the same time have no defined slope; 0 stands in and avoids the division.
        return dt != 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    const std::size_t n = keys.size();
    std::vector<float> tangents(n, 0.0f);
    // A single key has no chord, so n > 1 leaves its tangent at 0. An inner key between chord
    // slopes 1 and 3 gets 2.
    for (std::size_t i = 0; i < n && n > 1; ++i) {
        if (i == 0)
            tangents[i] = slope(0, 1);
        else if (i == n - 1)
            tangents[i] = slope(n - 2, n - 1);
        else
            tangents[i] = (slope(i - 1, i) + slope(i, i + 1)) * 0.5f;
    }
    for (std::size_t i = 0; i < n; ++i) keys[i].inTangent = keys[i].outTangent = tangents[i];
}

}  // namespace

engine::Routine Utils::DoActionForDurationWhileTrue(float duration,
                                                    std::function<void(float)> repeatAction,
                                                    std::function<bool()> condition) {
    // A duration of 0 or less makes no call at all, unlike Tamblin's DoActionForDuration. The
    // condition is asked again at the loop head, so it runs twice before the first action and
    // should tolerate that.
    if (duration <= 0 || !condition()) co_return;
    float elapsed = 0;
    while (elapsed < duration && condition()) {
        repeatAction(elapsed / duration);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The closing call with exactly 1 is made only if the condition still holds; a run stopped by
    // its condition gets no final value.
    if (condition()) repeatAction(1.0f);
}

// Damps the angle between the two rotations towards 0 and turns current by the share of the angle
// that was removed. The velocity is therefore an angular speed in degrees per second.
engine::Quaternion Utils::SmoothDampRotationCore(const engine::Quaternion& current,
                                                 const engine::Quaternion& target, float& velocity,
                                                 float smoothTime, bool clamped) {
    // q and -q are the same rotation, so the absolute value picks the shorter arc. The upper limit
    // keeps rounding from pushing acos out of its domain.
    float d = std::min(std::fabs(engine::Quaternion::Dot(current, target)), 1.0f);
    float angle = d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * 57.29578f;
    // At 180 degrees both ways round are equally long, so the angle is kept below that.
    angle = engine::Mathf::Clamp(angle, 0.0f, 179.0f);
    // Leaves before the division by angle below, and clears the velocity so that the next movement
    // starts from rest.
    if (angle == 0.0f) {
        velocity = 0;
        return target;
    }
    float damped = engine::Mathf::SmoothDampAngle(angle, 0.0f, velocity, smoothTime,
                                                  std::numeric_limits<float>::infinity(),
                                                  engine::Time::deltaTime());
    // An angle of 90 damped to 60 gives t = 1/3. t leaves 0..1 if damped passes 0 or exceeds
    // angle; only the unclamped variant follows it there.
    float t = 1.0f - damped / angle;
    return clamped ? engine::Quaternion::Slerp(current, target, t)
                   : engine::Quaternion::SlerpUnclamped(current, target, t);
}

engine::Quaternion Utils::SmoothDampRotation(const engine::Quaternion& currentRotation,
                                             const engine::Quaternion& targetRotation,
                                             float& currentVelocity, float smoothTime) {
    return SmoothDampRotationCore(currentRotation, targetRotation, currentVelocity, smoothTime,
                                  true);
}

engine::Quaternion Utils::SmoothDampRotationUnclamped(const engine::Quaternion& currentRotation,
                                                      const engine::Quaternion& targetRotation,
                                                      float& currentVelocity, float smoothTime) {
    return SmoothDampRotationCore(currentRotation, targetRotation, currentVelocity, smoothTime,
                                  false);
}

float Utils::Mod(float value, float modulo) {
    // fmod keeps the sign of value, so modulo is added and the remainder taken again: -1 with 5
    // gives 4, and 7 gives 2.
    return std::fmod(std::fmod(value, modulo) + modulo, modulo);
}

float Utils::CalculateFallDuration(float fallHeight, float g) {
    // Solves height = g * t² / 2 for a fall from rest: height 20 with g 10 takes 2. g is a
    // positive magnitude.
    return std::sqrt(2.0f * fallHeight / g);
}

float Utils::CalculateUpwardDistanceTravelled(float upwardForce, float g) {
    // upwardForce is used as a launch speed: t is the time to the top, and the height is g * t² /
    // 2. Speed 10 with g 10 gives t = 1 and height 5.
    float t = upwardForce / g;
    return t * (t * g) * 0.5f;
}

// Searches level by level, so the match nearest to parent wins, and among equals the earlier in
// the queue. parent itself is tested first and must not be null; without a match the result is
// null.
engine::Transform* Utils::FindDeepChild(engine::Transform* parent, std::string_view name) {
    std::deque<engine::Transform*> queue{parent};
    while (!queue.empty()) {
        auto* t = queue.front();
        queue.pop_front();
        if (t->sceneObject()->name() == name) return t;
        for (std::size_t i = 0; i < t->childCount(); ++i) queue.push_back(t->GetChild(i));
    }
    return nullptr;
}

float Utils::Differentiate(const engine::AnimationCurve& curve, float x) {
    // The outermost keys bound the sampling, so the curve must have keys.
    return Differentiate(curve, x, curve[0].time, curve[curve.length() - 1].time);
}

float Utils::Differentiate(const engine::AnimationCurve& curve, float x, float xMin, float xMax) {
    // Takes the slope across a window of Delta on either side of x. At a bound the window is cut
    // to one side, and dividing by its real width b - a keeps the slope right.
    float a = std::max(x - Delta, xMin);
    float b = std::min(x + Delta, xMax);
    return (curve.Evaluate(b) - curve.Evaluate(a)) / (b - a);
}

engine::AnimationCurve Utils::Derivative(const engine::AnimationCurve& curve, int resolution,
                                         float smoothing) {
    std::vector<engine::Vector2> points;
    int i = 0;
    // Sample i is placed at i / resolution, so the new curve starts at time 0 whatever the key
    // times of the source.
    for (float slope : GetPointSlopes(curve, resolution))
        points.emplace_back(static_cast<float>(i++) / static_cast<float>(resolution), slope);
    // Smoothing of 0 or less keeps each sample, and with two points or fewer there is nothing to
    // drop.
    if (smoothing > 0 && points.size() > 2) {
        std::vector<bool> keep(points.size(), false);
        keep.front() = keep.back() = true;
        // Distances are taken in the plane of time and slope, so a fitting tolerance depends on
        // how large the slopes are.
        Simplify(points, 0, points.size() - 1, smoothing, keep);
        std::vector<engine::Vector2> kept;
        for (std::size_t k = 0; k < points.size(); ++k)
            if (keep[k]) kept.push_back(points[k]);
        points = std::move(kept);
    }
    std::vector<engine::Keyframe> keys;
    for (const auto& p : points) keys.emplace_back(p.x, p.y);
    SmoothTangents(keys);
    return engine::AnimationCurve(std::move(keys));
}

float Utils::Integrate(const engine::AnimationCurve& curve, float xStart, float xEnd,
                       int sliceCount) {
    // Trapezoid rule: the two end values count half, the inner ones fully. For f(x) = x over 0..2
    // with 2 slices, h = 1 and the sum is 1 + 1, giving 2. sliceCount must be at least 1; swapped
    // bounds flip the sign.
    float h = (xEnd - xStart) / static_cast<float>(sliceCount);
    float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) / 2.0f;
    // Each position is computed from i rather than by adding h repeatedly, so rounding errors do
    // not pile up.
    for (int i = 1; i < sliceCount; ++i) sum += curve.Evaluate(xStart + h * static_cast<float>(i));
    return h * sum;
}

}  // namespace Vimmet
