#pragma once
// Tolerance comparisons, interval remapping and axis rotation for the level code.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Core::Util::Math {

class MathUtils {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // Inclusive: a difference of exactly `error` counts as equal.
    static bool Approximately(float num1, float num2, float error);
    // Per component.
    static bool Approximately(const Vector2& num1, const Vector2& num2, float error);
    static bool Approximately(const Vector3& num1, const Vector3& num2, float error);
    // In [-error, 1 + error].
    static bool IsNormalized(float num, float error);
    // Even odds, from the engine's shared random source.
    static bool GetRandomBool();

    // The value mirrored inside the interval, whichever bound comes first; not clamped.
    static float RemapToInvertedInterval(float value, float fromIntervalA, float fromIntervalB);
    // 0..1 onto the interval; not clamped.
    static float RemapToPositiveInterval(float normalizedValue, float toIntervalMin,
                                         float toIntervalMax);
    // The value clamped into the interval, then as a fraction of it. Bounds come first here.
    static float RemapToNormalizedInterval(float intervalMin, float intervalMax, float value);

    // Rodrigues' rotation; the axis is taken as given, so pass a unit axis.
    static Vector3 RotateVectorAroundAxis(const Vector3& toRotate, const Vector3& rotationAxis,
                                          float angleRads);
};

}  // namespace Core::Util::Math
