#pragma once
// Vimmet::JumpCurve: the path of a jump between two points, an ease-out rise to an apex and an
// ease-in fall from it. The apex height comes from a Bezier arch over the two points; the share
// of the jump spent rising follows free-fall times, so a jump down spends longer falling.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vimmet {

class JumpCurve {
public:
    using Vector3 = engine::Vector3;
    using Color = engine::Color;

    Vector3 startPoint;
    Vector3 midPoint;  // the apex
    Vector3 endPoint;
    float upDurationNormalized = 0.0f;

    JumpCurve(const Vector3& startPos, const Vector3& targetPos, float jumpHeightMultiplier = 1.0f);

    // t from 0 (start) to 1 (target).
    Vector3 Evaluate(float t) const;
    // Seconds up to the apex and down from it under gravity g.
    float CalculateTotalJumpDuration(float g) const;
    void Debug(const Color& startColor, const Color& endColor) const;
};

}  // namespace Vimmet
