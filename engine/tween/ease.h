#pragma once
// The tween library's ease curves. Every curve maps time within a loop (0..duration) to a
// fraction, unclamped: Back and Elastic overshoot, and callers add start + change * fraction.
#include <functional>

namespace engine {

enum class Ease {
    Unset,  // "not given": tweeners take the default ease, sequences Linear
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    INTERNAL_Zero,    // zero-length tweens jump to their end
    INTERNAL_Custom,  // a custom function or an animation curve
};

// (time, duration, overshootOrAmplitude, period) -> fraction.
using EaseFunction =
    std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

namespace Easing {

inline constexpr float kDefaultOvershoot = 1.70158f;

inline float OutQuad(float u) {
    return -u * (u - 2);
}

// Every ease but the default one, which Evaluate reads inline.
float EvaluateAny(Ease ease, float time, float duration, float overshootOrAmplitude, float period);

// The fraction of `ease` at `time` of `duration`. Unset evaluates as OutQuad and INTERNAL_Custom
// (without a function) as Linear.
inline float Evaluate(Ease ease, float time, float duration,
                      float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f) {
    if (ease == Ease::OutQuad || ease == Ease::Unset) return OutQuad(time / duration);
    return EvaluateAny(ease, time, duration, overshootOrAmplitude, period);
}

// True for the eases that read their overshoot or amplitude and their period.
inline bool HasShape(Ease ease) {
    return (ease >= Ease::InElastic && ease <= Ease::InOutBack) ||
           (ease >= Ease::Flash && ease <= Ease::InOutFlash);
}

// Bounce halves, shared by the In, Out and InOut forms.
float BounceOut(float time, float duration);
float BounceIn(float time, float duration);

}  // namespace Easing
}  // namespace engine
