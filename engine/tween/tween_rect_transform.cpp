/*
 * Turns changes of anchored position and size delta into tweens: getter and setter lambdas are
 * built around a Ref, handed to Tween::To, and the rectangle is set as target. The two single-axis
 * functions share AnchorAxisTween and differ only in the index they pass.
 */
#include "engine/tween/tween_rect_transform.h"

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// `axis` indexes the Vector2, 0 for x and 1 for y; the setter merges the tween's single float into
// the vector as it stands at that step.
TweenerPtr<float> AnchorAxisTween(RectTransform* rect, int axis, float end, float duration) {
    Ref<RectTransform> ref(rect);
    auto t = Tween::To<float>([ref, axis] { return ref->anchoredPosition()[axis]; },
                              [ref, axis](float v) {
                                  Vector2 p = ref->anchoredPosition();
                                  p[axis] = v;
                                  ref->SetAnchoredPosition(p);
                              },
                              end, duration);
    t->SetTarget(rect);
    return t;
}

}  // namespace

TweenerPtr<Vector2> TweenAnchorPos(RectTransform* rect, const Vector2& end, float duration,
                                   bool snapping) {
    Ref<RectTransform> ref(rect);
    auto t = Tween::To<Vector2>(
        [ref] { return ref->anchoredPosition(); },
        [ref, snapping](Vector2 v) {
            // Rounding touches only the written value: from 0 to 3 at fraction 0.4 this writes 1,
            // not 1.2.
            ref->SetAnchoredPosition(snapping ? Vector2{Mathf::Round(v.x), Mathf::Round(v.y)} : v);
        },
        end, duration);
    t->SetTarget(rect);
    return t;
}

TweenerPtr<float> TweenAnchorPosX(RectTransform* rect, float end, float duration) {
    return AnchorAxisTween(rect, 0, end, duration);
}

TweenerPtr<float> TweenAnchorPosY(RectTransform* rect, float end, float duration) {
    return AnchorAxisTween(rect, 1, end, duration);
}

TweenerPtr<Vector2> TweenSizeDelta(RectTransform* rect, const Vector2& end, float duration) {
    Ref<RectTransform> ref(rect);
    auto t = Tween::To<Vector2>([ref] { return ref->sizeDelta(); },
                                [ref](Vector2 v) { ref->SetSizeDelta(v); }, end, duration);
    t->SetTarget(rect);
    return t;
}

}  // namespace engine
