#pragma once
// Tamblin::Tween, the four-argument easing curves f(t, b, c, d) of the Tamblin utilities: the
// value at time t of a change that starts at b, changes by c and lasts d (the smaller
// Quillmoth::Numerics::Tween is in core/tweens/numerics_tween.h). The shared families are
// b + c × the Tamblin::Easing curve at u = t / d. Nothing clamps t; d = 0 divides by zero.
#include "engine/math/vector3.h"

namespace Tamblin {

class Tween {
public:
    using Vector3 = engine::Vector3;

    static float Linear(float t, float b, float c, float d);
    static Vector3 Linear(float t, const Vector3& b, const Vector3& c, float d);
    static float QuadIn(float t, float b, float c, float d);
    static Vector3 QuadIn(float t, const Vector3& b, const Vector3& c, float d);
    static float QuadOut(float t, float b, float c, float d);
    static Vector3 QuadOut(float t, const Vector3& b, const Vector3& c, float d);
    static float QuadInOut(float t, float b, float c, float d);
    static Vector3 QuadInOut(float t, const Vector3& b, const Vector3& c, float d);
    static float CubicIn(float t, float b, float c, float d);
    static Vector3 CubicIn(float t, const Vector3& b, const Vector3& c, float d);
    static float CubicOut(float t, float b, float c, float d);
    static Vector3 CubicOut(float t, const Vector3& b, const Vector3& c, float d);
    static float BounceOut(float t, float b, float c, float d);
    static Vector3 BounceOut(float t, const Vector3& b, const Vector3& c, float d);

    static float BounceOut(float T);
    // Fast at both ends (slope 2.5), slow through the middle (slope 0.4375 at u = 0.5).
    static float EaseMiddle(float t, float b, float c, float d);
    static float BackOut(float time, float startValue, float changeInValue, float duration);
    static float BackOut(float time, float startValue, float changeInValue, float duration,
                         float overshoot);
    static float BackOut(float normalizedTime, float overshoot);
    static float BackIn(float time, float startValue, float changeInValue, float duration);
    static float BackIn(float time, float startValue, float changeInValue, float duration,
                        float overshoot);
    static float ElasticIn(float t);
    static float ElasticOut(float t);
    static float ElasticInOut(float t);
    static float CubicInOut(float t);

    static constexpr float kDefaultOvershoot = 1.70158f;
};

}  // namespace Tamblin
