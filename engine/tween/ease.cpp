/*
 * Turns elapsed time into the eased fraction of a tween, with one formula per ease. EvaluateAny
 * forms time over duration and switches on the ease, passing bounces to BounceIn and BounceOut and
 * the flash family to FlashEase. The functions keep no state. The formulas divide by the duration,
 * so they need it to be nonzero, and back and elastic curves can leave the range 0 to 1 on their
 * way.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine::Easing {
namespace {

// A double, so its product with u is formed in double, while the two float constants below give
// float products; changing a type can shift the last digits of a curve.
constexpr double kPi = 3.14159265358979323846;
constexpr float kPiOver2 = 1.57079637f;
constexpr float kTwoPi = 6.28318548f;

float Sin(double v) {
    return static_cast<float>(std::sin(v));
}
float Cos(double v) {
    return static_cast<float>(std::cos(v));
}
float Pow(double b, double e) {
    return static_cast<float>(std::pow(b, e));
}
float Sqrt(float v) {
    return static_cast<float>(std::sqrt(static_cast<double>(v)));
}
float Asin(double v) {
    return static_cast<float>(std::asin(v));
}

// Two parabolas that meet at 0.5: u = 0.25 gives v = 0.5 and 0.125, u = 0.75 gives w = 0.5 and
// 0.875.
float InOutQuad(float u) {
    float v = u * 2;
    if (v < 1) return 0.5f * v * v;
    float w = v - 1;
    return -0.5f * (w * (w - 2) - 1);
}

// Time-to-fraction of the Flash family; `flashes` is the overshoot, `power` the period.
float FlashEase(Ease ease, float time, float duration, float flashes, float power) {
    // Steps count from 1; odd ones rise and even ones fall. With time 3, duration 10 and 4
    // flashes, the step is 2 and lasts 2.5, time becomes 0.5 and then -2, and x is 0.8 on its way
    // down to 0. At time 0 the index is 0, which counts as even and gives x = 0.
    int stepIndex = static_cast<int>(std::ceil(time / duration * flashes));
    float stepDuration = duration / flashes;
    time -= stepDuration * static_cast<float>(stepIndex - 1);
    float dir = stepIndex % 2 != 0 ? 1.0f : -1.0f;
    if (dir < 0) time -= stepDuration;
    float x = time * dir / stepDuration;
    float res = x;
    switch (ease) {
        case Ease::InFlash:
            res = x * x;
            break;
        case Ease::OutFlash:
            res = -x * (x - 2);
            break;
        case Ease::InOutFlash:
            res = InOutQuad(x);
            break;
        default:
            break;
    }
    int whole = static_cast<int>(flashes);
    int easedIndex = stepIndex;
    // Gives a rise and its neighbouring fall the same index, so they are damped alike and meet at
    // the peak or trough. With 4 flashes, steps 1 and 2 both use 2; with 5 flashes, steps 2 and 3
    // both use 3.
    if ((dir > 0 && whole % 2 == 0) || (dir < 0 && whole % 2 != 0)) easedIndex++;
    float steps = static_cast<float>(easedIndex);
    // A positive power fades the flashes out: at power 1 with 4 flashes, index 2 halves the value
    // and index 4 brings it to 0. For an odd count frac is not zero but grows with the index, so 5
    // flashes still end at 1.
    if (power > 0) {
        float frac = flashes - static_cast<float>(whole);
        if (whole % 2 != 0) frac = 1 - frac;
        frac = frac * steps / flashes;
        float target = res * (flashes - steps) / flashes;
        res = res + (target - res) * power + frac;
    } else if (power < 0) {
        // A negative power does the reverse and lets the flashes grow: at -1 with 4 flashes, index
        // 2 gives half height and index 4 full height.
        power = -power;
        float target = res * steps / flashes;
        res = res + (target - res) * power;
    }
    // Adding frac can lift a peak above 1, hence the cap.
    return res > 1 ? 1 : res;
}

}  // namespace

// Four parabolas of equal steepness that join at height 1. As 7.5625 is 2.75 squared, the first
// reaches 1 at u = 1/2.75; the second is centred on 1.5/2.75, where it dips to 0.75, and is back
// at 1 at both its bounds.
float BounceOut(float time, float duration) {
    float u = time / duration;
    if (u < 1 / 2.75f) return 7.5625f * u * u;
    if (u < 2 / 2.75f) {
        u -= 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    u -= 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

float BounceIn(float time, float duration) {
    // BounceOut reversed in time and flipped, so time 0 gives 1 - 1 = 0.
    return 1 - BounceOut(duration - time, duration);
}

// The meaning of s and period depends on the ease: s is the overshoot of the back eases, the
// amplitude of the elastic ones and the flash count of the flash ones, where period is the fading
// power. Other eases ignore both.
float EvaluateAny(Ease ease, float time, float duration, float s, float period) {
    float u = time / duration;
    switch (ease) {
        case Ease::Linear:
        case Ease::INTERNAL_Custom:
            return u;
        case Ease::InSine:
            return -Cos(u * kPiOver2) + 1;
        case Ease::OutSine:
            return Sin(u * kPiOver2);
        case Ease::InOutSine:
            return -0.5f * (Cos(kPi * u) - 1);
        case Ease::InQuad:
            return u * u;
        // An unset ease behaves as OutQuad.
        case Ease::Unset:
        case Ease::OutQuad:
            return OutQuad(u);
        case Ease::InOutQuad:
            return InOutQuad(u);
        case Ease::InCubic:
            return u * u * u;
        case Ease::OutCubic: {
            float w = u - 1;
            return w * w * w + 1;
        }
        case Ease::InOutCubic: {
            float v = u * 2;
            if (v < 1) return 0.5f * v * v * v;
            // Moves the second half to the range -1 to 0, so the same power ends at 1: u = 0.75
            // gives v = -0.5 and a result of 0.9375.
            v -= 2;
            return 0.5f * (v * v * v + 2);
        }
        case Ease::InQuart:
            return u * u * u * u;
        case Ease::OutQuart: {
            float w = u - 1;
            return -(w * w * w * w - 1);
        }
        case Ease::InOutQuart: {
            float v = u * 2;
            if (v < 1) return 0.5f * v * v * v * v;
            v -= 2;
            return -0.5f * (v * v * v * v - 2);
        }
        case Ease::InQuint:
            return u * u * u * u * u;
        case Ease::OutQuint: {
            float w = u - 1;
            return w * w * w * w * w + 1;
        }
        case Ease::InOutQuint: {
            float v = u * 2;
            if (v < 1) return 0.5f * v * v * v * v * v;
            v -= 2;
            return 0.5f * (v * v * v * v * v + 2);
        }
        case Ease::InExpo:
            // The power alone would give about 0.001 at time 0, so the exact ends of the
            // exponential eases are handled apart.
            return time == 0 ? 0 : Pow(2, 10 * (u - 1));
        case Ease::OutExpo:
            return time == duration ? 1 : -Pow(2, -10 * u) + 1;
        case Ease::InOutExpo: {
            if (time == 0) return 0;
            if (time == duration) return 1;
            float v = u * 2;
            if (v < 1) return 0.5f * Pow(2, 10 * (v - 1));
            return 0.5f * (-Pow(2, -10 * (v - 1)) + 2);
        }
        case Ease::InCirc:
            return -(Sqrt(1 - u * u) - 1);
        case Ease::OutCirc: {
            float w = u - 1;
            return Sqrt(1 - w * w);
        }
        case Ease::InOutCirc: {
            float v = u * 2;
            if (v < 1) return -0.5f * (Sqrt(1 - v * v) - 1);
            v -= 2;
            return 0.5f * (Sqrt(1 - v * v) + 1);
        }
        case Ease::InBack:
            // Negative until u reaches s / (s + 1), which makes the pull backwards: with s = 1, u
            // = 0.25 gives -0.03125.
            return u * u * ((s + 1) * u - s);
        case Ease::OutBack: {
            float w = u - 1;
            return w * w * ((s + 1) * w + s) + 1;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float v = u * 2;
            if (v < 1) return 0.5f * (v * v * ((s2 + 1) * v - s2));
            v -= 2;
            return 0.5f * (v * v * ((s2 + 1) * v + s2) + 2);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            bool inOut = ease == Ease::InOutElastic;
            if (time == 0) return 0;
            float v = inOut ? u * 2 : u;
            if (v == (inOut ? 2.0f : 1.0f)) return 1;
            // The period is in the same unit as the duration, and 0 picks a share of it: a
            // duration of 2 gives 0.6, or 0.9 for InOutElastic.
            float p = period == 0 ? duration * (inOut ? 0.45f : 0.3f) : period;
            float a = s;
            float shift;
            // Asin(1 / a) needs an amplitude of at least 1, so smaller ones are raised to 1, for
            // which the shift is exactly a quarter period.
            if (a < 1) {
                a = 1;
                shift = p / 4;
            } else {
                // Chosen so that the sine term times a is -1 at v = 0 in OutElastic, which makes
                // that curve start at 0.
                shift = p / kTwoPi * Asin(1 / a);
            }
            if (ease == Ease::InElastic) {
                float w = v - 1;
                return -(a * Pow(2, 10 * w) * Sin((w * duration - shift) * kTwoPi / p));
            }
            if (ease == Ease::OutElastic)
                return a * Pow(2, -10 * v) * Sin((v * duration - shift) * kTwoPi / p) + 1;
            float w = v - 1;
            if (v < 1)
                return -0.5f * (a * Pow(2, 10 * w) * Sin((w * duration - shift) * kTwoPi / p));
            return a * Pow(2, -10 * w) * Sin((w * duration - shift) * kTwoPi / p) * 0.5f + 1;
        }
        case Ease::InBounce:
            return BounceIn(time, duration);
        case Ease::OutBounce:
            return BounceOut(time, duration);
        case Ease::InOutBounce:
            // Each half plays a full bounce at double speed and half height: at time 1.5 of 2,
            // BounceOut gets time 1 of 2.
            if (time < duration * 0.5f) return BounceIn(time * 2, duration) * 0.5f;
            return BounceOut(time * 2 - duration, duration) * 0.5f + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashEase(ease, time, duration, s, period);
        case Ease::INTERNAL_Zero:
            // Reports the end value at once, whatever the time.
            return 1;
    }
    return u;
}

}  // namespace engine::Easing
