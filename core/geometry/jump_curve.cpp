/*
 * The constructor reduces the jump to three points and a time share, and the other methods read
 * only those. The Bezier arch is sampled once for its highest point and then dropped, so the path
 * that Evaluate returns is two parabolic pieces meeting at midPoint, not the arch itself.
 */
#include "core/geometry/jump_curve.h"

#include <algorithm>

#include "core/geometry/vimmet_bezier.h"
#include "core/util/debug_draw.h"
#include "engine/math/mathf.h"

namespace Vimmet {

namespace {
using engine::Mathf;
using engine::Vector3;

constexpr int kArchQuality = 20;
constexpr int kDebugPieces = 20;
}  // namespace

JumpCurve::JumpCurve(const Vector3& startPos, const Vector3& targetPos, float jumpHeightMultiplier)
    : startPoint(startPos), endPoint(targetPos) {
    Vector3 horizontal = targetPos - startPos;
    horizontal.y = 0.0f;
    // Control height is three quarters of the ground distance but at least 3, before the
    // multiplier: 8 apart gives 6, 2 apart gives 3.
    float h = Mathf::Max(0.75f * horizontal.magnitude(), 3.0f) * jumpHeightMultiplier;
    Bezier arch(startPos, startPos + h * Vector3::up(), targetPos + h * Vector3::up(), targetPos,
                kArchQuality);
    float apex = arch.Points[0].y;
    for (const auto& point : arch.Points) apex = std::max(apex, point.y);

    // Both ends are samples of the arch, so neither lies above the apex; the clamps only absorb
    // rounding.
    float rise = Mathf::Sqrt(2.0f * Mathf::Max(apex - startPos.y, 0.0f));
    // Gravity is left out because it cancels in the ratio: an apex 5 above the start and 20 above
    // the target gives a rising share of 1/3.
    float fall = Mathf::Sqrt(2.0f * Mathf::Max(apex - targetPos.y, 0.0f));
    // A flat jump (no height at all) has no free-fall times to share out: split it evenly rather
    // than divide zero by zero.
    upDurationNormalized = rise + fall > 0.0f ? rise / (fall + rise) : 0.5f;

    // Placing the apex at the time share keeps the horizontal speed equal in both halves.
    midPoint = Vector3::Lerp(startPos, targetPos, upDurationNormalized);
    midPoint.y = apex;
}

Vector3 JumpCurve::Evaluate(float t) const {
    const float u = upDurationNormalized;
    // A start at the apex gives u = 0, and the strict comparison then sends t = 0 straight to the
    // fall without dividing by u.
    if (t < u) {
        float s = t / u;
        Vector3 p = Vector3::Lerp(startPoint, midPoint, s);
        // Height gained slows toward the apex: halfway through the rise, 0.5 * 1.5 = 0.75 of it is
        // done.
        p.y = startPoint.y + Mathf::Clamp01(s * (2.0f - s)) * (midPoint.y - startPoint.y);
        return p;
    }
    float s = (t - u) / (1.0f - u);
    Vector3 p = Vector3::Lerp(midPoint, endPoint, s);
    p.y = midPoint.y + Mathf::Min(s * s, 1.0f) * (endPoint.y - midPoint.y);
    return p;
}

float JumpCurve::CalculateTotalJumpDuration(float g) const {
    // Free-fall time is sqrt(2h / g) for each part, so g must be a positive magnitude. With g =
    // 10, 5 up and 20 down take 1 + 2 = 3 seconds.
    return Mathf::Sqrt(2.0f * (midPoint.y - startPoint.y) / g) +
           Mathf::Sqrt(2.0f * (midPoint.y - endPoint.y) / g);
}

void JumpCurve::Debug(const Color& startColor, const Color& endColor) const {
    Vector3 previous = startPoint;
    for (int i = 1; i <= kDebugPieces; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(kDebugPieces);
        Vector3 point = Evaluate(t);
        Core::Util::DebugDraw::DebugDraw::DrawLine(previous, point,
                                                   Color::Lerp(startColor, endColor, t));
        previous = point;
    }
}

}  // namespace Vimmet
