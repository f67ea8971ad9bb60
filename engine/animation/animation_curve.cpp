/*
 * Evaluates curves whose keys are held in order of time. SetKeys, AddKey and MoveKey keep that
 * order, and the binary searches in AddKey and EvaluateInside depend on it. Evaluate first folds a
 * time outside the keys back into their range if the wrap mode asks for it; EvaluateInside then
 * finds the two keys around it and Hermite blends them.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    float dt = k1.time - k0.time;
    if (dt <= 0) return k0.value;
    // An infinite tangent holds the left key's value (a stepped segment).
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float t = (time - k0.time) / dt;
    // Tangents are slopes over time while t runs from 0 to 1, so they are scaled by the segment's
    // length: slope 2 over 0.5 becomes 1.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    float t2 = t * t;
    float t3 = t2 * t;
    // Weights of the two values and two tangents. At t = 0 only a is 1 and at t = 1 only d is; at
    // t = 0.5 they are 0.5, 0.125, -0.125 and 0.5.
    float a = 2 * t3 - 3 * t2 + 1;
    float b = t3 - 2 * t2 + t;
    float c = t3 - t2;
    float d = -2 * t3 + 3 * t2;
    return a * k0.value + b * m0 + c * m1 + d * k1.value;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero below, so the start key alone remains.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0, tangent), Keyframe(timeEnd, valueEnd, tangent, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Keys at equal times are allowed here, unlike in AddKey, and keep their given order. The
    // curve jumps there: (1, 0) followed by (1, 5) evaluates to 5 at time 1.
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (it != keys_.end() && it->time == key.time) return -1;
    auto at = it - keys_.begin();
    keys_.insert(it, key);
    return static_cast<int>(at);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    Keyframe old = keys_[static_cast<std::size_t>(index)];
    // Erased before adding, so a key that keeps its time does not clash with itself.
    keys_.erase(keys_.begin() + index);
    int at = AddKey(key);
    if (at < 0) AddKey(old);
    return at;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::EvaluateInside(float time) const {
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Times outside the keys take the nearest end value, which is how the modes other than Loop
    // and PingPong hold.
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return Hermite(*(next - 1), *next, time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    float first = keys_.front().time;
    float last = keys_.back().time;
    float span = last - first;
    if (span > 0 && (time < first || time > last)) {
        WrapMode mode = time < first ? preWrap_ : postWrap_;
        if (mode == WrapMode::Loop) {
            // fmod keeps the sign of its first argument, hence the correction. With keys from 0 to
            // 2, time -0.5 gives -0.5 and then 1.5.
            float r = std::fmod(time - first, span);
            if (r < 0) r += span;
            time = first + r;
        } else if (mode == WrapMode::PingPong) {
            // One period runs there and back. With keys from 0 to 2, time 3 gives r = 3, past the
            // span, and is mirrored to 4 - 3 = 1.
            float r = std::fmod(time - first, span * 2);
            if (r < 0) r += span * 2;
            time = first + (r > span ? span * 2 - r : r);
        }
    }
    return EvaluateInside(time);
}

}  // namespace engine
