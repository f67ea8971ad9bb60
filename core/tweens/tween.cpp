/*
 * Turns normalised curves into value curves: Ease divides the time by the duration, applies an
 * Easing function and lets Shaped scale the result by the change and add the start. Float and
 * vector versions share that path, except the float Linear. EaseMiddle and the normalised BackOut
 * carry their own formulas, and the single-argument functions forward an already normalised time.
 */
#include "core/tweens/tween.h"

#include "core/tweens/easing.h"

namespace Tamblin {

namespace {
using engine::Vector3;
using Curve = float (*)(float);

float Shaped(float b, float c, float eased) {
    return b + c * eased;
}
Vector3 Shaped(const Vector3& b, const Vector3& c, float eased) {
    return {b.x + c.x * eased, b.y + c.y * eased, b.z + c.z * eased};
}
// One normalised time for all components.
template <class V>
V Ease(Curve curve, float t, const V& b, const V& c, float d) {
    // The curve is evaluated once, so a vector's components keep in step and the path stays on the
    // straight line through b and b + c, even when a curve overshoots.
    return Shaped(b, c, curve(t / d));
}
}  // namespace

float Tween::Linear(float t, float b, float c, float d) {
    // Multiplies before dividing, unlike the vector version, so the two may differ in the last
    // bits.
    return c * t / d + b;
}
Vector3 Tween::Linear(float t, const Vector3& b, const Vector3& c, float d) {
    return Ease(Easing::Linear, t, b, c, d);
}
float Tween::QuadIn(float t, float b, float c, float d) {
    return Ease(Easing::Quadratic::In, t, b, c, d);
}
Vector3 Tween::QuadIn(float t, const Vector3& b, const Vector3& c, float d) {
    return Ease(Easing::Quadratic::In, t, b, c, d);
}
// For t = 1, b = 10, c = 4 and d = 2, the curve gives 0.75 at half time and the result is 13.
float Tween::QuadOut(float t, float b, float c, float d) {
    return Ease(Easing::Quadratic::Out, t, b, c, d);
}
Vector3 Tween::QuadOut(float t, const Vector3& b, const Vector3& c, float d) {
    return Ease(Easing::Quadratic::Out, t, b, c, d);
}
float Tween::QuadInOut(float t, float b, float c, float d) {
    return Ease(Easing::Quadratic::InOut, t, b, c, d);
}
Vector3 Tween::QuadInOut(float t, const Vector3& b, const Vector3& c, float d) {
    return Ease(Easing::Quadratic::InOut, t, b, c, d);
}
float Tween::CubicIn(float t, float b, float c, float d) {
    return Ease(Easing::Cubic::In, t, b, c, d);
}
Vector3 Tween::CubicIn(float t, const Vector3& b, const Vector3& c, float d) {
    return Ease(Easing::Cubic::In, t, b, c, d);
}
float Tween::CubicOut(float t, float b, float c, float d) {
    return Ease(Easing::Cubic::Out, t, b, c, d);
}
Vector3 Tween::CubicOut(float t, const Vector3& b, const Vector3& c, float d) {
    return Ease(Easing::Cubic::Out, t, b, c, d);
}
// Touches b + c at each of the three inner break points as well as at the end, falling back
// towards b between them.
float Tween::BounceOut(float t, float b, float c, float d) {
    return Ease(Easing::Bounce::Out, t, b, c, d);
}
Vector3 Tween::BounceOut(float t, const Vector3& b, const Vector3& c, float d) {
    return Ease(Easing::Bounce::Out, t, b, c, d);
}

float Tween::BounceOut(float T) {
    return Easing::Bounce::Out(T);
}

float Tween::EaseMiddle(float t, float b, float c, float d) {
    float u = t / d;
    float u2 = u * u;
    float u3 = u2 * u;
    float u4 = u3 * u;
    float u5 = u4 * u;
    // The coefficients add up to 1, so u = 1 lands on b + c, and u = 0.5 gives exactly half the
    // change. An edit to one coefficient must be balanced by the others.
    return b + c * (3.0f * u5 - 7.5f * u4 + 9.0f * u3 - 6.0f * u2 + 2.5f * u);
}

float Tween::BackOut(float time, float startValue, float changeInValue, float duration) {
    return BackOut(time, startValue, changeInValue, duration, kDefaultOvershoot);
}
float Tween::BackOut(float time, float startValue, float changeInValue, float duration,
                     float overshoot) {
    return startValue + changeInValue * BackOut(time / duration, overshoot);
}
// w is 0 at the end, so the result is exactly 1 there whatever the overshoot. With the default
// overshoot the curve peaks at about 1.1 near 0.58, so a change of 10 briefly reaches about 11.
float Tween::BackOut(float normalizedTime, float overshoot) {
    float w = normalizedTime - 1.0f;
    return w * w * ((overshoot + 1.0f) * w + overshoot) + 1.0f;
}
float Tween::BackIn(float time, float startValue, float changeInValue, float duration) {
    return BackIn(time, startValue, changeInValue, duration, kDefaultOvershoot);
}
// Dips to the far side of startValue first, by about a tenth of the change with the default
// overshoot.
float Tween::BackIn(float time, float startValue, float changeInValue, float duration,
                    float overshoot) {
    return startValue + changeInValue * Easing::Back::In(time / duration, overshoot);
}

float Tween::ElasticIn(float t) {
    return Easing::Elastic::In(t);
}
float Tween::ElasticOut(float t) {
    return Easing::Elastic::Out(t);
}
// Unlike ElasticIn and ElasticOut, this does not hit 0 and 1 exactly, so a caller needing the
// exact end value must set it.
float Tween::ElasticInOut(float t) {
    return Easing::Elastic::InOut(t);
}
float Tween::CubicInOut(float t) {
    return Easing::Cubic::InOut(t);
}

}  // namespace Tamblin
