/*
 * Stateless helpers in which the vector comparisons rest on the scalar one and so share its
 * inclusive tolerance. The remaps are linear, and RemapToNormalizedInterval alone clamps its
 * input.
 */
#include "core/geometry/math_utils.h"

#include "engine/math/mathf.h"
#include "engine/random/random.h"

namespace Core::Util::Math {

using engine::Mathf;

bool MathUtils::Approximately(float num1, float num2, float error) {
    return Mathf::Abs(num1 - num2) <= error;
}

bool MathUtils::Approximately(const Vector2& num1, const Vector2& num2, float error) {
    return Approximately(num1.x, num2.x, error) && Approximately(num1.y, num2.y, error);
}

bool MathUtils::Approximately(const Vector3& num1, const Vector3& num2, float error) {
    return Approximately(num1.x, num2.x, error) && Approximately(num1.y, num2.y, error) &&
           Approximately(num1.z, num2.z, error);
}

bool MathUtils::IsNormalized(float num, float error) {
    return num >= -error && num <= 1.0f + error;
}

bool MathUtils::GetRandomBool() {
    // The integer range leaves out its upper bound, so the draw is 0 or 1.
    return engine::Random::Range(0, 2) > 0;
}

float MathUtils::RemapToInvertedInterval(float value, float fromIntervalA, float fromIntervalB) {
    // In the interval 2 to 10, 3 becomes 10 - (3 - 2) = 9; a value of 12 lies outside and becomes
    // 0.
    return Mathf::Max(fromIntervalA, fromIntervalB) -
           (value - Mathf::Min(fromIntervalA, fromIntervalB));
}

float MathUtils::RemapToPositiveInterval(float normalizedValue, float toIntervalMin,
                                         float toIntervalMax) {
    return toIntervalMin + (toIntervalMax - toIntervalMin) * normalizedValue;
}

float MathUtils::RemapToNormalizedInterval(float intervalMin, float intervalMax, float value) {
    // Bounds must ascend and differ, since equal ones end in 0 / 0. For 10 to 20, 15 gives 0.5 and
    // 25 gives 1.
    float clamped = value < intervalMin ? intervalMin : (value > intervalMax ? intervalMax : value);
    return (clamped - intervalMin) / (intervalMax - intervalMin);
}

engine::Vector3 MathUtils::RotateVectorAroundAxis(const Vector3& toRotate,
                                                  const Vector3& rotationAxis, float angleRads) {
    float cos = Mathf::Cos(angleRads);
    float sin = Mathf::Sin(angleRads);
    // The part along the axis is kept and the rest turns. Rotating (1,0,0) about (0,1,0) by a
    // quarter turn leaves just the cross term, (0,0,-1).
    return toRotate * cos + Vector3::Cross(rotationAxis, toRotate) * sin +
           rotationAxis * (Vector3::Dot(rotationAxis, toRotate) * (1.0f - cos));
}

}  // namespace Core::Util::Math
