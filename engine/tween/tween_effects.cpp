/*
 * Builds punches and shakes from offsets that settle back to zero, and jumps from separate axis
 * tweens. Punch and Shake compute offsets and segment durations up front and hand them to
 * KeyframeTween, whose evaluator finds the segment for the elapsed time and adds the interpolated
 * offset to the start value. Jump joins a looping vertical hop with linear x and z moves, and its
 * update callback adds the climb towards the end height.
 */
#include "engine/tween/tween_effects.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"

namespace engine {
namespace {

// The property a keyframe tween drives; LocalEuler reads angles but writes a rotation.
enum class Channel { LocalPosition, LocalScale, LocalEuler };

// Segment i runs from offset i-1 (zero for the first) to offset i over durations[i], so both
// arrays need the same non-zero length.
struct Keyframes {
    std::vector<Vector3> offsets;
    std::vector<float> durations;
};

// Vibrato is keyframes per second, truncated: 10 over 0.55 s gives 5. The minimum of 2 leaves one
// keyframe to go out and one to return.
int KeyframeCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Shortest first, summing to the duration: segment i lasts D * 2(i+1) / (N(N+1)).
std::vector<float> GrowingDurations(int n, float duration) {
    // With n = 4 and a duration of 1 the segments last 0.1, 0.2, 0.3 and 0.4.
    std::vector<float> out;
    float denominator = static_cast<float>(n * (n + 1));
    for (int i = 0; i < n; ++i)
        out.push_back(duration * 2.0f * static_cast<float>(i + 1) / denominator);
    return out;
}

Vector3 Snapped(const Vector3& v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
}

TweenerPtr<Vector3> KeyframeTween(Transform* tr, Channel channel, Keyframes keys, float duration,
                                  Ease segmentEase, bool snapping) {
    Ref<Transform> ref(tr);
    auto t = Tween::To<Vector3>(
        [ref, channel] {
            switch (channel) {
                case Channel::LocalPosition:
                    return ref->localPosition();
                case Channel::LocalScale:
                    return ref->localScale();
                case Channel::LocalEuler:
                    return ref->localEulerAngles();
            }
            return Vector3::zero();
        },
        [ref, channel, snapping](Vector3 v) {
            switch (channel) {
                case Channel::LocalPosition:
                    ref->SetLocalPosition(snapping ? Snapped(v) : v);
                    break;
                case Channel::LocalScale:
                    ref->SetLocalScale(v);
                    break;
                case Channel::LocalEuler:
                    ref->SetLocalRotation(Quaternion::Euler(v));
                    break;
            }
        },
        Vector3::zero(), duration);
    auto shared = std::make_shared<Keyframes>(std::move(keys));
    // Keeps no state between calls, so f may move in either direction; the two middle arguments
    // are ignored. With durations 0.1, 0.2, 0.3, 0.4 and f = 0.25, segment 1 is chosen, 0.15 into
    // its 0.2, and OutQuad gives 0.9375 of the way from offset 0 to offset 1.
    t->SetEvaluator([shared, duration, segmentEase](const Vector3& start, const Vector3&,
                                                    const Vector3&, float f) {
        const auto& k = *shared;
        float at = f * duration;
        float segmentStart = 0;
        std::size_t i = 0;
        // Stopping at the last segment keeps i in range when rounding leaves the summed durations
        // just short of the elapsed time.
        while (i + 1 < k.durations.size() && at > segmentStart + k.durations[i])
            segmentStart += k.durations[i++];
        float d = k.durations[i];
        float local = Mathf::Clamp(at - segmentStart, 0.0f, d);
        float e = d > 0 ? Easing::Evaluate(segmentEase, local, d) : 1.0f;
        Vector3 from = i == 0 ? Vector3::zero() : k.offsets[i - 1];
        return start + from + (k.offsets[i] - from) * e;
    });
    // f must stay proportional to time, because the evaluator turns it back into seconds to find
    // the segment.
    t->LockEase(Ease::Linear);
    t->SetTarget(tr);
    return t;
}

// Odd keyframes swing to the opposite side, scaled by elasticity, while the size shrinks linearly:
// a punch of 10 with n = 5 and elasticity 0.5 gives 10, -4, 6, -2, 0.
TweenerPtr<Vector3> Punch(Transform* tr, Channel channel, const Vector3& punch, float duration,
                          int vibrato, float elasticity, bool snapping) {
    if (duration <= 0) return nullptr;
    elasticity = Mathf::Clamp01(elasticity);
    int n = KeyframeCount(vibrato, duration);
    Keyframes k;
    k.durations = GrowingDurations(n, duration);
    for (int i = 0; i < n; ++i) {
        if (i == 0)
            k.offsets.push_back(punch);
        else if (i == n - 1)
            k.offsets.push_back(Vector3::zero());
        else {
            Vector3 o = punch * (1.0f - static_cast<float>(i) / static_cast<float>(n));
            k.offsets.push_back(i % 2 != 0 ? o * -elasticity : o);
        }
    }
    return KeyframeTween(tr, channel, std::move(k), duration, Ease::OutQuad, snapping);
}

// With `perAxis`, each offset is drawn at strength 1 and then scaled axis by axis.
TweenerPtr<Vector3> Shake(Transform* tr, Channel channel, float duration, float strength,
                          int vibrato, float randomness, bool snapping, bool fadeOut,
                          const Vector3* perAxis = nullptr) {
    if (duration <= 0) return nullptr;
    int n = KeyframeCount(vibrato, duration);
    Keyframes k;
    k.durations =
        fadeOut ? GrowingDurations(n, duration)
                : std::vector<float>(static_cast<std::size_t>(n), duration / static_cast<float>(n));
    // With fadeOut the radius drops one step per keyframe: strength 1 and n = 5 give 1, 0.8, 0.6,
    // 0.4, then the final zero.
    float m = strength;
    float step = strength / static_cast<float>(n);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            k.offsets.push_back(Vector3::zero());
            break;
        }
        // Turns to the opposite side, give or take randomness degrees; with randomness 0 the shake
        // stays on one line through the start.
        if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
        // Turning about the up axis moves part of x into z, while the offset's length stays m.
        Quaternion around =
            Quaternion::AngleAxis(Random::Range(-randomness, randomness), Vector3::up());
        float rad = angle * Mathf::Deg2Rad;
        Vector3 offset = around * Vector3{m * Mathf::Cos(rad), m * Mathf::Sin(rad), 0};
        if (perAxis) offset = Vector3::Scale(offset, *perAxis);
        k.offsets.push_back(offset);
        if (fadeOut) m -= step;
    }
    return KeyframeTween(tr, channel, std::move(k), duration, Ease::Linear, snapping);
}

// The hop takes numJumps * 2 legs, up and down in turn: 2 jumps over 1 s make 4 legs of 0.25 s.
SequencePtr Jump(Transform* tr, bool local, const Vector3& end, float jumpPower, int numJumps,
                 float duration, bool snapping) {
    // At least one jump, or the leg duration below would divide by zero.
    numJumps = std::max(1, numJumps);
    Ref<Transform> ref(tr);
    auto read = [ref, local] { return local ? ref->localPosition() : ref->position(); };
    auto write = [ref, local](const Vector3& p) {
        if (local)
            ref->SetLocalPosition(p);
        else
            ref->SetPosition(p);
    };
    // Read again when the hop starts, since the transform may have moved by then.
    auto startY = std::make_shared<float>(read().y);
    auto s = Tween::NewSequence();
    TweenerPtr<float> y =
        local
            ? TweenLocalMoveY(tr, jumpPower, duration / static_cast<float>(numJumps * 2), snapping)
            : TweenMoveY(tr, jumpPower, duration / static_cast<float>(numJumps * 2), snapping);
    y->SetEase(Ease::OutQuad)
        ->SetRelative()
        ->SetLoops(numJumps * 2, LoopType::Yoyo)
        ->OnStart([startY, read] { *startY = read().y; });
    // The hops ride on a rise from the start height to the end height.
    Tween* yRaw = y.get();
    // Adds the climb so far: from y 1 to y 3, at half the time, OutQuad gives 0.75 and p.y rises
    // by 1.5. In a relative sequence end.y already is the climb. The weak and raw pointers keep
    // this callback, which the tween itself holds, from owning its tween or sequence in a cycle.
    y->OnUpdate([startY, end, yRaw, read, write, s = std::weak_ptr<Sequence>(s)] {
        auto seq = s.lock();
        float offsetY = seq && seq->IsRelative() ? end.y : end.y - *startY;
        Vector3 p = read();
        p.y += offsetY * Easing::Evaluate(Ease::OutQuad, yRaw->ElapsedPercentage(true), 1.0f);
        write(p);
    });
    auto x = local ? TweenLocalMoveX(tr, end.x, duration, snapping)
                   : TweenMoveX(tr, end.x, duration, snapping);
    auto z = local ? TweenLocalMoveZ(tr, end.z, duration, snapping)
                   : TweenMoveZ(tr, end.z, duration, snapping);
    x->SetEase(Ease::Linear);
    z->SetEase(Ease::Linear);
    s->Append(y)->Join(x)->Join(z);
    s->SetTarget(tr);
    s->SetEase(Tween::Defaults().ease);
    return s;
}

}  // namespace

TweenerPtr<Vector3> TweenPunchPosition(Transform* t, const Vector3& punch, float d, int vibrato,
                                       float elasticity, bool snapping) {
    return Punch(t, Channel::LocalPosition, punch, d, vibrato, elasticity, snapping);
}
TweenerPtr<Vector3> TweenPunchScale(Transform* t, const Vector3& punch, float d, int vibrato,
                                    float elasticity) {
    return Punch(t, Channel::LocalScale, punch, d, vibrato, elasticity, false);
}
TweenerPtr<Vector3> TweenPunchRotation(Transform* t, const Vector3& punch, float d, int vibrato,
                                       float elasticity) {
    return Punch(t, Channel::LocalEuler, punch, d, vibrato, elasticity, false);
}

TweenerPtr<Vector3> TweenShakePosition(Transform* t, float d, float strength, int vibrato,
                                       float randomness, bool snapping, bool fadeOut) {
    return Shake(t, Channel::LocalPosition, d, strength, vibrato, randomness, snapping, fadeOut);
}
TweenerPtr<Vector3> TweenShakePosition(Transform* t, float d, const Vector3& strength, int vibrato,
                                       float randomness, bool snapping, bool fadeOut) {
    // Strength 1 leaves the size to the per-axis scale; the pointer is used only while the offsets
    // are built, not by the running tween.
    return Shake(t, Channel::LocalPosition, d, 1.0f, vibrato, randomness, snapping, fadeOut,
                 &strength);
}
TweenerPtr<Vector3> TweenShakeRotation(Transform* t, float d, float strength, int vibrato,
                                       float randomness, bool fadeOut) {
    return Shake(t, Channel::LocalEuler, d, strength, vibrato, randomness, false, fadeOut);
}
TweenerPtr<Vector3> TweenShakeScale(Transform* t, float d, float strength, int vibrato,
                                    float randomness, bool fadeOut) {
    return Shake(t, Channel::LocalScale, d, strength, vibrato, randomness, false, fadeOut);
}

SequencePtr TweenJump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float d,
                      bool snapping) {
    return Jump(t, false, end, jumpPower, numJumps, d, snapping);
}
SequencePtr TweenLocalJump(Transform* t, const Vector3& end, float jumpPower, int numJumps, float d,
                           bool snapping) {
    return Jump(t, true, end, jumpPower, numJumps, d, snapping);
}

}  // namespace engine
