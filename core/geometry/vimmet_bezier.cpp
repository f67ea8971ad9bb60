/*
 * Shapes a single cubic curve, samples it at equal steps of t and answers queries by distance
 * travelled. SetPoints adjusts the handles, stores the four points and calls BuildTables, which
 * fills parallel tables sharing one index. GetPoint and GetRay find a sample through SampleAt and
 * move on from it, while Evaluate and EvaluateRay work from the four points directly. The tables
 * are not refreshed when P0 to P3 are assigned directly, so changes to the curve go through
 * SetPoints.
 */
#include "core/geometry/vimmet_bezier.h"

#include <algorithm>

#include "core/util/debug_draw.h"
#include "engine/math/mathf.h"

namespace Vimmet {

namespace {
using Core::Util::DebugDraw::DebugDraw;
using engine::Mathf;
using engine::Vector3;

// de Casteljau's construction; d and e are the last pair, whose difference is the tangent.
struct Casteljau {
    Vector3 d, e;
    Vector3 point;
};
Casteljau Construct(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                    float t) {
    // The unclamped lerp lets a t below 0 or above 1 extrapolate the cubic.
    Vector3 a = Vector3::LerpUnclamped(p0, p1, t);
    Vector3 b = Vector3::LerpUnclamped(p1, p2, t);
    Vector3 c = Vector3::LerpUnclamped(p2, p3, t);
    Vector3 d = Vector3::LerpUnclamped(a, b, t);
    Vector3 e = Vector3::LerpUnclamped(b, c, t);
    return {d, e, Vector3::LerpUnclamped(d, e, t)};
}

// The chord is never longer than the curve and the control polygon never shorter, so the mean lies
// between the two limits. A chord of 4 with polygon sides 3, 4 and 3 gives (4 + 10) / 2 = 7.
float ApproximateLength(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                        const Vector3& p3) {
    float chord = (p3 - p0).magnitude();
    float polygon = (p1 - p0).magnitude() + (p2 - p1).magnitude() + (p3 - p2).magnitude();
    return (chord + polygon) / 2.0f;
}

// The curve as quality - 1 coloured pieces between the two handles.
void DrawCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
               const engine::Color& startColor, const engine::Color& endColor, int quality,
               bool tangents) {
    DebugDraw::DrawLine(p0, p1, startColor);
    const int pieces = quality - 1;
    // Guards the division: with a quality of 1 or less there are no pieces and only the two handle
    // lines are drawn.
    const float spacing =
        pieces > 0 ? ApproximateLength(p0, p1, p2, p3) / static_cast<float>(pieces) : 0.0f;
    Vector3 previous = p0;
    for (int i = 1; i <= pieces; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(pieces);
        Casteljau at = Construct(p0, p1, p2, p3, t);
        auto color = engine::Color::Lerp(startColor, endColor, t);
        DebugDraw::DrawLine(previous, at.point, color);
        if (tangents)
            DebugDraw::DrawLine(at.point, at.point + (at.e - at.d).normalized() * spacing, color);
        previous = at.point;
    }
    DebugDraw::DrawLine(p2, p3, endColor);
}
}  // namespace

Bezier::Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
               int quality) {
    // Tangent optimization is on here, so P1 and P2 can differ from the handles passed in; call
    // SetPoints with false to keep them exact.
    SetPoints(p0, p1, p2, p3, quality, true);
}

void Bezier::SetPoints(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                       int quality, bool optimizeTangents) {
    Vector3 handle1 = p1;
    Vector3 handle2 = p2;
    if (optimizeTangents) {
        Vector3 t0 = (p1 - p0).normalized();
        Vector3 t1 = (p3 - p2).normalized();
        Vector3 c = (p3 - p0).normalized();
        float chord = (p3 - p0).magnitude();
        // Near 1 when both handles run along the chord, near 0 when they stand across it.
        float factor =
            Mathf::Clamp01(Mathf::Abs(Vector3::Dot(t0, t1)) - Vector3::Cross(t0, c).sqrMagnitude());
        // The factor blends from the given handle to one 0.4 chords from its end. For points at x
        // = 0, 2, 8 and 10 on a line the factor is 1, and the handles move to 4 and 6. With both
        // handles square to the chord it is 0 and they stay.
        handle1 = p1 + (p0 + t0 * 0.4f * chord - p1) * factor;
        handle2 = p2 + (p3 - t1 * 0.4f * chord - p2) * factor;
    }
    P0 = p0;
    P1 = handle1;
    P2 = handle2;
    P3 = p3;
    // At least one step keeps the division by quality valid and gives the tables two entries. The
    // four points must be stored first, since the tables are computed from them.
    BuildTables(std::max(quality, 1));
}

void Bezier::BuildTables(int quality) {
    const auto entries = static_cast<std::size_t>(quality) + 1;
    distances.assign(entries, 0.0f);
    Points.assign(entries, Vector3());
    rays.assign(entries, Ray());
    gFactors.assign(entries, 0.0f);

    length = 0.0f;
    gFactor = 0.0f;
    rays[0] = Ray(P0, P1 - P0);
    Points[0] = P0;
    for (std::size_t i = 1; i < entries; ++i) {
        rays[i] = EvaluateRay(static_cast<float>(i) / static_cast<float>(quality));
        Points[i] = rays[i].origin();
        // Straight distances between samples are summed, so length is that of the polyline and
        // approaches the true arc length as quality grows.
        length += Vector3::Distance(rays[i].origin(), rays[i - 1].origin());
        distances[i] = length;
        // For unit tangents this is 2 - 2cos(angle): 0 for a straight run, 2 for a right-angle
        // turn and 4 for a reversal.
        gFactors[i] = (rays[i].direction() - rays[i - 1].direction()).sqrMagnitude();
        gFactor = std::max(gFactor, gFactors[i]);
    }
}

Vector3 Bezier::Evaluate(float t) const {
    return Construct(P0, P1, P2, P3, t).point;
}

engine::Ray Bezier::EvaluateRay(float t) const {
    Casteljau at = Construct(P0, P1, P2, P3, t);
    return Ray(at.point, at.e - at.d);
}

// With distances 0, 2 and 5, a distance of 3 gives sample 1, and 5 or more gives sample 2. The
// half-open test skips samples that share a distance, so a sample found by the loop has a strictly
// larger distance after it.
std::size_t Bezier::SampleAt(float distance) const {
    if (distance <= 0.0f || rays.size() < 2) return 0;
    for (std::size_t i = 0; i + 1 < rays.size(); ++i)
        if (distances[i] <= distance && distance < distances[i + 1]) return i;
    return rays.size() - 1;
}

Vector3 Bezier::GetPoint(float distanceFromCurveBegin) const {
    if (rays.empty()) return P0;
    std::size_t i = SampleAt(distanceFromCurveBegin);
    return rays[i].GetPoint(distanceFromCurveBegin - distances[i]);
}

engine::Ray Bezier::GetRay(float distanceFromCurveBegin) const {
    if (rays.empty()) return Ray(P0, Vector3::zero());
    std::size_t i = SampleAt(distanceFromCurveBegin);
    Vector3 direction = rays[i].direction();
    // Only a distance inside the tables is blended, which also keeps the divisor above zero. The
    // position still follows the straight tangent of sample i; only the direction turns towards
    // the next sample.
    if (distanceFromCurveBegin > 0.0f && i + 1 < rays.size()) {
        float along = (distanceFromCurveBegin - distances[i]) / (distances[i + 1] - distances[i]);
        direction = Vector3::Slerp(direction, rays[i + 1].direction(), along);
    }
    return Ray(rays[i].GetPoint(distanceFromCurveBegin - distances[i]), direction);
}

// Gives the turn over the piece that contains the distance, stored at the sample ending it. At or
// past the full length the result is 0.
float Bezier::GetGFactor(float distanceFromCurveBegin) const {
    for (std::size_t i = 0; i < distances.size(); ++i)
        if (distanceFromCurveBegin < distances[i]) return gFactors[i];
    return 0.0f;
}

float Bezier::GetApproximateLength() const {
    return ApproximateLength(P0, P1, P2, P3);
}

void Bezier::Debug(const Color& startColor, const Color& endColor, int quality) const {
    DrawCurve(P0, P1, P2, P3, startColor, endColor, quality, false);
}

void Bezier::DrawGizmos(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                        const Color& startColor, const Color& endColor, int quality,
                        bool drawTangents) {
    // There is no editor here: gizmo lines go to the same debug-line sink.
    DrawCurve(p0, p1, p2, p3, startColor, endColor, quality, drawTangents);
}

}  // namespace Vimmet
